#include "TStringGrid.h"

#include "CellEditorDelegate.h"
#include "CellModel.h"
#include "base/QtNumberText.h"
#include "fuzzy/Errors.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace {

void CheckCoordinates(int col, int row)
{
    if (row < 0)
        throw fuzzy::EListError(row);
    if (col < 0)
        throw fuzzy::EListError(col);
}

// A header of fixed thickness. The table asks for its size hint at every
// change of its size and then bounds it by that thickness; the hint of a
// plain header lays out the text of every heading to get there.
class FixedHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override
    {
        return orientation() == Qt::Horizontal ? QSize(defaultSectionSize(), maximumHeight())
                                               : QSize(maximumWidth(), defaultSectionSize());
    }

    void LayOutNow() { executeDelayedItemsLayout(); }
};

void SetUpHeader(QHeaderView* header, int defaultSize)
{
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
    // Before the model, so that the headers replaced have no sections.
    setHorizontalHeader(new FixedHeader(Qt::Horizontal, this));
    setVerticalHeader(new FixedHeader(Qt::Vertical, this));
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

    // Where the style draws a selection alike with and without the focus,
    // the table without it shows its selection as the platform of this
    // window does: in the button face colour.
    QPalette colours = palette();
    if (colours.color(QPalette::Inactive, QPalette::Highlight) == colours.color(QPalette::Active, QPalette::Highlight)) {
        colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Button).darker(115));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::ButtonText));
        setPalette(colours);
    }
    // The focus also comes and goes with a cell editor, which the table's
    // own focus events do not see.
    focusTracking_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if ((old && (old == this || isAncestorOf(old))) || (now && (now == this || isAncestorOf(now))))
            viewport()->update();
    });
}

TStringGrid::~TStringGrid()
{
    // Closing the widget moves the focus after this part of it is gone.
    disconnect(focusTracking_);
}

QString TStringGrid::Cells(int col, int row) const
{
    if (OnCellRead)
        OnCellRead(col, row);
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
    return QtNumberText::CoreText(Cells(col, row));
}

void TStringGrid::SetCellTexts(CellTexts* texts)
{
    model_->SetOutside(texts);
}

void TStringGrid::CellChanged(int col, int row)
{
    model_->Changed(col, row);
}

bool TStringGrid::ShowsCell(int col, int row) const
{
    return col >= 1 && col < ColCount() && row >= 1 && row < RowCount();
}

void TStringGrid::FocusCell(int col, int row)
{
    if (!ShowsCell(col, row))
        return;
    const QModelIndex cell = model_->index(row - 1, col - 1);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    scrollTo(cell);
    setFocus(Qt::OtherFocusReason);
}

int TStringGrid::ColCount() const
{
    return model_->ShownCols();
}

void TStringGrid::SetColCount(int count)
{
    model_->SetShownCols(count);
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
    if (col == 0)
        return verticalHeader()->maximumWidth();
    return col < ColCount() ? columnWidth(col - 1) : DefaultColWidth;
}

void TStringGrid::SetColWidth(int col, int width)
{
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
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        emit EditorClosed();
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    QTableView::closeEditor(editor, hint);
    emit EditorClosed();
}

QRect TStringGrid::SelectedCells() const
{
    QRect cells;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        cells |= QRect(QPoint(range.left() + 1, range.top() + 1), QPoint(range.right() + 1, range.bottom() + 1));
    if (cells.isEmpty() && currentIndex().isValid())
        cells = QRect(currentIndex().column() + 1, currentIndex().row() + 1, 1, 1);
    return cells;
}

