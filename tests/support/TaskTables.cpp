/*
 * Lays a task out in the two tables the program reads: grade g in scale row g, importances in
 * reference row 1, ratings below. The alternative and criteria counts are derived from the list
 * sizes.
 */
#include "TaskTables.h"

TaskTables::TaskTables(std::vector<std::array<std::string, 3>> grades, std::vector<std::string> importances,
                       std::vector<std::vector<std::string>> ratings, std::string gradeCountText)
    : gradeCount(std::move(gradeCountText)), alternativeCount(std::to_string(ratings.size())),
      criteriaCount(std::to_string(importances.size()))
{
    scale.Set(1, 0, "\xD0\x9E\xD1\x82");
    scale.Set(2, 0, "\xD0\x94\xD0\xBE");
    scale.Set(3, 0, "\xD0\xA1\xD0\xB5\xD1\x80\xD0\xB5\xD0\xB4\xD0\xB8\xD0\xBD\xD0\xB0");
    for (std::size_t g = 0; g < grades.size(); ++g)
        for (int col = 1; col <= 3; ++col)
            scale.Set(col, static_cast<int>(g) + 1, grades[g][static_cast<std::size_t>(col - 1)]);
    for (std::size_t k = 0; k < importances.size(); ++k)
        reference.Set(static_cast<int>(k) + 1, 1, importances[k]);
    // Index i counts from 0 and row 1 is taken, so the second alternative (i = 1) goes to row 3.
    for (std::size_t i = 0; i < ratings.size(); ++i)
        for (std::size_t k = 0; k < ratings[i].size(); ++k)
            reference.Set(static_cast<int>(k) + 1, static_cast<int>(i) + 2, ratings[i][k]);
}

fuzzy::TTaskSnapshot TaskTables::Snapshot() const
{
    // The snapshot reads through these tables, so their reads then list what it copied.
    return {reference, scale, gradeCount, alternativeCount, criteriaCount};
}

TaskTables TaskTables::Retyped(int column, int row, std::string text) const
{
    // The copy also carries the reads recorded so far.
    TaskTables retyped = *this;
    retyped.reference.Set(column, row, std::move(text));
    return retyped;
}
