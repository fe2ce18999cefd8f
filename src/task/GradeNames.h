#pragma once

#include "base/TaskFile.h"
#include "fuzzy/CellSource.h"

#include <QString>

#include <string>
#include <unordered_map>

// Where a cell's text becomes a grade's number: a text that is the name of
// a grade (GradeNameKey alike) reads as that grade's number, so that the core
// reads numbers only; every other text reads as it is, failures alike.

// The names of a scale as cells are matched against them, made once for
// many cells.
class TGradeNameKeys {
public:
    explicit TGradeNameKeys(const TTask::Row& names);
    // Whether a grade has a name.
    bool Any() const { return any_; }
    // Grade 1 ... 6 that `text` names, 0 where it names none.
    int Grade(const QString& text) const;

private:
    TTask::Row keys_;
    bool any_ = false;
};

// Grade 1 ... 6 that `text` names, 0 where it names none.
int NamedGrade(const QString& text, const TTask::Row& names);

// The text a cell holding `text` is read as.
QString ResolvedGrade(const QString& text, const TTask::Row& names);

// A grade as it is shown: "4 — высокая", or "4" while unnamed.
QString GradeWithName(int grade, const TTask::Row& names);

// What a cell that reads as a named grade, by its number or its name, says
// of it: "4 — высокая"; empty for any other text.
QString NamedGradeHint(const QString& text, const TTask::Row& names);

// The cells of a reference table (heads in row 0 and column 0) with their
// grades' names read as numbers; with no names it reads the cells as they
// are. It holds the cells by reference.
class TNamedGradeCells : public fuzzy::TCellSource {
public:
    TNamedGradeCells(const fuzzy::TCellSource& cells, const TTask::Row& names);
    std::string Cell(int col, int row) const override;

private:
    const fuzzy::TCellSource& cells_;
    TGradeNameKeys keys_;
    // What each text read so far reads as: a calculation reads its few
    // texts again and again.
    mutable std::unordered_map<std::string, std::string> read_;
};

// The ready set of names for a scale of `count` grades (2 ... 6): grades
// 1 ... count named, the rest unnamed; all unnamed for another count.
TTask::Row ReadyGradeNames(int count);
