/*
 * Exercises the string grid through two views of the same cells: the grid's own calls, which take
 * column then row and count the fixed header cells, and the Qt model, which takes row then column
 * and leaves those headers out. Cell (2, 3) is therefore model index (2, 1). Texts go in by call
 * or by simulated keys and are read back through either view. Each test builds its own grid, so
 * none depends on another having run.
 */
#include "components/TStringGrid.h"
#include "fuzzy/Errors.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <climits>

// Qt Test runs a slot once per row of the slot with the same name plus _data; QFETCH finds a value
// by its column name and type, so both must match in the pair.
class StringGridTest : public QObject {
    Q_OBJECT

private slots:
    void unwrittenCellsReadEmpty_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("shown") << 1 << 1;
        QTest::newRow("header corner") << 0 << 0;
        QTest::newRow("beyond the size") << 9 << 40;
        // Adding one to this row, or sizing storage to it, would overflow or exhaust memory, so
        // reading has to work as a plain lookup.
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
        grid.SetCells(2, 2, "x");
        QCOMPARE(grid.Cells(col, row), QString());
        QCOMPARE(grid.Cell(col, row), std::string());
    }

    void negativeCoordinatesFail_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("row") << 1 << -1 << "List index out of bounds (-1)";
        QTest::newRow("row far out") << 1 << INT_MIN << "List index out of bounds (-2147483648)";
        // With both coordinates negative the message carries the row, -2, which fixes the order of
        // the checks: row first, then column.
        QTest::newRow("row before column") << -3 << -2 << "List index out of bounds (-2)";
        QTest::newRow("column") << -3 << 2 << "List index out of bounds (-3)";
    }
    void negativeCoordinatesFail()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, message);
        TStringGrid grid;
        // Cell is called through the interface, so this path covers what a caller holding only a
        // TCellSource gets.
        const fuzzy::TCellSource& source = grid;
        // Each lambda has a type of its own; wrapping them in std::function gives the list one
        // element type to loop over.
        for (const auto& access : {std::function<void()>([&] { source.Cell(col, row); }),
                                   std::function<void()>([&] { grid.Cells(col, row); }),
                                   std::function<void()>([&] { grid.SetCells(col, row, "x"); })}) {
            try {
                access();
                // QFAIL returns from the test function, so the first access that does not throw
                // ends this data row.
                QFAIL("no EListError");
            } catch (const fuzzy::EListError& error) {
                QCOMPARE(QString::fromUtf8(error.what()), message);
            }
        }
    }

    void cellsOutliveTheShownSize()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(4);
        grid.SetCells(2, 3, "hidden later");
        // Column 5, row 6 lies outside the 3 by 4 grid when written; the text must be stored all
        // the same.
        grid.SetCells(5, 6, "written beyond");
        grid.SetRowCount(3);
        grid.SetColCount(2);
        // The model counts one less than the grid on each axis: 3 rows give 2, 2 columns give 1.
        // Cell (2, 3) is now outside on both.
        QCOMPARE(grid.model()->rowCount(), 2);
        QCOMPARE(grid.model()->columnCount(), 1);
        QCOMPARE(grid.Cells(2, 3), "hidden later");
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
        grid.SetCells(1, 0, "От");
        grid.SetCells(0, 2, "2");
        grid.SetCells(1, 1, "0,5");
        QAbstractItemModel* model = grid.model();
        // Header sections count from the first scrolled column or row, so section 0 is cell (1,
        // 0), and vertical section 1 below is cell (0, 2).
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), "От");
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), "2");
        QCOMPARE(model->index(0, 0).data().toString(), "0,5");
        QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
        // Headers stay in view: they are no items of the scrolled area.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), 2);
    }

    void sizesOfColumnsAndRows()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(4);
        grid.SetColWidth(1, 58);
        grid.SetRowHeight(2, 26);
        // Growing after the sizes are set checks that 58 and 26 survive and that added columns and
        // rows get the defaults, 64 and 24.
        grid.SetColCount(5);
        grid.SetRowCount(6);
        // Column 0 and row 0 are drawn by the headers, so their sizes must equal the default cell
        // sizes.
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
        // Without an active window QApplication::focusWidget() would be null and the editor could
        // not be found.
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        grid.setCurrentIndex(grid.model()->index(0, 1)); // cell (2, 1)
        QTest::keyClick(&grid, Qt::Key_0);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        // The editor is still open here: the text must reach the cell without Enter or a change of
        // focus.
        QCOMPARE(grid.Cells(2, 1), "0");
        QTest::keyClicks(editor, ",5");
        QCOMPARE(grid.Cells(2, 1), "0,5");
        QTest::keyClick(editor, Qt::Key_Left);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(grid.Cells(2, 1), "05");
        // After "0,5", Left puts the cursor at 2 and Backspace removes the comma, leaving it at 1.
        // If storing the text also reset the editor's, the cursor would jump to the end, 2.
        QCOMPARE(static_cast<QLineEdit*>(editor)->cursorPosition(), 1);
    }

    void editingKeepsTextsOfAnyLength()
    {
        TStringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(3);
        grid.show();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        // Longer than the 32767 characters a QLineEdit accepts by default, so an editor with that
        // limit would cut the text.
        const QString longText(40000, QLatin1Char('7'));
        grid.SetCells(1, 1, longText);
        grid.setCurrentIndex(grid.model()->index(0, 0)); // cell (1, 1)
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        // End drops any selection made on opening the editor; otherwise the 5 could replace the
        // whole text instead of extending it.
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
        // Creation order under one parent sets the tab order: before, grid, after. The window
        // deletes all three as its children.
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
        // The focus widget is the grid itself or, in the second data row, the open cell editor;
        // Tab must leave from both rather than step to the next cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        // Leaving by Tab keeps the typed 7.
        QCOMPARE(grid->Cells(1, 1), editing ? "7" : "");
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid);
    }
};

// Supplies a main that creates the QApplication the widgets need before any slot runs.
QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
