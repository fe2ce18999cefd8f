#pragma once

#include "fuzzy/Convolution.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A table of text cells kept in a map, read as the window's tables read: a
// cell never written is "", a negative row fails with EListError. Every
// read is recorded, in order.
class MapCellSource : public fuzzy::TCellSource {
public:
    using Cells = std::map<std::pair<int, int>, std::string>;

    MapCellSource() = default;
    explicit MapCellSource(Cells cells) : cells_(std::move(cells)) {}

    std::string Cell(int col, int row) const override;
    void Set(int col, int row, std::string text) { cells_[{col, row}] = std::move(text); }

    mutable std::vector<std::pair<int, int>> reads;

private:
    Cells cells_;
};
