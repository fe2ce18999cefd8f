#pragma once

#include "fuzzy/TaskSnapshot.h"
#include "support/MapCellSource.h"

#include <array>
#include <string>
#include <vector>

// A task as the window's tables and count edits hold it: the scale's From,
// To and Middle texts of grades 1, 2, ..., the importances and every
// alternative's ratings, the three counts as texts (the alternative and
// criteria counts those of the rows given, unless set).
struct TaskTables {
    TaskTables(std::vector<std::array<std::string, 3>> grades, std::vector<std::string> importances,
               std::vector<std::vector<std::string>> ratings, std::string gradeCount);

    MapCellSource reference;
    MapCellSource scale;
    std::string gradeCount;
    std::string alternativeCount;
    std::string criteriaCount;

    fuzzy::TTaskSnapshot Snapshot() const;
    // The same tables with one reference cell retyped.
    TaskTables Retyped(int column, int row, std::string text) const;
};
