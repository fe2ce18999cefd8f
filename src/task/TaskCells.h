#pragma once

#include "base/TaskFile.h"
#include "fuzzy/CellSource.h"

#include <utility>

// A task's texts read as the window's tables read them once their heads are
// written: the same text of every cell, heads and cells outside the texts
// included, so that a command given these sources reads what it would read
// in the window, failures alike.

// The scale table: From, To and Middle of grade k in columns 1 ... 3 of row
// k; row 0 holds the column heads ("Середина" only while the task shows its
// middle column), column 0 the grades' numbers 1 ... 6. It holds the task
// by reference.
class TScaleCells : public fuzzy::TCellSource {
public:
    explicit TScaleCells(const TTask& task) : task_(task) {}
    std::string Cell(int col, int row) const override;

private:
    const TTask& task_;
};

// The reference table of expert `e`: its importance of criterion k in
// column k of row 1, its rating of alternative i in row i + 1; row 0 holds
// "C1" ..., column 0 "Важность", "A1" ... A cell that names a grade reads as
// its number (GradeNames.h). It keeps its own copy.
class TReferenceCells : public fuzzy::TCellSource {
public:
    explicit TReferenceCells(TExpert expert, const TTask::Row& gradeNames = {});
    std::string Cell(int col, int row) const override;

private:
    // Its texts as read, names already read as numbers.
    TExpert expert_;
};
