/*
 * Records the last two inputs a command reads, to find the one to focus when the command fails.
 * The grids and edits report their reads to Note, which takes them only while Run has tracing on.
 * On failure the target is settled before the message box opens and visited after it closes. An
 * error of a text points at a recorded read; for other errors the command's own atWork function
 * names the place.
 */
#include "InputTrace.h"

#include "calculation/Calculation.h"
#include "components/controls/TLabeledEdit.h"
#include "components/dialogs/ErrorBox.h"
#include "components/grid/TStringGrid.h"
#include "fuzzy/Errors.h"

InputTrace::InputTrace(TStringGrid& reference, TStringGrid& scale, const QList<TLabeledEdit*>& edits,
                       QObject* parent)
    : QObject(parent), reference_(reference), scale_(scale)
{
    for (TStringGrid* grid : {&reference, &scale})
        grid->OnCellRead = [this, grid](int col, int row) { Note({grid, nullptr, col, row}); };
    for (TLabeledEdit* edit : edits)
        edit->OnTextRead = [this, edit] { Note({nullptr, edit, 0, 0}); };
}

void InputTrace::Note(const Read& read)
{
    if (!tracing_)
        return;
    beforeLast_ = last_;
    last_ = read;
}

void InputTrace::RunScaleCommand(const std::function<void()>& handler)
{
    Run(handler, [this] { return last_.grid == &scale_ ? Target{&scale_, nullptr, 1, last_.row} : Target{}; }, {});
}

void InputTrace::RunCalculation(const std::function<void()>& handler, TCalculation& calculation)
{
    Run(
        handler,
        [this, &calculation] {
            // Row 1 holds the importances, so alternative 3 is in row 4; with none at work the
            // target is empty and GoTo does nothing.
            return calculation.AtWork() > 0 ? Target{&reference_, nullptr, 1, calculation.AtWork() + 1} : Target{};
        },
        [&calculation](const QString& message) { calculation.Fail(message); });
}

void InputTrace::Run(const std::function<void()>& handler, const std::function<Target()>& atWork,
                     const std::function<void(const QString& message)>& failed)
{
    // Reads left from an earlier command must not be taken for this one's.
    last_ = beforeLast_ = {};
    tracing_ = true;
    Target target;
    TErrorSteps steps;
    steps.BeforeBox = [&](const std::exception* error, const QString& message) {
        // Reads made from here on must not push out the two that tell where the failure was.
        tracing_ = false;
        // Every text is converted as soon as it is read, and a cell read with
        // a negative row fails in the read: the failing text is the last read.
        const bool ofText = dynamic_cast<const fuzzy::EConvertError*>(error) ||
                            (dynamic_cast<const fuzzy::EListError*>(error) && last_.grid && last_.row < 0);
        target = ofText ? TextTarget() : atWork();
        if (failed)
            failed(message);
    };
    steps.AfterBox = [&] { GoTo(target); };
    RunHandler(handler, steps);
    // A handler that succeeds does not come to BeforeBox, so tracing is ended here too.
    tracing_ = false;
}

InputTrace::Target InputTrace::TextTarget() const
{
    if (last_.edit || (last_.grid && last_.grid->ShowsCell(last_.col, last_.row)))
        return last_;
    // A scale cell not shown was reached through the grade number read just
    // before it.
    if (last_.grid == &scale_ && beforeLast_.grid == &reference_)
        return beforeLast_;
    return {};
}

void InputTrace::GoTo(const Target& target)
{
    if (target.edit) {
        target.edit->setFocus(Qt::OtherFocusReason);
        target.edit->selectAll();
    } else if (target.grid) {
        target.grid->FocusCell(target.col, target.row);
    }
}
