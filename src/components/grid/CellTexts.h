#pragma once

#include <QString>

// A store of cell texts outside a table, which the table shows and writes
// into instead of its own store for the cells the store holds; the others,
// its heads among them, stay the table's own. The store tells the table of
// every change of a cell it holds, its own writes included, through
// TStringGrid::CellChanged. Coordinates are never negative.
class CellTexts {
public:
    virtual ~CellTexts() = default;

    virtual bool Holds(int col, int row) const = 0;
    virtual QString Text(int col, int row) const = 0;
    virtual void SetText(int col, int row, const QString& text) = 0;
    // What a cell's tooltip and accessible description say of it, beside
    // its text; empty for nothing.
    virtual QString Hint(int /*col*/, int /*row*/) const { return {}; }
};
