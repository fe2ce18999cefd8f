/*
 * Checks a string grid as a widget: its stored cells, the item model behind it, sizes, typing,
 * clipboard, menus and painting. Grid coordinates are (column, row) and count the fixed header
 * cells, while model indexes are (row, column) of the editable area alone, so cell (c, r) is index
 * (r - 1, c - 1). The tests write through one route, such as SetCells, PasteText or key events,
 * and read back through another, such as Cell, SelectionText or the model. Each test builds its
 * own grids, but the clipboard is shared, so tests fill it before they read it. Tests that depend
 * on focus first wait for an active window.
 */
#include "components/grid/TStringGrid.h"
#include "fuzzy/Errors.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <climits>

class StringGridTest : public QObject {
    Q_OBJECT

private slots:
    // Reading has no upper limit: cells past the shown size read as empty instead of failing. With
    // INT_MAX, even adding 1 to a coordinate would overflow.
    void unwrittenCellsReadEmpty_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("shown") << 1 << 1;
        QTest::newRow("header corner") << 0 << 0;
        QTest::newRow("beyond the size") << 9 << 40;
        QTest::newRow("largest grade number") << 1 << INT_MAX;
        QTest::newRow("largest column and row") << INT_MAX << INT_MAX;
    }
    void unwrittenCellsReadEmpty()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(3);
        // One written cell keeps the store from being empty, so the reads have to miss it rather
        // than find nothing at all.
        grid.SetCells(2, 2, "x");
        QCOMPARE(grid.Cells(col, row), QString());
        QCOMPARE(grid.Cell(col, row), std::string());
    }

    // The message carries the offending coordinate, and the row is checked before the column: (-3,
    // -2) reports -2, while (-3, 2) reports -3.
    void negativeCoordinatesFail_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("row") << 1 << -1 << "List index out of bounds (-1)";
        QTest::newRow("row far out") << 1 << INT_MIN << "List index out of bounds (-2147483648)";
        QTest::newRow("row before column") << -3 << -2 << "List index out of bounds (-2)";
        QTest::newRow("column") << -3 << 2 << "List index out of bounds (-3)";
    }
    void negativeCoordinatesFail()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, message);
        TStringGrid grid;
        // Cell is called through the interface it implements, the other two on the grid itself;
        // all three must fail alike.
        const fuzzy::TCellSource& source = grid;
        // Each lambda has a type of its own, so they are wrapped in std::function to form one
        // list.
        for (const auto& access : {std::function<void()>([&] { source.Cell(col, row); }),
                                   std::function<void()>([&] { grid.Cells(col, row); }),
                                   std::function<void()>([&] { grid.SetCells(col, row, "x"); })}) {
            try {
                access();
                QFAIL("no EListError");
            } catch (const fuzzy::EListError& error) {
                QCOMPARE(QString::fromUtf8(error.what()), message);
            }
        }
    }

    // The counts limit only what is shown. Shrinking must not erase cells, and writing beyond the
    // counts must store the text until the grid grows to include it.
    void cellsOutliveTheShownSize()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(4);
        grid.SetCells(2, 3, "hidden later");
        grid.SetCells(5, 6, "written beyond");
        grid.SetRowCount(3);
        grid.SetColCount(2);
        // The model leaves out the fixed row and column, so counts of 3 and 2 become 2 and 1.
        QCOMPARE(grid.model()->rowCount(), 2);
        QCOMPARE(grid.model()->columnCount(), 1);
        QCOMPARE(grid.Cells(2, 3), "hidden later");
        // Seven rows and six columns are just enough to show cell (5, 6), which is index (5, 4).
        grid.SetRowCount(7);
        grid.SetColCount(6);
        QCOMPARE(grid.model()->index(2, 1).data().toString(), "hidden later");
        QCOMPARE(grid.model()->index(5, 4).data().toString(), "written beyond");
        QCOMPARE(grid.Cell(5, 6), std::string("written beyond"));
    }

    void headerRowAndColumnAreTheFixedCells()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(3);
        // Row 0 feeds the horizontal header and column 0 the vertical one, with sections counted
        // from the first editable cell: (1, 0) is section 0 and (0, 2) is section 1.
        grid.SetCells(1, 0, "От");
        grid.SetCells(0, 2, "2");
        grid.SetCells(1, 1, "0,5");
        QAbstractItemModel* model = grid.model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), "От");
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), "2");
        QCOMPARE(model->index(0, 0).data().toString(), "0,5");
        QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
        // Headers stay in view: they are no items of the scrolled area.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), 2);
    }

    // Shown with their control characters as symbols, kept and read as
    // typed: C0 and DEL by their pictures, the other line breaks by the
    // symbol for a new line, C1 and direction controls by U+2426.
    void cellsShowControlCharactersAsSymbols_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // QStringLiteral takes its length from the array, so the trailing NUL is part of the text.
        QTest::newRow("NUL") << QStringLiteral(u"1\0") << QStringLiteral(u"1\u2400");
        QTest::newRow("C0 and DEL") << QStringLiteral(u"\x01\t\n\r\x1F\x7F")
                                    << QStringLiteral(u"\u2401\u2409\u240A\u240D\u241F\u2421");
        QTest::newRow("other line breaks")
            << QStringLiteral(u"a\u0085b\u2028c\u2029") << QStringLiteral(u"a\u2424b\u2424c\u2424");
        QTest::newRow("C1") << QStringLiteral(u"\u0080\u009B\u009F") << QStringLiteral(u"\u2426\u2426\u2426");
        QTest::newRow("direction controls")
            << QStringLiteral(u"вес \u202E12:\u202C \u200E\u200F\u061C\u2066\u2069\u202A")
            << QStringLiteral(u"вес \u242612:\u2426 \u2426\u2426\u2426\u2426\u2426\u2426");
        // U+2400 typed by the user looks the same as a shown NUL, so the shown form can't be
        // turned back into the text.
        QTest::newRow("pictures and letters as they are") << QStringLiteral(u"\u2400 \u00A0\u200B\U0001F600 محمد")
                                                          << QStringLiteral(u"\u2400 \u00A0\u200B\U0001F600 محمد");
    }
    void cellsShowControlCharactersAsSymbols()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(3);
        // The same text goes into a header cell and an editable one, since both routes to the
        // screen must replace the characters.
        grid.SetCells(1, 0, text);
        grid.SetCells(2, 2, text);
        QAbstractItemModel* model = grid.model();
        QCOMPARE(model->index(1, 1).data(Qt::DisplayRole).toString(), shown);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), shown);
        // An editor has to start from the raw text: U+0085 and U+2028 both show as U+2424, so
        // editing the shown form would change the cell.
        QCOMPARE(model->index(1, 1).data(Qt::EditRole).toString(), text);
        QCOMPARE(grid.Cells(2, 2), text);
        QCOMPARE(grid.Cell(2, 2), text.toStdString());
    }

    void sizesOfColumnsAndRows()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(4);
        // Sizes are set before the grid grows, so the checks cover both that they survive growth
        // and that new columns and rows get the defaults, 64 and 24.
        grid.SetColWidth(1, 58);
        grid.SetRowHeight(2, 26);
        grid.SetColCount(5);
        grid.SetRowCount(6);
        // Column 0 and row 0 are drawn by the headers, so the default sizes have to show up as
        // header extents too.
        QCOMPARE(grid.verticalHeader()->width(), 64);
        QCOMPARE(grid.horizontalHeader()->height(), 24);
        const QList<int> widths = {grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2), grid.ColWidth(4)};
        QCOMPARE(widths, QList<int>({64, 58, 64, 64}));
        const QList<int> heights = {grid.RowHeight(0), grid.RowHeight(1), grid.RowHeight(2), grid.RowHeight(5)};
        QCOMPARE(heights, QList<int>({24, 24, 26, 24}));
    }

    void everyKeystrokeReachesTheCell()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(3);
        grid.show();
        // Without an active window, focusWidget() below would not return the editor.
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        grid.setCurrentIndex(grid.model()->index(0, 1)); // cell (2, 1)
        // The key that opens the editor must also be its first character.
        QTest::keyClick(&grid, Qt::Key_0);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        // Read while the editor is still open: the cell follows each key, not the end of the edit.
        QCOMPARE(grid.Cells(2, 1), "0");
        QTest::keyClicks(editor, ",5");
        QCOMPARE(grid.Cells(2, 1), "0,5");
        // The cursor goes from 3 to 2, and Backspace then removes the comma, leaving "05" with the
        // cursor at 1.
        QTest::keyClick(editor, Qt::Key_Left);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(grid.Cells(2, 1), "05");
        // Writing each key to the cell must not load the text back into the editor, since setText
        // would move the cursor to the end, here 2.
        QCOMPARE(static_cast<QLineEdit*>(editor)->cursorPosition(), 1);
    }

    void editingKeepsTextsOfAnyLength()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(3);
        grid.show();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        // Longer than the 32767 characters a QLineEdit accepts by default, which would cut the
        // text on opening.
        const QString longText(40000, QLatin1Char('7'));
        grid.SetCells(1, 1, longText);
        grid.setCurrentIndex(grid.model()->index(0, 0)); // cell (1, 1)
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        // End drops any selection the editor opened with, so the 5 is appended instead of
        // replacing the text.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_5);
        QCOMPARE(grid.Cells(1, 1), longText + "5");
    }

    void tabLeavesTheTable_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("cell selected") << false;
        QTest::newRow("cell being edited") << true;
    }
    void tabLeavesTheTable()
    {
        QFETCH(bool, editing);
        QWidget window;
        // Tab order follows the order in which the children are created, so the grid must be made
        // between the two line edits.
        auto* before = new QLineEdit(&window);
        auto* grid = new TStringGrid(&window);
        auto* after = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* widget : {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after)})
            layout->addWidget(widget);
        grid->SetColCount(3);
        grid->SetRowCount(3);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        if (editing)
            QTest::keyClick(grid, Qt::Key_7);
        // Tab goes to whatever has the focus, the grid or its open editor, and both must leave the
        // table instead of moving to the next cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        // Leaving by Tab keeps what was typed. Going back then lands on the grid itself, not on an
        // editor.
        QCOMPARE(grid->Cells(1, 1), editing ? "7" : "");
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    void clipboardBlocksRoundTrip()
    {
        TStringGrid source;
        source.SetColCount(4);
        source.SetRowCount(4);
        source.SetCells(1, 0, "От");
        const QStringList texts = {"0,5", "", "1E3", "-2", "x y", "7"};
        // Fills two rows of three from cell (1, 1): i = 4 goes to column 2, row 2.
        for (int i = 0; i < texts.size(); ++i)
            source.SetCells(1 + i % 3, 1 + i / 3, texts[i]);
        // The current cell is set first because setting it changes the selection, which the next
        // call then replaces with the block.
        source.setCurrentIndex(source.model()->index(0, 0));
        source.selectionModel()->select(QItemSelection(source.model()->index(0, 0), source.model()->index(1, 2)),
                                        QItemSelectionModel::ClearAndSelect);
        QTest::keySequence(&source, QKeySequence::Copy);
        // Tabs separate cells and a line break ends every line, the last included. The empty cell
        // leaves two tabs in a row, and the header text is not copied.
        QCOMPARE(QGuiApplication::clipboard()->text(), "0,5\t\t1E3\n-2\tx y\t7\n");

        TStringGrid target;
        target.SetColCount(5);
        target.SetRowCount(4);
        target.setCurrentIndex(target.model()->index(1, 1)); // cell (2, 2)
        QTest::keySequence(&target, QKeySequence::Paste);
        const QList<QList<std::string>> read = {{target.Cell(2, 2), target.Cell(3, 2), target.Cell(4, 2)},
                                                {target.Cell(2, 3), target.Cell(3, 3), target.Cell(4, 3)}};
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(read, (QList<QList<std::string>>{{"0,5", "", "1E3"}, {"-2", "x y", "7"}}));
        // A paste selects the cells it wrote, which the Delete below relies on.
        QCOMPARE(target.SelectionText(), QGuiApplication::clipboard()->text());

        QTest::keyClick(&target, Qt::Key_Delete);
        QCOMPARE(target.SelectionText(), "\t\t\n\t\t\n");
        QCOMPARE(target.Cells(1, 1), QString()); // never selected: untouched
    }

    void contextMenuHasTheClipboardCommandsThenTheOwners()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(3);
        grid.SetCells(1, 1, "0,5");
        grid.SetCells(2, 1, "1");
        // Declared before the menu, so it is destroyed after the menu that lists it.
        QAction owners("Открыть задачу…");
        grid.AddMenuItem(&owners);
        const auto menu = grid.MakeContextMenu();
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(action->isSeparator() ? "—" : action->text());
        QCOMPARE(texts, QStringList({"Копировать", "Вставить", "Очистить", "—", "Открыть задачу…"}));

        // Indexes follow the list above: 0 copies, 1 pastes, 2 clears and 3 is the separator.
        const auto item = [&](int index) { return menu->actions()[index]; };
        grid.setCurrentIndex(grid.model()->index(0, 0));
        grid.selectionModel()->select(QItemSelection(grid.model()->index(0, 0), grid.model()->index(0, 1)),
                                      QItemSelectionModel::ClearAndSelect);
        item(0)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), "0,5\t1\n");
        item(2)->trigger();
        QCOMPARE(grid.SelectionText(), "\t\n");
        // The clipboard still holds the two copied cells after the clearing, so the paste fills
        // (1, 2) and (2, 2).
        grid.setCurrentIndex(grid.model()->index(1, 0));
        item(1)->trigger();
        QCOMPARE(grid.Cells(1, 2), "0,5");
        QCOMPARE(grid.Cells(2, 2), "1");
    }

    // Leading items open the menu, before a separator; a paste and a
    // clearing each reach the runner once, however many cells they write.
    void leadingItemsAndTheBlockChangeRunner()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(3);
        QAction undo("Отменить");
        QAction owners("Открыть задачу…");
        grid.AddLeadingMenuItem(&undo);
        grid.AddMenuItem(&owners);
        const auto menu = grid.MakeContextMenu();
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(action->isSeparator() ? "—" : action->text());
        QCOMPARE(texts, QStringList({"Отменить", "—", "Копировать", "Вставить", "Очистить", "—", "Открыть задачу…"}));

        QStringList runs;
        // The grid hands over the change instead of making it: nothing is written until the runner
        // calls run. Reading the cells on both sides of that call shows that the whole block is
        // written within it.
        grid.SetBlockChangeRunner([&](TStringGrid::BlockChange change, const std::function<void()>& run) {
            const QString before = grid.Cells(1, 1) + '|' + grid.Cells(2, 2);
            run();
            runs << (change == TStringGrid::BlockChange::Paste ? "paste " : "clear ") + before + " -> " +
                        grid.Cells(1, 1) + '|' + grid.Cells(2, 2);
        });
        grid.setCurrentIndex(grid.model()->index(0, 0));
        grid.PasteText("1\t2\n3\t4");
        // The rectangle is in grid coordinates, x as column and y as row, so it covers cells (1,
        // 1) to (2, 2).
        grid.SelectCells(QRect(1, 1, 2, 2));
        grid.ClearSelectedCells();
        QCOMPARE(runs, QStringList({"paste | -> 1|4", "clear 1|4 -> |"}));
        // Only the shown cells of a rectangle are selected, the first current.
        grid.SelectCells(QRect(2, 2, 5, 5));
        QCOMPARE(grid.SelectionText(), "\n");
        QCOMPARE(grid.currentIndex(), grid.model()->index(1, 1));
    }

    void pasteStaysInTheShownEditableCells_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells"); // rows 0 ... 4 of columns 0 ... 4, "|" between columns
        // A break at the end of the block closes the last line and does not start an empty one, so
        // row 3 keeps its x.
        QTest::newRow("spreadsheet lines with a trailing break")
            << "1,5\t2\r\n3\t4\r\n" << 1 << 1
            << QStringList{"H|H|H|H|", "H|1,5|2|x|", "H|3|4|x|", "H|x|x|x|", "||||"};
        // From cell (2, 2) only two columns and two rows are left, so c, d, g, h and the last two
        // lines are dropped.
        QTest::newRow("larger than the table")
            << "a\tb\tc\td\ne\tf\tg\th\ni\tj\tk\tl\nm\tn\to\tp\n" << 2 << 2
            << QStringList{"H|H|H|H|", "H|x|x|x|", "H|x|a|b|", "H|x|e|f|", "||||"};
        // A short line leaves the cells to its right alone, while an empty line counts as one
        // empty cell and clears (1, 3). The line with d would fall on row 4 and is dropped.
        QTest::newRow("ragged lines, an empty one, no trailing break")
            << "a\nb\tc\n\nd" << 1 << 1 << QStringList{"H|H|H|H|", "H|a|x|x|", "H|b|c|x|", "H||x|x|", "||||"};
        QTest::newRow("old Mac line breaks") << "a\rb" << 3 << 2
            << QStringList{"H|H|H|H|", "H|x|x|x|", "H|x|x|a|", "H|x|x|b|", "||||"};
        // Unlike an empty line inside a block, an empty block writes nothing.
        QTest::newRow("empty block") << "" << 1 << 1 << QStringList{"H|H|H|H|", "H|x|x|x|", "H|x|x|x|", "H|x|x|x|", "||||"};
    }
    void pasteStaysInTheShownEditableCells()
    {
        QFETCH(QString, block);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        TStringGrid grid;
        grid.SetColCount(4);
        grid.SetRowCount(4);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                grid.SetCells(c, r, c == 0 || r == 0 ? "H" : "x");
        grid.setCurrentIndex(grid.model()->index(row - 1, col - 1));
        grid.PasteText(block);
        QStringList read;
        // Reads one column and one row past the shown four, where a stray write would be stored
        // out of sight.
        for (int r = 0; r <= 4; ++r) {
            QStringList line;
            for (int c = 0; c <= 4; ++c)
                line.append(QString::fromStdString(grid.Cell(c, r)));
            read.append(line.join("|"));
        }
        QCOMPARE(read, cells);
    }

    void hugeBlockWritesOnlyWhatIsShown()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(3);
        grid.setCurrentIndex(grid.model()->index(0, 0));
        QString line = QString("7\t").repeated(1000);
        // About five million characters for four editable cells: 2000 lines of 1000 cells, then
        // one cell of a million digits.
        const QString block = (line + "\n").repeated(2000) + QString(1000000, QLatin1Char('9'));
        grid.PasteText(block);
        QCOMPARE(grid.Cells(2, 2), "7");
        // Cells also returns hidden texts, so empty results just past both edges show that the
        // surplus was not stored.
        QCOMPARE(grid.Cells(3, 1), QString());
        QCOMPARE(grid.Cells(1, 3), QString());
        QCOMPARE(grid.SelectionText(), "7\t7\n7\t7\n");
    }

    void focusedTableFramesItsCurrentCell()
    {
        QWidget window;
        auto* first = new TStringGrid(&window);
        auto* second = new TStringGrid(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        for (TStringGrid* grid : {first, second}) {
            grid->SetColCount(4);
            grid->SetRowCount(4);
            grid->setCurrentIndex(grid->model()->index(0, 0));
            // Selects four cells with the current one among them, so that it can be compared with
            // a cell that is selected but not current.
            grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 0), grid->model()->index(1, 1)),
                                           QItemSelectionModel::ClearAndSelect);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QPalette colours = first->palette();
        const QRgb base = colours.color(QPalette::Active, QPalette::Base).rgb();
        // Sampled at the corner of a cell outside the selection, so that the count of frame pixels
        // below can leave this colour out.
        const QRgb lines = first->viewport()->grab().toImage().pixel(first->visualRect(first->model()->index(2, 2)).bottomRight());
        const QRgb selected = colours.color(QPalette::Active, QPalette::Highlight).rgb();
        const QRgb unfocused = colours.color(QPalette::Inactive, QPalette::Highlight).rgb();
        // If the palette used one colour for both states, the checks below could not tell a
        // focused table from the other.
        QVERIFY(unfocused != selected);
        // Each table takes the focus in turn, so the second pass also shows that the first one
        // loses its frame.
        for (TStringGrid* focused : {first, second}) {
            focused->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), focused);
            for (TStringGrid* grid : {first, second}) {
                const QImage image = grid->viewport()->grab().toImage();
                const QRect current = grid->visualRect(grid->model()->index(0, 0));
                const QRect other = grid->visualRect(grid->model()->index(1, 1));
                const auto at = [&](QPoint point) { return image.pixel(point); };
                if (grid == focused) {
                    // The current cell is not drawn as selected, and a frame
                    // of the style's focus colour runs inside its edge.
                    const QRgb inside = at(current.center());
                    QVERIFY(inside != selected && inside != unfocused);
                    QCOMPARE(at(other.center()), selected);
                    int framed = 0;
                    // Walks along the pixels one below the cell's top edge, skipping the corners,
                    // and counts those that are neither the cell's fill nor a background or line
                    // colour. Asking for just over half the width tolerates gaps in the frame.
                    for (int x = current.left() + 2; x < current.right() - 2; ++x)
                        framed += at({x, current.top() + 1}) != inside && at({x, current.top() + 1}) != base &&
                                  at({x, current.top() + 1}) != lines;
                    QVERIFY2(framed > current.width() / 2, qPrintable(QString::number(framed)));
                } else {
                    // Without focus the current cell looks like the rest of the selection, in the
                    // inactive highlight colour.
                    QCOMPARE(at(current.center()), unfocused);
                    QCOMPARE(at(other.center()), unfocused);
                }
            }
        }
    }
};

QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
