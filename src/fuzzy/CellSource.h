#pragma once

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

} // namespace fuzzy
