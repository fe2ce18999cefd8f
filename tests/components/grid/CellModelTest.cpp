#include "components/grid/CellModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

// The table's model under Qt's own checker of the model contract, which
// fails the test on any signal or count that a view would misread.
class CellModelTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheModelContractWhileCellsAndSizesChange()
    {
        CellModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        model.SetShownCols(4);
        model.SetShownRows(7);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.rowCount(), 6);

        model.SetText(1, 0, QStringLiteral("От"));
        model.SetText(0, 2, QStringLiteral("2"));
        model.SetText(1, 1, QStringLiteral("0"));
        model.SetText(9, 40, QStringLiteral("beyond the shown size"));
        QVERIFY(model.setData(model.index(5, 2), QStringLiteral("1.5")));
        QCOMPARE(model.Text(3, 6), QStringLiteral("1.5"));
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("От"));
        QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("2"));

        // Shrinking to the headers alone and growing again keeps the cells.
        model.SetShownRows(0);
        model.SetShownCols(1);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
        model.SetShownCols(11);
        model.SetShownRows(42);
        QCOMPARE(model.data(model.index(39, 8), Qt::DisplayRole).toString(), QStringLiteral("beyond the shown size"));
        model.SetShownRows(3);
        QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), QStringLiteral("0"));
    }
};

QTEST_MAIN(CellModelTest)
#include "CellModelTest.moc"
