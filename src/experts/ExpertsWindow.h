#pragma once

#include "base/TaskFile.h"

#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

// Where the experts window finds the task's experts: all of them, the shown
// one's texts as the main window holds them, which one is shown, and how
// they are put back, expert `shown`'s texts into the main window.
struct TExpertsSource {
    std::function<std::vector<TExpert>()> Experts;
    std::function<int()> Shown;
    std::function<void(std::vector<TExpert> experts, int shown)> Set;
};

// "Эксперты", a modeless tool window of the main window's: a table Эксперт |
// Вес, one row per expert, the shown one's row marked and current; choosing
// a row shows that expert in the main window. "Добавить" adds an expert
// with a copy of the shown texts and shows it; "Удалить" removes the
// current one, never the last, asking first where its texts are not all
// empty (Enter answers "Отмена"). Names and weights are edited in place; a
// name that NameFault refuses is put back as it was, and a box says why.
class ExpertsWindow : public QWidget {
    Q_OBJECT

public:
    ExpertsWindow(TExpertsSource source, QWidget* owner);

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
    void Choose(int row);
    void Edited(int row, int column);

    TExpertsSource source_;
    QWidget* owner_;
    QTableWidget* table_;
    QPushButton* add_;
    QPushButton* remove_;
    bool filling_ = false;
};

// "Эксперт N", N the smallest number whose name NameFault accepts beside the
// experts' names.
QString NewExpertName(const std::vector<TExpert>& experts);
