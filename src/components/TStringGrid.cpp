/*
 * Presents a text model as a grid whose row 0 and column 0 are sized through the view's headers.
 * Callers' coordinates count those headers, so the sizing methods subtract one to reach the view:
 * with ColCount 5, columns 1 to 4 are view columns 0 to 3. Text and shown size are kept by the
 * model, widths and heights by the view.
 */
#include "TStringGrid.h"

#include "CellEditorDelegate.h"
#include "CellModel.h"
#include "fuzzy/Errors.h"

#include <QHeaderView>

namespace {

// The row is tested first, so a call with both negative reports the row. There is no upper limit,
// as cells beyond the shown size may be used.
void CheckCoordinates(int col, int row)
{
    if (row < 0)
        throw fuzzy::EListError(row);
    if (col < 0)
        throw fuzzy::EListError(col);
}

void SetUpHeader(QHeaderView* header, int defaultSize)
{
    // Lets sections shrink to one pixel instead of stopping at the style's larger minimum.
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(defaultSize);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), model_(new CellModel(this))
{
    setModel(model_);
    setItemDelegate(new CellEditorDelegate(this));
    SetUpHeader(horizontalHeader(), DefaultColWidth);
    SetUpHeader(verticalHeader(), DefaultRowHeight);
    verticalHeader()->setFixedWidth(DefaultColWidth);
    horizontalHeader()->setFixedHeight(DefaultRowHeight);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
}

QString TStringGrid::Cells(int col, int row) const
{
    CheckCoordinates(col, row);
    return model_->Text(col, row);
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    CheckCoordinates(col, row);
    model_->SetText(col, row, text);
}

std::string TStringGrid::Cell(int col, int row) const
{
    return Cells(col, row).toStdString();
}

int TStringGrid::ColCount() const
{
    return model_->ShownCols();
}

void TStringGrid::SetColCount(int count)
{
    model_->SetShownCols(count);
    // A grid grown from nothing has no current cell; the first one becomes current once both a row
    // and a column exist. A valid current cell is left alone.
    if (!currentIndex().isValid() && model_->rowCount() > 0 && model_->columnCount() > 0)
        setCurrentIndex(model_->index(0, 0));
}

int TStringGrid::RowCount() const
{
    return model_->ShownRows();
}

void TStringGrid::SetRowCount(int count)
{
    model_->SetShownRows(count);
    if (!currentIndex().isValid() && model_->rowCount() > 0 && model_->columnCount() > 0)
        setCurrentIndex(model_->index(0, 0));
}

int TStringGrid::ColWidth(int col) const
{
    // setFixedWidth sets minimum and maximum alike, so the maximum gives the set width even before
    // any layout.
    if (col == 0)
        return verticalHeader()->maximumWidth();
    return col < ColCount() ? columnWidth(col - 1) : DefaultColWidth;
}

void TStringGrid::SetColWidth(int col, int width)
{
    // A width for a column not shown is dropped, not kept for when the column appears.
    if (col == 0)
        verticalHeader()->setFixedWidth(width);
    else if (col > 0 && col < ColCount())
        setColumnWidth(col - 1, width);
}

int TStringGrid::RowHeight(int row) const
{
    if (row == 0)
        return horizontalHeader()->maximumHeight();
    return row < RowCount() ? rowHeight(row - 1) : DefaultRowHeight;
}

void TStringGrid::SetRowHeight(int row, int height)
{
    if (row == 0)
        horizontalHeader()->setFixedHeight(height);
    else if (row > 0 && row < RowCount())
        setRowHeight(row - 1, height);
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in an open cell leaves the table, as Tab on the table itself does,
    // instead of opening the next cell.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        // Passing the hint on would open the neighbouring cell; NoHint just closes this editor
        // before the focus moves on.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    QTableView::closeEditor(editor, hint);
}
