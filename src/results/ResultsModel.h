#pragma once

#include "calculation/Calculation.h"
#include "calculation/ResultTexts.h"

#include <QAbstractTableModel>

#include <vector>

// The results of the last "Расчет" as a read-only table: one row per
// alternative computed, the columns of TResultColumn. The row of place 1 is
// bold. Sorting orders the rows by a column's values (numbers as numbers),
// equal values by alternative, and holds through later calculations.
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ResultsModel(const TCalculation& calculation, QObject* parent);

    // The alternative a row shows.
    int AlternativeAt(int row) const { return order_.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void Reset();
    std::vector<int> SortedAlternatives() const;

    const TCalculation& calculation_;
    std::vector<int> order_;
    TResultColumn sortColumn_ = TResultColumn::Alternative;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
