#pragma once

#include "CellStore.h"

#include <QAbstractTableModel>

// Shows the cells of a CellStore within a table's shown size. The header
// row 0 and header column 0 are the view's headers, so that they stay in
// view when the table scrolls; model index (r, c) is cell (c + 1, r + 1).
class CellModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The most characters of a cell's text that the table lays out.
    static constexpr int ShownLength = 1000;

    explicit CellModel(QObject* parent = nullptr);

    const QString& Text(int col, int row) const { return cells_.Get(col, row); }
    void SetText(int col, int row, const QString& text);

    int ShownCols() const { return shownCols_; }
    int ShownRows() const { return shownRows_; }
    void SetShownCols(int count);
    void SetShownRows(int count);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    CellStore cells_;
    int shownCols_ = 1;
    int shownRows_ = 1;
};
