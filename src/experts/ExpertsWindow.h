#pragma once

#include "base/TaskFile.h"

#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;
class TaskModel;

// "Эксперты", a modeless tool window of the main window's: a table Эксперт |
// Вес, one row per expert of the task model, the shown one's row marked and
// current; choosing a row shows that expert in the main window. "Добавить"
// adds an expert with a copy of the shown texts and shows it; "Удалить"
// removes the current one, never the last, asking first where its texts are
// not all empty (Enter answers "Отмена"). Names and weights are edited in
// place; a name that NameFault refuses is put back as it was, and a box
// says why. It follows every change of the model's experts, also those it
// did not make.
class ExpertsWindow : public QWidget {
    Q_OBJECT

public:
    // Before it reads or changes the experts it runs `commitEdits`, which
    // writes into the model what an open cell editor of the owner holds.
    // It reads them again whenever another task is loaded.
    ExpertsWindow(TaskModel& model, std::function<void()> commitEdits, QWidget* owner);

    // Runs each change of the experts the window makes as one step of the
    // task's history, under a short name; by default the change simply runs.
    using StepRunner = std::function<void(const QString& step, const std::function<void()>& change)>;
    void SetStepRunner(StepRunner runner) { runStep_ = std::move(runner); }

    QTableWidget* Table() const { return table_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* RemoveButton() const { return remove_; }

    // Shows it left of its owner, else below it, at every opening; one shown
    // is only raised.
    void Open();
    // Reads the experts again: another task may have been opened.
    void Refresh();

    void Add();
    void Remove();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Place();
    // The model's experts in the table, without committing the owner's edits.
    void Show();
    void RunStep(const QString& step, const std::function<void()>& change);
    void Choose(int row);
    void Edited(int row, int column);

    TaskModel& model_;
    std::function<void()> commitEdits_;
    QWidget* owner_;
    QTableWidget* table_;
    QPushButton* add_;
    QPushButton* remove_;
    StepRunner runStep_;
    bool filling_ = false;
};

// "Эксперт N", N the smallest number whose name NameFault accepts beside the
// experts' names.
QString NewExpertName(const std::vector<TExpert>& experts);
