#pragma once

#include "fuzzy/Convolution.h"

#include <QPointer>
#include <QTableView>

#include <functional>
#include <memory>

class CellModel;
class CellTexts;
class QMenu;

// A table of text cells with one fixed header row and column. Its cells are
// a store of their own, or partly an outside one's (SetCellTexts): shrinking
// the shown size hides cells without erasing them, and a cell never written
// reads "", also beyond the size.
// Ctrl+C, Ctrl+V and Delete exchange blocks of cells with spreadsheets:
// lines of tab-separated texts, as they stand; the right-click menu has the
// same three commands.
class TStringGrid : public QTableView, public fuzzy::TCellSource {
    Q_OBJECT

public:
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 24;

    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    // Both throw fuzzy::EListError for a negative row (then column).
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    // The cell source reads UTF-8.
    std::string Cell(int col, int row) const override;

    // Told of every read through Cells and Cell, before the read, so that
    // also a read that fails is told.
    std::function<void(int col, int row)> OnCellRead;

    // The cells `texts` holds are read from it and written into it from now
    // on, by the calls above, the user's edits and the commands below alike;
    // null gives them back to the table's own store, as it holds them. The
    // table does not own the store.
    void SetCellTexts(CellTexts* texts);
    // The outside store tells the table that a cell of its changed.
    void CellChanged(int col, int row);

    // Whether the cell is one of the shown cells beside the header row and
    // column, which the user can edit.
    bool ShowsCell(int col, int row) const;
    // Makes a shown cell the current one, scrolled into view, and gives the
    // table the focus; any other cell changes nothing.
    void FocusCell(int col, int row);

    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);

    // Sizes of shown columns and rows; those shown later get the defaults.
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);

    // The selected rectangle (or the current cell) as lines of tab-separated
    // texts, each line ending in a line break.
    QString SelectionText() const;
    // Writes a block of such lines into the cells from the current cell on,
    // within the shown size; a line break ending the block ends its last
    // line. The written cells become the selection.
    void PasteText(const QString& text);
    void ClearSelectedCells();
    // Takes the text of a cell being edited, as leaving the cell would.
    void CommitEditor();
    // Selects the shown cells of the rectangle of (column, row) cells, the
    // first of them current and scrolled into view; the focus stays where
    // it is. Nothing changes where none of them is shown.
    void SelectCells(const QRect& cells);

    // What the two changes of many cells at once are.
    enum class BlockChange { Paste, Clear };
    // Runs a paste or a clearing, so that an owner can take all its cells
    // as one change; by default the change simply runs.
    using BlockChangeRunner = std::function<void(BlockChange, const std::function<void()>&)>;
    void SetBlockChangeRunner(BlockChangeRunner runner);

    // The right-click menu: the leading items added, "Копировать",
    // "Вставить", "Очистить", then the items added, each in the order added.
    // The table does not own them.
    std::unique_ptr<QMenu> MakeContextMenu();
    void AddLeadingMenuItem(QAction* item);
    void AddMenuItem(QAction* item);

signals:
    // A cell editor closed, however: what it wrote is all in the cell.
    void EditorClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The selected cells as (column, row) of the first and last cell.
    QRect SelectedCells() const;
    void PasteBlock(const QString& text);
    void ClearCells(const QRect& cells);

    CellModel* model_;
    QMetaObject::Connection focusTracking_;
    QList<QPointer<QAction>> leadingMenuItems_;
    QList<QPointer<QAction>> menuItems_;
    BlockChangeRunner runBlockChange_;
};
