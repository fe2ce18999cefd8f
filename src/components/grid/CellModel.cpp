/*
 * Presents cells addressed by (column, row) to a table view, whose indexes are one lower because
 * row 0 and column 0 serve as headers. Reads and writes go to the outside store for the cells it
 * holds, otherwise to the model's own store. An own write signals the view through Changed; an
 * outside write leaves that call to the store. The shown size is separate from the texts, so cells
 * hidden by shrinking reappear with their text when the table grows.
 */
#include "CellModel.h"

#include "CellTexts.h"
#include "base/ControlCharacters.h"

#include <algorithm>

CellModel::CellModel(QObject* parent) : QAbstractTableModel(parent) {}

QString CellModel::Text(int col, int row) const
{
    return outside_ && outside_->Holds(col, row) ? outside_->Text(col, row) : cells_.Get(col, row);
}

QString CellModel::Hint(int col, int row) const
{
    return outside_ && outside_->Holds(col, row) ? outside_->Hint(col, row) : QString();
}

void CellModel::SetText(int col, int row, const QString& text)
{
    if (outside_ && outside_->Holds(col, row)) {
        outside_->SetText(col, row, text);
        return;
    }
    // Writing the same text again emits nothing, so the view has nothing to redraw.
    if (cells_.Get(col, row) == text)
        return;
    cells_.Set(col, row, text);
    Changed(col, row);
}

void CellModel::SetOutside(CellTexts* texts)
{
    // Own texts under the outside store's cells are kept and show again once that store is
    // removed.
    outside_ = texts;
    // Shown counts include the header: 4 shown columns have sections 0 to 2, hence the - 2. A
    // count of 1 has no section to announce.
    if (shownCols_ > 1)
        emit headerDataChanged(Qt::Horizontal, 0, shownCols_ - 2);
    if (shownRows_ > 1)
        emit headerDataChanged(Qt::Vertical, 0, shownRows_ - 2);
    if (shownCols_ > 1 && shownRows_ > 1)
        emit dataChanged(index(0, 0), index(shownRows_ - 2, shownCols_ - 2));
}

void CellModel::Changed(int col, int row)
{
    // Cells beyond the shown size keep their text but have no index to signal. Cell (0, 0) matches
    // no branch below, since neither header has a section for it.
    if (col >= shownCols_ || row >= shownRows_)
        return;
    if (row == 0 && col > 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0 && row > 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else if (col > 0 && row > 0)
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
}

void CellModel::SetShownCols(int count)
{
    // The header column always stays.
    count = std::max(count, 1);
    if (count > shownCols_) {
        // Growing from 3 to 5 shown columns inserts model columns 2 to 3. The count must change
        // between the begin and end calls, because columnCount reads it.
        beginInsertColumns({}, shownCols_ - 1, count - 2);
        shownCols_ = count;
        endInsertColumns();
    } else if (count < shownCols_) {
        // Shrinking from 5 to 3 removes model columns 2 to 3.
        beginRemoveColumns({}, count - 1, shownCols_ - 2);
        shownCols_ = count;
        endRemoveColumns();
    }
}

void CellModel::SetShownRows(int count)
{
    count = std::max(count, 1);
    if (count > shownRows_) {
        beginInsertRows({}, shownRows_ - 1, count - 2);
        shownRows_ = count;
        endInsertRows();
    } else if (count < shownRows_) {
        beginRemoveRows({}, count - 1, shownRows_ - 2);
        shownRows_ = count;
        endRemoveRows();
    }
}

int CellModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : shownRows_ - 1;
}

int CellModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownCols_ - 1;
}

QVariant CellModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The editor needs the whole, unaltered text, because what it holds is written back; the
    // display text is shortened and has its controls replaced.
    if (role == Qt::EditRole)
        return Text(index.column() + 1, index.row() + 1);
    // A cell shows a few words at most; laying out all of a pasted million
    // characters at every repaint would stall the window for seconds. Its
    // control characters are drawn as symbols: a line break would show
    // half of the text, a NUL nothing at all.
    if (role == Qt::DisplayRole)
        return WithVisibleControls(Text(index.column() + 1, index.row() + 1).left(ShownLength));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        if (const QString hint = Hint(index.column() + 1, index.row() + 1); !hint.isEmpty())
            return hint;
    }
    return {};
}

bool CellModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetText(index.column() + 1, index.row() + 1, value.toString());
    return true;
}

Qt::ItemFlags CellModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant CellModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return WithVisibleControls(orientation == Qt::Horizontal ? Text(section + 1, 0) : Text(0, section + 1));
}
