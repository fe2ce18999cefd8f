/*
 * Turns the task model's change signals into steps on a QUndoStack and replays a step into the
 * model in either direction. A change enters through Record, which adds it to step_; FinishStep
 * drops what came to nothing, weighs the rest and pushes it as a command whose undo and redo call
 * back into Replay. Three states steer this: depth_ is above zero inside a command's bracket,
 * typing_ marks a step of typing still open, and replaying_ keeps Replay's own writes from being
 * recorded. Undo and Redo end the open typing before they move the stack.
 */
#include "TaskHistory.h"

#include "components/controls/TUpDown.h"
#include "components/grid/TStringGrid.h"
#include "task/TableHeads.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoCommand>

#include <algorithm>
#include <utility>

namespace {

qsizetype Bytes(const QString& text)
{
    // A QChar takes two bytes, so "abc" weighs 6; spare capacity and the string's own header are
    // not counted.
    return text.size() * qsizetype(sizeof(QChar));
}

qsizetype Bytes(const TExpert& expert)
{
    qsizetype bytes = Bytes(expert.Name) + Bytes(expert.Weight);
    for (const QString& text : expert.Importance)
        bytes += Bytes(text);
    for (const auto& row : expert.Ratings)
        for (const QString& text : row)
            bytes += Bytes(text);
    return bytes;
}

// Joins several lambdas into one object with all their call operators, so that std::visit picks
// the one that fits the variant's alternative; a generic lambda among them takes the alternatives
// left over.
template <typename... Kinds>
struct Overloaded : Kinds... {
    using Kinds::operator()...;
};
template <typename... Kinds>
Overloaded(Kinds...) -> Overloaded<Kinds...>;

} // namespace

// One step on the stack. Pushing it runs redo(), and its changes are made
// already then.
class TaskStepCommand : public QUndoCommand {
public:
    TaskStepCommand(TaskHistory& history, TaskHistory::TStep step, const QString& name)
        : QUndoCommand(name), history_(history), step_(std::move(step))
    {
    }

    void undo() override { history_.Replay(step_, false); }
    void redo() override
    {
        if (!std::exchange(pushed_, true))
            return;
        history_.Replay(step_, true);
    }

private:
    TaskHistory& history_;
    TaskHistory::TStep step_;
    // False only until the redo() that push() makes; undo() does not reset it, so later calls
    // replay.
    bool pushed_ = false;
};

// A rating's row counts from the first alternative, while the reference table's row 1 holds the
// importances: a rating with Row 3 is named after table row 4. The other rows are used as they
// stand.
QString TaskHistory::TypingName(const TTextPlace& place)
{
    switch (place.Kind) {
    case TTextKind::Grades:
        return QStringLiteral("Ввод: число оценок");
    case TTextKind::Alternatives:
        return QStringLiteral("Ввод: число альтернатив");
    case TTextKind::Criteria:
        return QStringLiteral("Ввод: число критериев");
    case TTextKind::Scale:
        return QStringLiteral("Ввод: %1 оценки %2").arg(TableHeads::ScaleColumn(place.Column)).arg(place.Row);
    case TTextKind::Name:
        return QStringLiteral("Переименование эксперта");
    case TTextKind::Weight:
        return QStringLiteral("Вес эксперта");
    case TTextKind::Importance:
        return QStringLiteral("Ввод: %1 %2").arg(TableHeads::ReferenceRow(1), TableHeads::Criterion(place.Column));
    case TTextKind::Rating:
        return QStringLiteral("Ввод в ячейку %1 · %2")
            .arg(TableHeads::ReferenceRow(place.Row + 1), TableHeads::Criterion(place.Column));
    case TTextKind::GradeName:
        return QStringLiteral("Название оценки %1").arg(place.Row);
    }
    return {};
}

