#pragma once

#include "CellStore.h"

class CellTexts;

#include <QAbstractTableModel>

// Shows the cells of a CellStore within a table's shown size, those an
// outside store holds from that store instead. The header row 0 and header
// column 0 are the view's headers, so that they stay in view when the table
// scrolls; model index (r, c) is cell (c + 1, r + 1).
class CellModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The most characters of a cell's text that the table lays out.
    static constexpr int ShownLength = 1000;

    explicit CellModel(QObject* parent = nullptr);

    QString Text(int col, int row) const;
    // The outside store's hint of a cell it holds, else empty.
    QString Hint(int col, int row) const;
    // A cell of the outside store is written there, which tells Changed.
    void SetText(int col, int row, const QString& text);

    // Not owned; null for none. Every shown cell is shown anew.
    void SetOutside(CellTexts* texts);
    // Shows the cell's text anew where it is shown.
    void Changed(int col, int row);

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
    CellTexts* outside_ = nullptr;
    int shownCols_ = 1;
    int shownRows_ = 1;
};