QString TStringGrid::SelectionText() const
{
    const QRect cells = SelectedCells();
    QString text;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int col = cells.left(); col <= cells.right(); ++col) {
            if (col > cells.left())
                text += QLatin1Char('\t');
            text += model_->Text(col, row);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void TStringGrid::SetBlockChangeRunner(BlockChangeRunner runner)
{
    runBlockChange_ = std::move(runner);
}

void TStringGrid::PasteText(const QString& text)
{
    if (!currentIndex().isValid())
        return;
    if (runBlockChange_) {
        // The runner gets a copy: the clipboard's text may be all it had.
        runBlockChange_(BlockChange::Paste, [this, block = text] { PasteBlock(block); });
        return;
    }
    PasteBlock(text);
}

void TStringGrid::PasteBlock(const QString& text)
{
    if (!currentIndex().isValid())
        return;
    const int firstCol = currentIndex().column() + 1;
    const int firstRow = currentIndex().row() + 1;
    // Only what fits is looked at, so a huge block costs no more than one
    // pass up to the last shown row.
    int row = firstRow;
    int lastCol = firstCol;
    qsizetype at = 0;
    while (at < text.size() && row < RowCount()) {
        qsizetype end = at;
        while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
            ++end;
        const QStringView line = QStringView(text).mid(at, end - at);
        qsizetype field = 0;
        for (int col = firstCol; col < ColCount(); ++col) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'), field);
            model_->SetText(col, row, (tab < 0 ? line.mid(field) : line.mid(field, tab - field)).toString());
            lastCol = std::max(lastCol, col);
            if (tab < 0)
                break;
            field = tab + 1;
        }
        ++row;
        at = end + (text.mid(end, 2) == QLatin1String("\r\n") ? 2 : 1);
    }
    if (row > firstRow)
        selectionModel()->select(QItemSelection(model_->index(firstRow - 1, firstCol - 1),
                                                model_->index(row - 2, lastCol - 1)),
                                 QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::ClearSelectedCells()
{
    if (runBlockChange_)
        runBlockChange_(BlockChange::Clear, [this] { ClearCells(SelectedCells()); });
    else
        ClearCells(SelectedCells());
}

void TStringGrid::SelectCells(const QRect& cells)
{
    const QRect shown = cells & QRect(QPoint(1, 1), QPoint(ColCount() - 1, RowCount() - 1));
    if (shown.isEmpty())
        return;
    const QModelIndex first = model_->index(shown.top() - 1, shown.left() - 1);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, model_->index(shown.bottom() - 1, shown.right() - 1)),
                             QItemSelectionModel::ClearAndSelect);
    scrollTo(first);
}

void TStringGrid::ClearCells(const QRect& cells)
{
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int col = cells.left(); col <= cells.right(); ++col)
            model_->SetText(col, row, QString());
}

void TStringGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Installed once however often shown.
    window()->installEventFilter(this);
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A changed count of rows or columns is laid out by the view, its
    // headers and its scroll bars each on a later turn of the event loop,
    // the view's own layout even from inside its painting: the window would
    // paint the table once in its old shape and again in the new. Laid out
    // here, before the window paints, the table is painted once.
    if (watched == window() && event->type() == QEvent::UpdateRequest) {
        executeDelayedItemsLayout();
        static_cast<FixedHeader*>(horizontalHeader())->LayOutNow();
        static_cast<FixedHeader*>(verticalHeader())->LayOutNow();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    }
    return QTableView::eventFilter(watched, event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    // Before the view's own handling, which would copy one cell and open an
    // editor for the others.
    if (event->matches(QKeySequence::Copy))
        QGuiApplication::clipboard()->setText(SelectionText());
    else if (event->matches(QKeySequence::Paste))
        PasteText(QGuiApplication::clipboard()->text());
    else if (event->matches(QKeySequence::Delete))
        ClearSelectedCells();
    else
        return QTableView::keyPressEvent(event);
    event->accept();
}

std::unique_ptr<QMenu> TStringGrid::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    for (QAction* item : leadingMenuItems_)
        if (item)
            menu->addAction(item);
    if (!menu->isEmpty())
        menu->addSeparator();
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, auto command) {
        QAction* action = menu->addAction(text, this, command);
        // Shown beside the item; the keys themselves are taken in keyPressEvent.
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
    };
    add(QStringLiteral("Копировать"), QKeySequence::Copy,
        [this] { QGuiApplication::clipboard()->setText(SelectionText()); });
    add(QStringLiteral("Вставить"), QKeySequence::Paste,
        [this] { PasteText(QGuiApplication::clipboard()->text()); });
    add(QStringLiteral("Очистить"), QKeySequence::Delete, [this] { ClearSelectedCells(); });
    if (!menuItems_.isEmpty())
        menu->addSeparator();
    for (QAction* item : menuItems_)
        if (item)
            menu->addAction(item);
    return menu;
}

void TStringGrid::AddLeadingMenuItem(QAction* item)
{
    leadingMenuItems_.append(item);
}

void TStringGrid::AddMenuItem(QAction* item)
{
    menuItems_.append(item);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    MakeContextMenu()->exec(event->globalPos());
}

void TStringGrid::CommitEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The delegate's editor is the one widget of the viewport's own.
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible())
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
