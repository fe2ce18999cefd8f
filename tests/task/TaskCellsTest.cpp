/*
 * Puts the window's form through one step per data row and then compares its two string grids,
 * cell by cell, with cell sources built from the task the form gives at that moment. Both sides go
 * through Read, which turns an EListError into text, so a failing read has to match in its message
 * as well. The step must run before the comparison, because the sources are built from a task
 * taken once and would not show a later edit.
 */
#include "task/TaskCells.h"
#include "support/WindowTest.h"

#include "components/controls/TButton.h"
#include "components/grid/TStringGrid.h"
#include "fuzzy/Errors.h"
#include "mainwindow/TaskDocument.h"

#include <QTest>

#include <functional>
#include <string>

namespace {

// What a read gives: the text, or the failure's message.
std::string Read(const fuzzy::TCellSource& source, int col, int row)
{
    try {
        return source.Cell(col, row);
    } catch (const fuzzy::EListError& error) {
        return std::string("EListError: ") + error.what();
    }
}

} // namespace

// A task's cells read as the window's tables read them, every head, hidden
// cell and cell outside the texts included.
class TaskCellsTest : public WindowTest {
    Q_OBJECT

private:
    void CompareWithTables()
    {
        const TTask task = form->Task->WindowTask();
        const TScaleCells scale(task);
        const TReferenceCells reference(task.Expert(task.Shown));
        // Both ranges start at -1, so negative indexes are compared as well as the heads in row
        // and column 0.
        for (int row = -1; row <= 9; ++row)
            for (int col = -1; col <= 8; ++col) {
                // Column first, then row, the order in which Cell and SetCells take them.
                const QByteArray at = QByteArray::number(col) + ", " + QByteArray::number(row);
                QVERIFY2(Read(scale, col, row) == Read(*form->StringGrid2, col, row), "scale " + at);
                QVERIFY2(Read(reference, col, row) == Read(*form->StringGrid1, col, row), "reference " + at);
            }
    }

private slots:
    void readAsTheTables_data()
    {
        QTest::addColumn<std::function<void(TForm1&)>>("step");
        QTest::newRow("a new window") << std::function<void(TForm1&)>([](TForm1&) {});
        // The four bounds are typed before the click, so that the command finds them in the grid.
        QTest::newRow("after the scale command") << std::function<void(TForm1&)>([](TForm1& window) {
            window.StringGrid2->SetCells(1, 1, "0");
            window.StringGrid2->SetCells(2, 1, "1");
            window.StringGrid2->SetCells(1, 2, "1");
            window.StringGrid2->SetCells(2, 2, "2");
            window.Button1->click();
        });
        QTest::newRow("texts in hidden cells") << std::function<void(TForm1&)>([](TForm1& window) {
            window.StringGrid1->SetCells(6, 7, "x");
            window.StringGrid1->SetCells(3, 1, "4");
            window.StringGrid2->SetCells(3, 6, "typed");
        });
        QTest::newRow("an opened task of three experts")
            << std::function<void(TForm1&)>([](TForm1& window) { window.Task->Open(THREE_EXPERTS); });
        QTest::newRow("another expert shown") << std::function<void(TForm1&)>([](TForm1& window) {
            window.Task->Open(THREE_EXPERTS);
            window.Task->SetExperts(window.Task->Experts(), 2);
        });
    }
    void readAsTheTables()
    {
        QFETCH(std::function<void(TForm1&)>, step);
        ErrorBoxes boxes;
        step(*form);
        // A failed QVERIFY2 returns from CompareWithTables only, which is enough as long as
        // nothing follows this call.
        CompareWithTables();
    }
};

QTEST_MAIN(TaskCellsTest)
#include "TaskCellsTest.moc"