TaskHistory::TaskHistory(TaskModel& model, TViews views, QObject* parent)
    : QObject(parent), model_(model), views_(std::move(views))
{
    // Only while the stack is empty.
    stack_.setUndoLimit(StepLimit);
    connect(&model_, &TaskModel::TextChanged, this,
            [this](const TTextPlace& place, const QString& before, const QString& after) {
                Record(TTextChange{place, before, after});
            });
    connect(&model_, &TaskModel::MiddleColumnChanged, this, [this](bool shown) { Record(TMiddleChange{shown}); });
    connect(&model_, &TaskModel::ShownChanged, this, [this](int before, int after) {
        Record(TShownChange{before, after});
    });
    // The expert's texts are copied into the change, because taking back a removal has to insert
    // the expert again with all of them.
    connect(&model_, &TaskModel::ExpertInserted, this, [this](int e, const TExpert& expert) {
        Record(TExpertChange{true, e, std::make_shared<const TExpert>(expert)});
    });
    connect(&model_, &TaskModel::ExpertRemoved, this, [this](int e, const TExpert& expert) {
        Record(TExpertChange{false, e, std::make_shared<const TExpert>(expert)});
    });
    // What the steps were of is gone; a step being collected goes with it.
    connect(&model_, &TaskModel::Reset, this, [this] {
        // depth_ is left alone: a reset inside a bracket still has its End to come, and until then
        // Record finds no step_ and drops the changes.
        step_.reset();
        typing_ = false;
        stack_.clear();
        // Needed although the stack's signals lead here too: clearing an empty stack emits
        // nothing, yet the typing that has just been dropped had enabled the undo action.
        UpdateActions();
    });
    for (TStringGrid* table : {views_.Reference, views_.Scale})
        connect(table, &TStringGrid::EditorClosed, this, [this] { Flush(); });
    for (QLineEdit* edit : views_.CountEdits)
        connect(edit, &QLineEdit::editingFinished, this, [this] { Flush(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { Flush(); });
    // Two loops, as these signals carry a bool and the next two a QString, and one braced list
    // holds pointers of a single type.
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(&stack_, signal, this, &TaskHistory::UpdateActions);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(&stack_, signal, this, &TaskHistory::UpdateActions);
}

TaskHistory::~TaskHistory()
{
    // The commands replay into this history: they go first.
    stack_.clear();
}

// Outside a bracket, a text change at the place being typed in extends the open step; a different
// place or another kind of change ends that step first. Inside a bracket everything is added to
// the command's step, whatever its kind or place.
void TaskHistory::Record(TChange change)
{
    if (replaying_)
        return;
    if (depth_ == 0) {
        const auto* text = std::get_if<TTextChange>(&change);
        if (!text || !typing_ || !(typed_ == text->Place))
            Flush();
        StartStep();
        if (text) {
            // Typing goes on until something ends it.
            if (!std::exchange(typing_, true)) {
                typed_ = text->Place;
                UpdateActions();
            }
        }
    } else if (!step_) {
        // A task was loaded inside the bracket.
        return;
    }
    auto& changes = step_->Changes;
    // Only the last change is extended, keeping its first Before: "2" to "3" and then "3" to "35"
    // become one change from "2" to "35". An earlier change of the same place with others in
    // between stays separate, so the order for replaying holds.
    if (auto* text = std::get_if<TTextChange>(&change); text && !changes.empty())
        if (auto* last = std::get_if<TTextChange>(&changes.back()); last && last->Place == text->Place) {
            last->After = std::move(text->After);
            return;
        }
    changes.push_back(std::move(change));
    if (depth_ == 0 && !typing_) {
        // A change of the experts outside any command: a step of its own.
        const TChange& made = step_->Changes.back();
        // The name is built before FinishStep is called, as `made` refers into the step that
        // FinishStep moves away. An expert's name comes from the kept texts, which serves a
        // removed expert as well.
        QString name;
        if (const auto* shown = std::get_if<TShownChange>(&made))
            name = QStringLiteral("Показ эксперта «%1»").arg(model_.Expert(shown->After).Name);
        else if (const auto* expert = std::get_if<TExpertChange>(&made))
            name = (expert->Inserted ? QStringLiteral("Новый эксперт «%1»")
                                     : QStringLiteral("Удаление эксперта «%1»"))
                       .arg(expert->Texts->Name);
        else
            name = QStringLiteral("Столбец «%1»").arg(TableHeads::ScaleColumn(3));
        FinishStep(name);
    }
}

void TaskHistory::StartStep()
{
    // A step already open keeps its Before sizes, so continued typing still leads back to the
    // sizes at its first change.
    if (step_)
        return;
    step_ = std::make_unique<TStep>();
    step_->Before = Sizes();
}

void TaskHistory::FinishStep(const QString& name)
{
    // Taken out of step_ first, so that each return below leaves no step open. It is null when the
    // model was reset inside the bracket.
    std::unique_ptr<TStep> step = std::move(step_);
    if (!step)
        return;
    step->After = Sizes();
    // Typed and typed back: no change.
    std::erase_if(step->Changes, [](const TChange& change) {
        const auto* text = std::get_if<TTextChange>(&change);
        return text && text->Before == text->After;
    });
    // A step without text changes is still kept when a spin or a table size differs.
    if (step->Changes.empty() && step->Before == step->After)
        return;
    qsizetype bytes = 0;
    for (const TChange& change : step->Changes)
        bytes +=
            std::visit(Overloaded{[](const TTextChange& text) { return Bytes(text.Before) + Bytes(text.After); },
                                  [](const TExpertChange& expert) { return Bytes(*expert.Texts); },
                                  [](const auto&) { return qsizetype(0); }},
                       change);
    // The limit is 16 << 20, or 16777216 bytes: 8388608 characters of old and new texts together.
    // A step of exactly that weight is still kept.
    if (bytes > MostStepBytes) {
        // The steps before it cannot be taken back past it.
        stack_.clear();
        return;
    }
    // The stack owns the command from here. Pushing also deletes the steps that were undone and
    // not redone, and the oldest step once StepLimit is reached.
    stack_.push(new TaskStepCommand(*this, std::move(*step), name));
}

void TaskHistory::Begin()
{
    if (depth_++ > 0)
        return;
    CloseEditors();
    // The typing has to end before StartStep, which would otherwise keep the open step and merge
    // the typed text into the command.
    Flush();
    StartStep();
}

void TaskHistory::End(const QString& name)
{
    // An End without a Begin is ignored. With two brackets open the inner End takes depth_ from 2
    // to 1 and returns; the outer one reaches 0 and finishes the step.
    if (depth_ == 0 || --depth_ > 0)
        return;
    FinishStep(name);
}

// `change` must handle its own exceptions: one that left it would skip End, and Undo and Redo do
// nothing while depth_ is above zero.
void TaskHistory::Run(const QString& name, const std::function<void()>& change)
{
    Begin();
    change();
    End(name);
}

void TaskHistory::Flush()
{
    // typing_ is cleared before the push, because the stack's signals run UpdateActions, which
    // reads it.
    if (!std::exchange(typing_, false))
        return;
    FinishStep(TypingName(typed_));
    // The count edit's own undo would take back the step a second time:
    // Ctrl+Z there now takes the step back.
    const TTextKind counts[] = {TTextKind::Grades, TTextKind::Alternatives, TTextKind::Criteria};
    // CountEdits must be in the order of `counts`: grades, alternatives, criteria. A shorter list
    // or a null entry is passed over.
    for (std::size_t i = 0; i < std::size(counts) && i < views_.CountEdits.size(); ++i)
        if (QLineEdit* edit = views_.CountEdits[i];
            typed_.Kind == counts[i] && (edit->isUndoAvailable() || edit->isRedoAvailable())) {
            // setText() drops the selection and moves the cursor to the end, so both are read
            // first and put back.
            const int cursor = edit->cursorPosition();
            const int start = edit->selectionStart();
            const int length = edit->selectedText().size();
            // Setting the same text forgets the edit's undo and emits nothing.
            edit->setText(edit->text());
            if (start >= 0)
                edit->setSelection(start == cursor ? start + length : start, start == cursor ? -length : length);
            else
                edit->setCursorPosition(cursor);
        }
    // Typing that was typed back pushes nothing and so emits nothing, but the actions must still
    // stop naming it.
    UpdateActions();
}

void TaskHistory::CloseEditors()
{
    for (TStringGrid* table : {views_.Reference, views_.Scale})
        table->CommitEditor();
}

void TaskHistory::CloseItemEditor()
{
    // The editor of an item of another table, an expert's name or weight,
    // commits and closes as it loses the focus to its table.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Climbs to the nearest item view around the focused edit. The two tables of this history are
    // left to CloseEditors, and an edit outside an item view, such as a count edit, is not
    // touched.
    for (QWidget* up = edit ? edit->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(up)) {
            if (view != views_.Reference && view != views_.Scale)
                view->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void TaskHistory::Undo()
{
    // The stack must not move while a command's step is being collected or a step is being
    // replayed.
    if (depth_ > 0 || replaying_)
        return;
    CloseItemEditor();
    CloseEditors();
    Flush();
    stack_.undo();
}

void TaskHistory::Redo()
{
    if (depth_ > 0 || replaying_)
        return;
    CloseItemEditor();
    CloseEditors();
    // If this pushes a step, the undone steps are gone and the redo below finds nothing to do.
    Flush();
    stack_.redo();
}

void TaskHistory::Clear()
{
    typing_ = false;
    step_.reset();
    stack_.clear();
    UpdateActions();
}

// The order is shared with SetSizes by index: 0 to 2 the spins, 3 the scale's rows, 4 and 5 the
// reference table's rows and columns. The scale's column count is not among them.
TaskHistory::TSizes TaskHistory::Sizes() const
{
    return {views_.GradesSpin->Position(), views_.AlternativesSpin->Position(), views_.CriteriaSpin->Position(),
            views_.Scale->RowCount(),      views_.Reference->RowCount(),        views_.Reference->ColCount()};
}

// Replay calls this with replaying_ still set, so a model change that moving a spin sets off makes
// no new step.
void TaskHistory::SetSizes(const TSizes& sizes)
{
    views_.GradesSpin->SetPosition(sizes[0]);
    views_.AlternativesSpin->SetPosition(sizes[1]);
    views_.CriteriaSpin->SetPosition(sizes[2]);
    if (views_.Scale->RowCount() != sizes[3])
        views_.Scale->SetRowCount(sizes[3]);
    if (views_.Reference->RowCount() != sizes[4])
        views_.Reference->SetRowCount(sizes[4]);
    if (views_.Reference->ColCount() != sizes[5])
        views_.Reference->SetColCount(sizes[5]);
}

void TaskHistory::Replay(const TStep& step, bool forward)
{
    replaying_ = true;
    // The grades' names are checked together, as one may pass to another
    // grade within a step: they are put back in one call once gathered.
    TTask::Row names = model_.GradeNames();
    bool renamed = false;
    const auto apply = [&](const TChange& change) {
        std::visit(
            Overloaded{
                [&](const TTextChange& text) {
                    const QString& wanted = forward ? text.After : text.Before;
                    if (text.Place.Kind != TTextKind::GradeName)
                        return void(model_.SetText(text.Place, wanted));
                    // Grades count from 1 and the row of names from 0, so grade 1 is names[0].
                    // Names the step did not touch keep their present text.
                    names[std::size_t(text.Place.Row - 1)] = wanted;
                    renamed = true;
                },
                [&](const TMiddleChange& middle) {
                    model_.SetMiddleColumn(forward ? middle.After : !middle.After);
                },
                [&](const TShownChange& shown) { model_.ShowExpert(forward ? shown.After : shown.Before); },
                [&](const TExpertChange& expert) {
                    // An insertion done again and a removal taken back both insert; the other two
                    // cases remove.
                    if (expert.Inserted == forward)
                        model_.InsertExpert(expert.Expert, *expert.Texts);
                    else
                        model_.RemoveExpert(expert.Expert);
                }},
            change);
    };
    if (forward)
        std::for_each(step.Changes.begin(), step.Changes.end(), apply);
    else
        std::for_each(step.Changes.rbegin(), step.Changes.rend(), apply);
    if (renamed)
        model_.SetGradeNames(names);
    SetSizes(forward ? step.After : step.Before);
    replaying_ = false;

    // The cells the step changed, where a table shows them.
    QRect scale;
    // Each rectangle grows to enclose its cells: changes at column 1, row 2 and column 3, row 4
    // select the whole 3 by 3 block. Changes of an expert who is not shown after the replay select
    // nothing.
    QRect reference;
    for (const TChange& change : step.Changes) {
        const auto* text = std::get_if<TTextChange>(&change);
        if (!text)
            continue;
        const TTextPlace& place = text->Place;
        if (place.Kind == TTextKind::Scale)
            scale |= QRect(place.Column, place.Row, 1, 1);
        else if (place.Kind == TTextKind::Importance && place.Expert == model_.Shown())
            reference |= QRect(place.Column, 1, 1, 1);
        else if (place.Kind == TTextKind::Rating && place.Expert == model_.Shown())
            reference |= QRect(place.Column, place.Row + 1, 1, 1);
    }
    if (!scale.isEmpty())
        views_.Scale->SelectCells(scale);
    if (!reference.isEmpty())
        views_.Reference->SelectCells(reference);
}

void TaskHistory::Serve(QAction* undo, QAction* redo)
{
    undo_ = undo;
    redo_ = redo;
    connect(undo_, &QAction::triggered, this, &TaskHistory::Undo);
    connect(redo_, &QAction::triggered, this, &TaskHistory::Redo);
    // Installed on the application, the filter sees the events of line edits in all its windows;
    // eventFilter narrows them down by window.
    qApp->installEventFilter(this);
    UpdateActions();
}

void TaskHistory::UpdateActions()
{
    if (!undo_ || !redo_)
        return;
    // Typing not ended yet is the step Ctrl+Z takes back first.
    const bool canUndo = typing_ || stack_.canUndo();
    const QString undoText = typing_ ? TypingName(typed_) : stack_.undoText();
    undo_->setEnabled(canUndo);
    undo_->setText(canUndo ? QStringLiteral("Отменить: ") + undoText : QStringLiteral("Отменить"));
    // Open typing rules out a redo, as ending it pushes a step and that discards the undone ones.
    const bool canRedo = !typing_ && stack_.canRedo();
    redo_->setEnabled(canRedo);
    redo_->setText(canRedo ? QStringLiteral("Повторить: ") + stack_.redoText() : QStringLiteral("Повторить"));
}

bool TaskHistory::eventFilter(QObject* watched, QEvent* event)
{
    // A line edit takes Ctrl+Z for its own typing while it has any to take
    // back; past that the keys go to the task's steps.
    if (event->type() == QEvent::ShortcutOverride && undo_) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && edit->window()->actions().contains(undo_)) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable()) ||
                (key->matches(QKeySequence::Redo) && !edit->isRedoAvailable())) {
                // An edit that accepts ShortcutOverride gets the key itself. Leaving the event
                // ignored and returning true keeps the edit from seeing it, so the key goes on to
                // the window's action.
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
