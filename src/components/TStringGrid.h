#pragma once

#include "fuzzy/Convolution.h"

#include <QTableView>

class CellModel;

// A table of text cells with one fixed header row and column. Its cells are
// a store of their own: shrinking the shown size hides cells without
// erasing them, and a cell never written reads "", also beyond the size.
class TStringGrid : public QTableView, public fuzzy::TCellSource {
    Q_OBJECT

public:
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 24;

    explicit TStringGrid(QWidget* parent = nullptr);

    // Both throw fuzzy::EListError for a negative row (then column).
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    // The cell source reads UTF-8.
    std::string Cell(int col, int row) const override;

    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);

    // Sizes of shown columns and rows; those shown later get the defaults.
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    CellModel* model_;
};
