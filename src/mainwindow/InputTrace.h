#pragma once

#include <QList>
#include <QObject>

#include <functional>

class TCalculation;
class TLabeledEdit;
class TStringGrid;

// Follows what a command reads of the window's inputs, so that once the box
// of its failure is closed the user is taken to the input to mend: the count
// edit (focused, its text selected) or the cell (current, in view, its table
// focused) whose text failed; for a scale cell that a grade number reached
// but the table does not show, the reference cell holding that number; for
// a failure that is not of a text, the row the command was at. A cell the
// table does not show is not gone to: the box is all.
class InputTrace : public QObject {
    Q_OBJECT

public:
    // Grade numbers typed into `reference` name rows of `scale`.
    InputTrace(TStringGrid& reference, TStringGrid& scale, const QList<TLabeledEdit*>& edits, QObject* parent);

    // "График->": a failure not of a text points at the From cell of the
    // grade read last.
    void RunScaleCommand(const std::function<void()>& handler);
    // "Расчет": the calculation learns the box's message before the box; a
    // failure not of a text points at the first rating of the alternative
    // at work.
    void RunCalculation(const std::function<void()>& handler, TCalculation& calculation);

private:
    struct Read {
        TStringGrid* grid = nullptr;
        TLabeledEdit* edit = nullptr;
        int col = 0;
        int row = 0;
    };
    using Target = Read;

    void Note(const Read& read);
    void Run(const std::function<void()>& handler, const std::function<Target()>& atWork,
             const std::function<void(const QString& message)>& failed);
    Target TextTarget() const;
    static void GoTo(const Target& target);

    TStringGrid& reference_;
    TStringGrid& scale_;
    bool tracing_ = false;
    Read last_;
    Read beforeLast_;
};
