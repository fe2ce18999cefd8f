/*
 * Checks what a screen reader is told about the main window: names and roles of the controls, the
 * way down to them from the window, table cells and the texts that describe the charts. The tests
 * ask Qt's accessibility interfaces, as a reader would, and compare the answers with the Russian
 * texts on the form. Chart descriptions follow the drawing, so a test has to let the chart redraw
 * before it reads one.
 */
#include "support/WindowTest.h"

#include <QAccessible>
#include <QToolButton>

namespace {

// Whether a screen reader walking the tree down from the window reaches the
// control: an interface of its own is not enough if no parent lists it.
bool ReachableFrom(QAccessibleInterface* node, const QWidget* control)
{
    // Depth first. Nodes are compared by the object behind the interface, and a child without an
    // interface is passed over instead of ending the search.
    if (node->object() == control)
        return true;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child && ReachableFrom(child, control))
            return true;
    }
    return false;
}

// The cast is needed because Qt's query takes a non-const object; nothing is changed through it.
// The control must have an interface, as the result is used at once.
QString Description(const QWidget* control)
{
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))->text(QAccessible::Description);
}

// The charts are described when they are next drawn, once the command is done.
void ClickAndLetDraw(QPushButton* button)
{
    // The click runs the command before it returns, but the repaint it asks for waits in the event
    // queue, so without processing events the description would still be that of the previous
    // drawing.
    button->click();
    QCoreApplication::processEvents();
}

} // namespace

class AccessibilityTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyControlHasASpokenName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<int>("role");
        QTest::newRow("LabeledEdit1") << "LabeledEdit1" << "Количество оценок важности" << int(QAccessible::EditableText);
        QTest::newRow("LabeledEdit3") << "LabeledEdit3" << "Кол-во альтернатив" << int(QAccessible::EditableText);
        QTest::newRow("LabeledEdit4") << "LabeledEdit4" << "Кол-во критериев" << int(QAccessible::EditableText);
        // A role of -1 leaves the role unchecked. The spoken name is the label of the edit the
        // arrows belong to plus "изменить", and the numbers do not match: UpDown1 goes with
        // LabeledEdit3, UpDown3 with LabeledEdit1.
        QTest::newRow("UpDown1") << "UpDown1" << "Кол-во альтернатив — изменить" << -1;
        QTest::newRow("UpDown2") << "UpDown2" << "Кол-во критериев — изменить" << -1;
        QTest::newRow("UpDown3") << "UpDown3" << "Количество оценок важности — изменить" << -1;
        QTest::newRow("StringGrid1") << "StringGrid1" << "Оценки альтернатив" << int(QAccessible::Table);
        QTest::newRow("StringGrid2") << "StringGrid2" << "Шкала оценок" << int(QAccessible::Table);
        QTest::newRow("Button1") << "Button1" << "График->" << int(QAccessible::Button);
        QTest::newRow("Button2") << "Button2" << "Расчет" << int(QAccessible::Button);
        QTest::newRow("Chart1") << "Chart1" << "Шкала важности" << int(QAccessible::Chart);
        QTest::newRow("Chart2") << "Chart2" << "Полученные данные" << int(QAccessible::Chart);
    }
    void everyControlHasASpokenName()
    {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QFETCH(int, role);
        auto* control = form->findChild<QWidget*>(name);
        // A failed QVERIFY returns from the test, so a misspelt name ends here and the null
        // pointer is not used below.
        QVERIFY(control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible && accessible->isValid());
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
        if (role >= 0)
            QCOMPARE(int(accessible->role()), role);
        QVERIFY(!accessible->state().invisible);
        // Starting from the window proves that the parents list the control, which the direct
        // query above does not show.
        QVERIFY(ReachableFrom(QAccessible::queryAccessibleInterface(form.get()), control));
    }

    void windowIsAnnouncedByItsCaption()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), form->windowTitle());
    }

    void spinArrowsSayWhichWayTheyStep()
    {
        for (TUpDown* upDown : {form->UpDown1, form->UpDown2, form->UpDown3}) {
            QAccessibleInterface* up = QAccessible::queryAccessibleInterface(upDown->UpButton());
            QAccessibleInterface* down = QAccessible::queryAccessibleInterface(upDown->DownButton());
            QCOMPARE(up->text(QAccessible::Name), "Увеличить");
            QCOMPARE(down->text(QAccessible::Name), "Уменьшить");
            // The parent leads a reader from "Увеличить", which is the same on all three pairs, to
            // the control that names the count being changed.
            QCOMPARE(up->parent()->object(), upDown);
        }
    }

    void tableCellsAreSpokenWithTheirText()
    {
        // The grid counts its header row and column, the accessible table does not: grid cell (1,
        // 1) is accessible cell (0, 0).
        form->StringGrid2->SetCells(1, 1, "0,5");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->StringGrid2);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        // The header row and column are the view's headers, not cells.
        QAccessibleInterface* cell = cells->cellAt(0, 0);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), "0,5");
        QCOMPARE(cells->columnDescription(0), "От");
        QCOMPARE(cells->rowDescription(0), "1");
    }

    void chartsDescribeTheirDrawnCurves()
    {
        ErrorBoxes boxes;
        // Draws the still empty charts, so that their descriptions exist before the first command.
        QCoreApplication::processEvents();
        QCOMPARE(Description(form->Chart1), "Кривых нет.");
        QCOMPARE(Description(form->Chart2), "Кривых нет.");

        // Two grades, 0 to 1 and 1 to 2. The middles are not typed: the scale command behind
        // Button1 supplies 0,5 and 1,5.
        form->StringGrid2->SetCells(1, 1, "0");
        form->StringGrid2->SetCells(2, 1, "1");
        form->StringGrid2->SetCells(1, 2, "1");
        form->StringGrid2->SetCells(2, 2, "2");
        ClickAndLetDraw(form->Button1);
        QCOMPARE(Description(form->Chart1), "Кривая 1: треугольник (0; 0,5; 1). Кривая 2: треугольник (1; 1,5; 2).");

        // Only the active curves of the result chart, by their titles.
        const QList<QStringList> reference = {{"2", "1"}, {"1", "2"}, {"2", "2"}};
        for (int row = 0; row < reference.size(); ++row)
            for (int col = 0; col < 2; ++col)
                form->StringGrid1->SetCells(col + 1, row + 1, reference[row][col]);
        // A point in the series that belongs to no alternative must add no entry to the
        // description.
        form->Series8->AddXY(0, 0);
        ClickAndLetDraw(form->Button2);
        QCOMPARE(boxes.Texts(), QStringList());
        // With importances 2 and 1, A1 sums to (0; 1,5; 4) and A2 to (1; 3; 6). The centre is the
        // mean of the three corners, 5,5 / 3 and 10 / 3, and the larger one takes place 1.
        QCOMPARE(Description(form->Chart2), "1: треугольник (0; 1,5; 4), центр тяжести 1,83333333333333, место 2. "
                                            "2: треугольник (1; 3; 6), центр тяжести 3,33333333333333, место 1.");
        // No places while the set is incomplete: A2 fails on its rating.
        form->StringGrid1->SetCells(2, 3, "x");
        ClickAndLetDraw(form->Button2);
        QCOMPARE(boxes.Texts(), QStringList({"'x' is not a valid integer value."}));
        QCOMPARE(Description(form->Chart2), "1: треугольник (0; 1,5; 4), центр тяжести 1,83333333333333.");

        // A command that draws less leaves no curve of before in the description.
        form->LabeledEdit1->setText("1");
        ClickAndLetDraw(form->Button1);
        QCOMPARE(Description(form->Chart1), "Кривая 1: треугольник (0; 0,5; 1).");
    }

    void pointsWithoutATriangleAreCounted_data()
    {
        // The counts cover the Russian plural forms: 1 and 21 take "точка", 2 takes "точки", 5
        // takes "точек". 11 and 112 also take "точек", because numbers ending in 11 to 14 ignore
        // their last digit.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("description");
        QTest::newRow("one") << 1 << "Кривая 0: 1 точка, X от 1 до 1.";
        QTest::newRow("two") << 2 << "Кривая 0: 2 точки, X от 1 до 1,5.";
        QTest::newRow("five") << 5 << "Кривая 0: 5 точек, X от 1 до 3.";
        QTest::newRow("eleven") << 11 << "Кривая 0: 11 точек, X от 1 до 6.";
        QTest::newRow("twenty-one") << 21 << "Кривая 0: 21 точка, X от 1 до 11.";
        QTest::newRow("one hundred twelve") << 112 << "Кривая 0: 112 точек, X от 1 до 56,5.";
    }
    void pointsWithoutATriangleAreCounted()
    {
        QFETCH(int, count);
        QFETCH(QString, description);
        TChart chart(nullptr);
        TLineSeries& series = chart.AddSeries(clBlue, {}, true);
        // Points added one by one at a constant height give the chart no triangle to name, so it
        // falls back to the count and the X range. The last X is 1 + (count - 1) * 0.5, for 112
        // points 56.5.
        for (int i = 0; i < count; ++i)
            series.AddXY(1 + i * 0.5, 0.5);
        // Replotting directly brings the description up to date without an event loop.
        chart.replot();
        QCOMPARE(chart.accessibleDescription(), description);
    }
};

// QTEST_MAIN creates the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
