#include "support/WindowTest.h"

#include "results/ResultsWindow.h"

#include <QScreen>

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
};

QTEST_MAIN(ResultsPlacementTest)
#include "ResultsPlacementTest.moc"
