/*
 * Steps the three spins by mouse and by arrow key and checks that a step moves the count, rewrites
 * the spin's edit and resizes a table. UpDown3 sets the rows of StringGrid2, UpDown1 the rows of
 * StringGrid1 and UpDown2 its columns. Counts start at 2 and steps keep them within 2 to 6. Typing
 * into an edit resizes nothing until the next step, which starts from the typed number.
 */
#include "support/WindowTest.h"

#include <QToolButton>

namespace {

enum class Via { UpArrow, DownArrow, UpKey, DownKey };

// The arrows are buttons of the spin, but the keys go to its associated edit, where a user's focus
// would be.
void Step(TUpDown* upDown, Via via)
{
    switch (via) {
    case Via::UpArrow:
        QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
        break;
    case Via::DownArrow:
        QTest::mouseClick(upDown->DownButton(), Qt::LeftButton);
        break;
    case Via::UpKey:
        QTest::keyClick(upDown->Associate(), Qt::Key_Up);
        break;
    case Via::DownKey:
        QTest::keyClick(upDown->Associate(), Qt::Key_Down);
        break;
    }
}

} // namespace

// Stands outside the anonymous namespace because the macro specialises a Qt template, and lets a
// data column hold a Via.
Q_DECLARE_METATYPE(Via)

class SpinTest : public WindowTest {
    Q_OBJECT

private slots:
    // A count of n gives n + 1 scale rows and n + 1 reference columns, one being the head, but n +
    // 2 reference rows, as the row of importances comes on top. Three alternatives thus need 5
    // rows.
    void eachStepWritesTheEditAndResizesItsTable_data()
    {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QList<Via>>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("sizes"); // scale rows, reference columns, reference rows
        const auto up = Via::UpArrow;
        const auto down = Via::DownArrow;
        QTest::newRow("grades up") << "UpDown3" << QList<Via>{up} << "3" << QList<int>{4, 3, 4};
        QTest::newRow("grades up by key") << "UpDown3" << QList<Via>{Via::UpKey, Via::UpKey} << "4"
                                          << QList<int>{5, 3, 4};
        QTest::newRow("alternatives up and down") << "UpDown1" << QList<Via>{up, up, down} << "3"
                                                  << QList<int>{3, 3, 5};
        QTest::newRow("criteria to the top") << "UpDown2" << QList<Via>(4, up) << "6" << QList<int>{3, 7, 4};
        QTest::newRow("criteria down by key") << "UpDown2" << QList<Via>{up, Via::DownKey} << "2"
                                              << QList<int>{3, 3, 4};
        // Four steps lead from 2 to 6 and the other three change nothing.
        QTest::newRow("no wrap above 6") << "UpDown1" << QList<Via>(7, up) << "6" << QList<int>{3, 3, 8};
        QTest::newRow("no wrap below 2") << "UpDown3" << QList<Via>{down, Via::DownKey} << "2"
                                         << QList<int>{3, 3, 4};
    }
    void eachStepWritesTheEditAndResizesItsTable()
    {
        QFETCH(QString, spin);
        QFETCH(QList<Via>, steps);
        QFETCH(QString, text);
        QFETCH(QList<int>, sizes);
        // Data rows are built before init() runs for them, so they name the spin and it is looked
        // up here in the row's own window.
        auto* upDown = form->findChild<TUpDown*>(spin);
        for (Via via : steps)
            Step(upDown, via);
        QCOMPARE(upDown->Associate()->text(), text);
        QCOMPARE(upDown->Position(), text.toInt());
        QCOMPARE(QList<int>({form->StringGrid2->RowCount(), form->StringGrid1->ColCount(), form->StringGrid1->RowCount()}),
                 sizes);
    }

    void aStepAtALimitRunsNoHandler_data()
    {
        QTest::addColumn<Via>("via");
        QTest::addColumn<int>("position");
        QTest::newRow("down at 2") << Via::DownArrow << 2;
        QTest::newRow("Down key at 2") << Via::DownKey << 2;
        QTest::newRow("up at 6") << Via::UpArrow << 6;
        QTest::newRow("Up key at 6") << Via::UpKey << 6;
    }
    // The test puts the table at a size that no count in range gives and looks whether a step at
    // the limit disturbs it: 3 rows, where a count of 2 would give 4 and one of 6 would give 8.
    void aStepAtALimitRunsNoHandler()
    {
        QFETCH(Via, via);
        QFETCH(int, position);
        while (form->UpDown1->Position() < position)
            Step(form->UpDown1, Via::UpArrow);
        // A handler run would bring the table back to the edit's count.
        form->StringGrid1->SetRowCount(3);
        Step(form->UpDown1, via);
        QCOMPARE(form->StringGrid1->RowCount(), 3);
        QCOMPARE(form->LabeledEdit3->text(), QString::number(position));
    }

    void aTypedCountIsSteppedFromButResizesNothing()
    {
        form->LabeledEdit1->setText("5");
        QCOMPARE(form->StringGrid2->RowCount(), 3);
        // The step reads the typed 5 and not the spin's own 2, so it arrives at 6 and 7 rows.
        Step(form->UpDown3, Via::UpArrow);
        QCOMPARE(form->LabeledEdit1->text(), "6");
        QCOMPARE(form->StringGrid2->RowCount(), 7);
        form->LabeledEdit1->setText("not a number");
        // Text that is no number leaves the spin at its last position, so 6 - 1 = 5 is written
        // over it.
        Step(form->UpDown3, Via::DownArrow);
        QCOMPARE(form->LabeledEdit1->text(), "5");
        QCOMPARE(form->StringGrid2->RowCount(), 6);
    }

    void shownRowsBringTheirHeadsAndHiddenOnesKeepTheirText()
    {
        for (int i = 0; i < 4; ++i)
            Step(form->UpDown3, Via::UpArrow);
        QStringList grades;
        // The model counts without the heads: its row 0 is the table's row 1, and the heads come
        // from headerData().
        for (int row = 0; row < form->StringGrid2->model()->rowCount(); ++row)
            grades << form->StringGrid2->model()->headerData(row, Qt::Vertical).toString();
        QCOMPARE(grades, QStringList({"1", "2", "3", "4", "5", "6"}));

        Step(form->UpDown1, Via::UpArrow);
        // Row 0 of the model holds the importances, so the third alternative is at row 3.
        QCOMPARE(form->StringGrid1->model()->headerData(3, Qt::Vertical).toString(), "A3");
        // Table cell (1, 4) is the model's (3, 0), in the row that the step down hides and the
        // next step up shows again.
        form->StringGrid1->SetCells(1, 4, "2");
        Step(form->UpDown1, Via::DownArrow);
        QCOMPARE(form->StringGrid1->RowCount(), 4);
        Step(form->UpDown1, Via::UpArrow);
        QCOMPARE(form->StringGrid1->model()->index(3, 0).data().toString(), "2");

        for (int i = 0; i < 4; ++i)
            Step(form->UpDown2, Via::UpArrow);
        QStringList criteria;
        for (int col = 0; col < form->StringGrid1->model()->columnCount(); ++col)
            criteria << form->StringGrid1->model()->headerData(col, Qt::Horizontal).toString();
        QCOMPARE(criteria, QStringList({"C1", "C2", "C3", "C4", "C5", "C6"}));
    }
};

QTEST_MAIN(SpinTest)
#include "SpinTest.moc"
