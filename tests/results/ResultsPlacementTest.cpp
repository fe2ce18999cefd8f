#include "support/WindowTest.h"

#include "results/IndicesView.h"
#include "results/ResultsTable.h"
#include "results/ResultsWindow.h"
#include "results/StabilityView.h"
#include "results/TextLine.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

// Run on a screen of 1280 × 1024 pixels: the results window stands beside
// the main window where there is room, else under it.
class ResultsPlacementTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 1024)); }

    void besideTheMainWindowWhereThereIsRoom_data()
    {
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<QString>("side");
        QTest::newRow("where the window opens") << 26 << "right";
        QTest::newRow("moved to the right edge") << 1280 - 806 << "left";
        QTest::newRow("in the middle") << 240 << "below";
    }
    void besideTheMainWindowWhereThereIsRoom()
    {
        QFETCH(int, mainLeft);
        QFETCH(QString, side);
        form->move(mainLeft, 96);
        QTRY_COMPARE(form->frameGeometry().left(), mainLeft);
        form->OpenResults();
        const QRect main = form->frameGeometry();
        const QRect results = form->Results()->frameGeometry();
        QVERIFY(QApplication::primaryScreen()->availableGeometry().contains(results));
        QVERIFY(!results.intersects(main));
        const QString placed = results.left() > main.right()   ? "right"
                               : results.right() < main.left() ? "left"
                               : results.top() > main.bottom() ? "below"
                                                               : "elsewhere";
        QCOMPARE(placed, side);
        if (side != "below")
            QCOMPARE(results.top(), main.top());
        // Narrowed to the room, it still shows the alternative and its centre.
        QVERIFY(results.width() >= 320);
    }

    // Closed and opened again after the main window moved, it is placed
    // anew beside it, as a first opening there places it; one still open is
    // only raised, where it stands.
    void reopenedBesideTheMovedMainWindow()
    {
        form->OpenResults();
        ResultsWindow& results = *form->Results();
        QVERIFY(results.frameGeometry().left() > form->frameGeometry().right());
        results.close();
        const int moved = 1280 - 806;
        form->move(moved, 96);
        QTRY_COMPARE(form->frameGeometry().left(), moved);
        form->ResultsCommand->trigger();
        QVERIFY(results.isVisible());
        const QRect main = form->frameGeometry();
        const QRect reopened = results.frameGeometry();
        QVERIFY2(reopened.right() < main.left(),
                 qPrintable(QStringLiteral("%1 %2").arg(reopened.left()).arg(main.left())));
        QCOMPARE(reopened.top(), main.top());

        const std::unique_ptr<TForm1> fresh = OpenForm();
        fresh->move(moved, 96);
        QTRY_COMPARE(fresh->frameGeometry().left(), moved);
        fresh->OpenResults();
        QCOMPARE(reopened, fresh->Results()->frameGeometry());

        results.move(results.pos() + QPoint(40, 30));
        QTRY_COMPARE(results.frameGeometry().topLeft(), reopened.topLeft() + QPoint(40, 30));
        form->ResultsCommand->trigger();
        QCOMPARE(results.frameGeometry().topLeft(), reopened.topLeft() + QPoint(40, 30));
    }

    // At its first size beside the main window the indices table is wider
    // than the page: the table scrolls sideways, and the line under it
    // wraps within what the page shows, read whole.
    void theIndicesLineWrapsWhereTheTableScrolls()
    {
        ErrorBoxes boxes;
        // The centre and the signed distance name A2, the other two A1.
        TypeScaleAndDraw(*form, {"0,5", "1,5", "4", "6", "0", "8,6"});
        const QStringList reference = {"1", "2", "3"};
        for (int row = 1; row <= 3; ++row)
            form->StringGrid1->SetCells(1, row, reference[row - 1]);
        form->LabeledEdit4->setText("1");
        form->Button2->click();
        form->OpenResults();
        ResultsWindow& results = *form->Results();
        auto* page = qobject_cast<QScrollArea*>(results.Tabs()->widget(3));
        QVERIFY(page);
        results.Tabs()->setCurrentWidget(page);
        const TextLine& line = *results.Indices()->Agreement;
        QTRY_VERIFY(line.isVisible());
        QVERIFY(line.text().startsWith("Индексы расходятся: "));
        QCoreApplication::processEvents();
        QCOMPARE(boxes.Texts(), QStringList());

        QWidget& shown = *page->viewport();
        const QRect at(line.mapTo(&shown, QPoint(0, 0)), line.size());
        QVERIFY2(at.left() >= 0 && at.right() < shown.width(),
                 qPrintable(QStringLiteral("%1 … %2 of %3").arg(at.left()).arg(at.right()).arg(shown.width())));
        QVERIFY(line.height() >= line.heightForWidth(line.width()));
        QVERIFY(line.height() >= 2 * line.fontMetrics().height());
        QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
        // The table alone scrolls, its scroll bar under its last row.
        const QTableWidget& table = *results.Indices()->Table;
        auto* strip = results.Indices()->findChild<QScrollArea*>();
        QVERIFY(strip);
        QVERIFY2(table.width() > strip->viewport()->width(),
                 qPrintable(QStringLiteral("%1 %2").arg(table.width()).arg(strip->viewport()->width())));
        QVERIFY(strip->horizontalScrollBar()->isVisible());
        QVERIFY(strip->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(strip->viewport()->height(), table.height());
    }

    // A rating no line has room for, typed or pasted: each line wraps within
    // the screen, and once the cell is mended no page, shown or hidden,
    // keeps the window wide.
    void aLongErrorKeepsTheWindowWithinTheScreen_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::newRow("400 digits") << QString(400, u'7');
        QTest::newRow("a million letters") << QString(1000000, u'a');
    }
    void aLongErrorKeepsTheWindowWithinTheScreen()
    {
        QFETCH(QString, rating);
        ErrorBoxes boxes;
        const int screen = QApplication::primaryScreen()->availableGeometry().width();
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        const auto calculate = [&](const QString& cell) {
            for (int criterion = 1; criterion <= 2; ++criterion)
                form->StringGrid1->SetCells(criterion, 1, "1");
            form->StringGrid1->SetCells(1, 2, cell);
            form->StringGrid1->SetCells(2, 2, "2");
            form->LabeledEdit3->setText("1");
            form->Button2->click();
        };
        calculate(rating);
        form->OpenResults();
        ResultsWindow& results = *form->Results();
        // The message quotes the cell's start.
        QTRY_VERIFY(results.ContributionsLine()->text().contains(rating.left(300)));
        for (QWidget* page : {results.Tabs()->widget(1), results.Tabs()->widget(2)}) {
            results.Tabs()->setCurrentWidget(page);
            QCoreApplication::processEvents();
            QVERIFY2(results.frameGeometry().width() <= screen, qPrintable(QString::number(results.width())));
            QVERIFY(results.minimumSizeHint().width() < screen / 2);
        }
        // Copied and read as the message stands, with no break characters.
        const QString line = results.ContributionsLine()->text();
        QVERIFY(!line.contains(QChar(0x200B)));
        QCOMPARE(results.ContributionsLine()->accessibleName(), line);
        QCOMPARE(results.Table()->Line()->text(), results.Stability()->Line->text());

        calculate("1");
        QTRY_VERIFY(results.ContributionsLine()->isHidden());
        QVERIFY(results.minimumSizeHint().width() < screen / 2);
    }
};

QTEST_MAIN(ResultsPlacementTest)
#include "ResultsPlacementTest.moc"
