/*
 * Holds only the numbers of the computed alternatives, one per row in order_, and reads their
 * values from the calculation when a view asks. Both Reset(), run after a calculation, and sort(),
 * run for a chosen column, take the order from SortedAlternatives(). A change of order_ has to be
 * announced, as a model reset or a layout change, or attached views keep stale rows.
 */
#include "ResultsModel.h"

#include "fuzzy/Ranking.h"

#include <QFont>

#include <algorithm>
#include <numeric>

ResultsModel::ResultsModel(const TCalculation& calculation, QObject* parent)
    : QAbstractTableModel(parent), calculation_(calculation)
{
    connect(&calculation, &TCalculation::Changed, this, &ResultsModel::Reset);
    Reset();
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(order_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ResultColumnCount;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which AlternativeAt() would throw.
    if (!index.isValid())
        return {};
    const int alternative = AlternativeAt(index.row());
    const auto column = TResultColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // Written when asked, so that a changed decimal separator shows at
        // the next painting.
        return ResultText(calculation_, alternative, column);
    case Qt::FontRole:
        if (calculation_.Place(alternative) == 1) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (column == TResultColumn::Alternative ? Qt::AlignLeft : Qt::AlignRight));
    default:
        return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ResultColumnCount)
        return ResultHeads().at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ResultsModel::sort(int column, Qt::SortOrder order)
{
    // Column -1 is Qt's way to ask for no sorting: the last column and order then stay in force.
    if (column < 0 || column >= ResultColumnCount)
        return;
    sortColumn_ = TResultColumn(column);
    sortOrder_ = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> before = order_;
    order_ = SortedAlternatives();
    // The current cell and the selection stay with their alternative.
    std::vector<int> rowOf(before.size() + 1);
    // With before = {1, 2, 3} and order_ = {3, 1, 2}, rowOf[1] is 1, so an index in row 0 moves to
    // row 1. Alternatives count from 1, hence the unused element 0.
    for (std::size_t row = 0; row < order_.size(); ++row)
        rowOf[std::size_t(order_[row])] = int(row);
    QModelIndexList from, to;
    for (const QModelIndex& index : persistentIndexList()) {
        from << index;
        to << this->index(rowOf[std::size_t(before[std::size_t(index.row())])], index.column());
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultsModel::Reset()
{
    // Unlike sort(), this drops the views' persistent indexes, as the number of rows may differ;
    // the sort column and order are kept.
    beginResetModel();
    order_ = SortedAlternatives();
    endResetModel();
}

std::vector<int> ResultsModel::SortedAlternatives() const
{
    std::vector<int> alternatives(std::size_t(calculation_.ComputedCount()));
    std::iota(alternatives.begin(), alternatives.end(), 1);
    const auto key = [this](int alternative) -> fuzzy::Extended {
        const fuzzy::TGrade& triangle = calculation_.Triangle(alternative);
        switch (sortColumn_) {
        case TResultColumn::From:
            return triangle.From;
        case TResultColumn::Middle:
            return triangle.Middle;
        case TResultColumn::To:
            return triangle.To;
        case TResultColumn::Centroid:
            return calculation_.Centroid(alternative);
        case TResultColumn::Place:
            return calculation_.Place(alternative);
        case TResultColumn::Alternative:
            break;
        }
        return alternative;
    };
    // Values written alike stay in the order of the alternatives, either way.
    std::stable_sort(alternatives.begin(), alternatives.end(), [&](int a, int b) {
        // A tie gives false in both directions, so descending is not ascending reversed: places 1,
        // 2, 1 give alternatives 1, 3, 2 ascending and 2, 1, 3 descending.
        const int order = fuzzy::CompareAsWritten(key(a), key(b));
        return sortOrder_ == Qt::AscendingOrder ? order < 0 : order > 0;
    });
    return alternatives;
}
