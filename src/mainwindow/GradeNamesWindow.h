#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
class QTableWidget;
class TaskModel;

// "Названия оценок", a modeless tool window of the main window's: a table
// Оценка | Название for grades 1 ... 6, the rows beyond the task's grade
// count greyed but editable (a calculation reads those grades too), and
// "Готовый набор", whose entries fill the names of a scale of 2 ... 6 grades
// and leave the intervals alone. A name that GradeNameFault refuses is put
// back as it was, and a box names the grade and says why.
class GradeNamesWindow : public QWidget {
    Q_OBJECT

public:
    // Before it reads or changes the names it runs `commitEdits`, which
    // writes into the model what an open cell editor of the owner holds.
    GradeNamesWindow(TaskModel& model, std::function<void()> commitEdits, QWidget* owner);

    QTableWidget* Table() const { return table_; }
    QPushButton* ReadySetButton() const { return readySet_; }

    // Runs each change of the names as one step of the task's history;
    // without one, the change alone.
    using StepRunner = std::function<void(const QString& step, const std::function<void()>& change)>;
    void SetStepRunner(StepRunner runner) { runStep_ = std::move(runner); }

    // Shown beside its owner, or raised.
    void Open();
    // Reads the names and the grade count again.
    void Refresh();
    // The ready set for `count` grades (ReadyGradeNames).
    void ApplyReadySet(int count);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Edited(int row, int column);
    void RunStep(const QString& step, const std::function<void()>& change);

    TaskModel& model_;
    std::function<void()> commitEdits_;
    StepRunner runStep_;
    QWidget* owner_;
    QTableWidget* table_;
    QPushButton* readySet_;
    bool filling_ = false;
};
