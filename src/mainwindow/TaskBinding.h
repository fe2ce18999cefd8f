#pragma once

#include "components/grid/CellTexts.h"

#include <QObject>

class QLineEdit;
class TStringGrid;
class TUpDown;
class TaskModel;

// Puts the main window's tables and count edits on the task model, which
// holds their texts: the reference table shows the shown expert's
// importance in row 1 and ratings in rows 2 ... 7 of columns 1 ... 6, the
// scale table From, To and Middle in columns 1 ... 3 of rows 1 ... 6; their
// heads in row 0 and column 0, and any cell beyond, stay the tables' own.
// What is typed into a table or an edit is in the model at once, each key
// of an open cell editor too; a change of the model shows in the one cell or
// edit it is of, another shown expert in the whole reference table. The
// scale table shows its column "Середина" just while the model's
// MiddleColumn says so, and a command that shows it sets that.
//
// The tables and edits must not outlive it; it leaves them be when it goes.
class TaskBinding : public QObject {
    Q_OBJECT

public:
    // The count edits and the spins that step them.
    struct TCounts {
        QLineEdit* Grades = nullptr;
        QLineEdit* Alternatives = nullptr;
        QLineEdit* Criteria = nullptr;
        TUpDown* GradesSpin = nullptr;
        TUpDown* AlternativesSpin = nullptr;
        TUpDown* CriteriaSpin = nullptr;
    };

    // The model takes the edits' texts and the scale table's middle column
    // as they stand; the tables' cells show the model's.
    TaskBinding(TaskModel& model, TStringGrid& reference, TStringGrid& scale, const TCounts& counts,
                QObject* parent);

    // The spins and the tables sized to the model's counts as the spins'
    // clicks would size them; a count no click could have set leaves its
    // table at the size it starts with.
    void SizeToCounts();

private:
    // The shown expert's texts of the reference table.
    class ReferenceTexts : public CellTexts {
    public:
        explicit ReferenceTexts(TaskModel& model) : model_(model) {}
        bool Holds(int col, int row) const override;
        QString Text(int col, int row) const override;
        void SetText(int col, int row, const QString& text) override;
        // A cell reading as a named grade: "4 — высокая".
        QString Hint(int col, int row) const override;

    private:
        TaskModel& model_;
    };
    // The scale's texts of the scale table.
    class ScaleTexts : public CellTexts {
    public:
        explicit ScaleTexts(TaskModel& model) : model_(model) {}
        bool Holds(int col, int row) const override;
        QString Text(int col, int row) const override;
        void SetText(int col, int row, const QString& text) override;

    private:
        TaskModel& model_;
    };

    void ShowReference();
    void ShowScale();
    // Every edit anew once a task was loaded, else those that differ.
    void ShowCounts(bool loaded);
    void ShowMiddleColumn();

    TaskModel& model_;
    TStringGrid& reference_;
    TStringGrid& scale_;
    TCounts counts_;
    ReferenceTexts referenceTexts_;
    ScaleTexts scaleTexts_;
};
