#pragma once

#include "Grade.h"

#include <string>

namespace fuzzy {

// Read access to a table of text cells by (column, row), both from 0, the
// header row and column at 0. A cell never written reads as "", also beyond
// the table's shown size; a negative row throws EListError.
class TCellSource {
public:
    virtual ~TCellSource() = default;
    virtual std::string Cell(int col, int row) const = 0;
};

// The sum over criteria 1 ... criteria of importance times rating, taken
// parameter by parameter, for the alternative in reference row
// alternative + 1. Grade numbers in the reference table name scale rows.
TGrade ConvolveAlternative(const TCellSource& reference, const TCellSource& scale,
                           int alternative, int criteria);

} // namespace fuzzy
