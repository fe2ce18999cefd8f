#pragma once

#include "task/TaskModel.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QUndoStack>

#include <array>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QAction;
class QLineEdit;
class TStringGrid;
class TUpDown;

// The steps of a task's changes, to take back (Ctrl+Z) and do again
// (Ctrl+Shift+Z, Ctrl+Y): a QUndoStack fed by the task model's change
// signals, which carry what was there before and what is now.
//
// A command that changes several texts at once runs between Begin and End
// (or through Run) and is one step. A change outside them is typing: the
// changes of one text that follow each other are one step, which ends when
// another text changes, a cell editor closes, the focus moves, Enter is
// pressed in a count edit, or another step, an undo or a redo begins.
// Every step also keeps the spins' positions and the tables' sizes before
// and after it, so that taking back a spin's click sizes the table back.
//
// Undoing and redoing write the model, which every view follows, and select
// the cells the step changed; they are no steps themselves. A loaded task
// (an opening, "Новая задача") forgets every step: the window clears the
// history once opening's own commands have run.
class TaskHistory : public QObject {
    Q_OBJECT

public:
    static constexpr int StepLimit = 1000;
    // A step whose texts weigh more is not kept, and the steps before it go.
    static constexpr qsizetype MostStepBytes = qsizetype(16) << 20;

    struct TViews {
        TStringGrid* Reference = nullptr;
        TStringGrid* Scale = nullptr;
        TUpDown* GradesSpin = nullptr;
        TUpDown* AlternativesSpin = nullptr;
        TUpDown* CriteriaSpin = nullptr;
        // The count edits, in which Enter ends the typing step.
        std::vector<QLineEdit*> CountEdits;
    };

    TaskHistory(TaskModel& model, TViews views, QObject* parent);
    ~TaskHistory() override;

    QUndoStack& Stack() { return stack_; }

    // Open cell editors are closed and the typing step ended first.
    void Begin();
    // Keeps what changed since the matching Begin as one step named `name`;
    // nested brackets make one step, named by the outermost.
    void End(const QString& name);
    void Run(const QString& name, const std::function<void()>& change);
    // Ends the typing step; an open cell editor stays open.
    void Flush();
    void Undo();
    void Redo();
    // Forgets every step.
    void Clear();

    // "Отменить: <step>" and "Повторить: <step>", disabled while there is
    // none; triggering them undoes or redoes. A line edit that has typing of
    // its own to take back or do again keeps the keys for it in the windows
    // that hold these actions.
    void Serve(QAction* undo, QAction* redo);

    // What typing into the text is called as a step.
    static QString TypingName(const TTextPlace& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TTextChange {
        TTextPlace Place;
        QString Before;
        QString After;
    };
    struct TMiddleChange {
        bool After = false;
    };
    struct TShownChange {
        int Before = 0;
        int After = 0;
    };
    struct TExpertChange {
        bool Inserted = false;
        int Expert = 0;
        std::shared_ptr<const TExpert> Texts;
    };
    using TChange = std::variant<TTextChange, TMiddleChange, TShownChange, TExpertChange>;

    // The spins' positions and the tables' rows and columns.
    using TSizes = std::array<int, 6>;

    struct TStep {
        std::vector<TChange> Changes;
        TSizes Before{};
        TSizes After{};
    };

    friend class TaskStepCommand;

    void Record(TChange change);
    void StartStep();
    void FinishStep(const QString& name);
    void CloseEditors();
    void CloseItemEditor();
    TSizes Sizes() const;
    void SetSizes(const TSizes& sizes);
    void Replay(const TStep& step, bool forward);
    void UpdateActions();

    TaskModel& model_;
    TViews views_;
    QUndoStack stack_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    // The step being collected, in a bracket or of typing.
    std::unique_ptr<TStep> step_;
    int depth_ = 0;
    bool typing_ = false;
    TTextPlace typed_;
    bool replaying_ = false;
};
