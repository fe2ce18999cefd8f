#pragma once

#include <QString>

#include <cstdint>
#include <unordered_map>

// The text of table cells by (column, row), independent of any shown size:
// only written cells take memory, and reading any other one, however far
// out, gives "" without allocating. Coordinates must not be negative.
class CellStore {
public:
    const QString& Get(int col, int row) const;
    void Set(int col, int row, const QString& text);

private:
    static std::uint64_t Key(int col, int row);

    std::unordered_map<std::uint64_t, QString> cells_;
};
