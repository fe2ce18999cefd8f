/*
 * Runs the scale command, Button1, on a real window. A test types From and To texts into
 * StringGrid2, sets the count in LabeledEdit1 where it is not to stay at its starting 2, clicks,
 * and reads back column 3, the six series of Chart1 and the error boxes. Expected curves are
 * sampled by fuzzy::SampleCurve with ScaleStep, so a test states just the three corners it
 * expects. Cells are compared as text with a decimal comma, curves as doubles.
 */
#include "support/WindowTest.h"

#include <QScrollBar>

using Grades = QList<QStringList>; // From and To of grades 1, 2, ...

namespace {

// Row 0 and column 0 hold the heads, so grade k goes into row k. Rows past the list keep their
// text, and rows the table does not show are written all the same.
void TypeGrades(TForm1& form, const Grades& grades)
{
    for (int k = 1; k <= grades.size(); ++k) {
        form.StringGrid2->SetCells(1, k, grades[k - 1][0]);
        form.StringGrid2->SetCells(2, k, grades[k - 1][1]);
    }
}

// Returns the texts as they stand in the cells, so a comparison also covers rounding and the
// decimal comma.
QStringList Middles(TForm1& form, int count)
{
    QStringList middles;
    for (int k = 1; k <= count; ++k)
        middles << form.StringGrid2->Cells(3, k);
    return middles;
}

// Entry k counts the points of grade k. Entry 0 belongs to Series1, which the command empties and
// leaves empty.
QList<int> PointCounts(TForm1& form)
{
    QList<int> counts;
    for (int i = 0; i < 6; ++i)
        counts << int(form.Chart1->Series(i).Count());
    return counts;
}

// The caller spells out the peak, so that a wrong half sum in the window cannot be repeated here.
Points Curve(double from, double middle, double to)
{
    return PointsOf(fuzzy::SampleCurve({from, middle, to}, fuzzy::ScaleStep));
}

} // namespace

class ScaleCommandTest : public WindowTest {
    Q_OBJECT

private slots:
    void twoGradesGetMiddlesAndCurves()
    {
        ErrorBoxes boxes;
        TypeGrades(*form, {{"0", "1"}, {"1", "2"}});
        form->Button1->click();
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(form->StringGrid2->ColCount(), 4);
        QCOMPARE(form->StringGrid2->Cells(3, 0), "Середина");
        QCOMPARE(Middles(*form, 2), QStringList({"0,5", "1,5"}));
        // From 0 to 1 there are 100 points, the last of them at 0.99, so To itself is not among
        // them.
        QCOMPARE(PointCounts(*form), QList<int>({0, 100, 100, 0, 0, 0}));
        QCOMPARE(PointsOf(*form->Series2), Curve(0, 0.5, 1));
        QCOMPARE(PointsOf(*form->Series3), Curve(1, 1.5, 2));
        QCOMPARE(form->Series2->XValue(0), 0.0);
        QCOMPARE(form->Series2->XValue(99), 0.99);
        QCOMPARE(form->Series3->XValue(0), 1.0);
        QCOMPARE(form->Series3->XValue(99), 1.99);
        // The fourth column does not fit; the table scrolls, widths stay.
        QCOMPARE(form->StringGrid2->ColWidth(3), 64);
        QTRY_VERIFY(form->StringGrid2->horizontalScrollBar()->maximum() > 0);
    }

    // Chart1 has series 0 to 5 and grade k draws into series k, so grade 6 finds none. Its middle,
    // (5 + 6) / 2 = 5.5, is still written and no box appears.
    void sixthGradeGetsAMiddleButNoCurve()
    {
        ErrorBoxes boxes;
        form->LabeledEdit1->setText("6");
        TypeGrades(*form, {{"0", "1"}, {"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "5"}, {"5", "6"}});
        form->Button1->click();
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Middles(*form, 6), QStringList({"0,5", "1,5", "2,5", "3,5", "4,5", "5,5"}));
        QCOMPARE(form->Series1->Count(), TLineSeries::Index(0));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(PointsOf(form->Chart1->Series(k)), Curve(k - 1, k - 0.5, k));
    }

    // As doubles, (0.01 + 0.05) / 2 is 0.030000000000000002, while the cell shows 0,03. The curve
    // has to peak at the double and not at the number read back from the cell.
    void peakIsTheHalfSumOfTheDoubles()
    {
        TypeGrades(*form, {{"0,01", "0,05"}, {"1", "2"}});
        form->Button1->click();
        QCOMPARE(form->StringGrid2->Cells(3, 1), "0,03");
        QCOMPARE(PointsOf(*form->Series2), Curve(0.01, 0.030000000000000002, 0.05));
        QCOMPARE(form->Series2->Count(), TLineSeries::Index(4));
        // The third point lies at 0.03, a hair before the peak, so its value stays just under 1. A
        // peak taken from the cell's text would give exactly 1.
        QVERIFY(form->Series2->YValue(2) < 1);
    }

    void aSecondClickRedrawsFromScratch()
    {
        TypeGrades(*form, {{"0", "1"}, {"1", "2"}});
        form->Button1->click();
        form->StringGrid2->SetCells(2, 1, "2");
        // The middle is output: the click overwrites this text with 1,5 and does not stumble over
        // it.
        form->StringGrid2->SetCells(3, 2, "typed by hand");
        form->Button1->click();
        QCOMPARE(Middles(*form, 2), QStringList({"1", "1,5"}));
        // The whole point list is compared, so points left from the first click would show as
        // extra ones.
        QCOMPARE(PointsOf(*form->Series2), Curve(0, 1, 2));
        QCOMPARE(PointsOf(*form->Series3), Curve(1, 1.5, 2));
    }

    void aCountOfZeroOnlyEmptiesAndAddsTheColumn()
    {
        ErrorBoxes boxes;
        TypeGrades(*form, {{"0", "1"}, {"1", "2"}});
        form->Button1->click();
        form->LabeledEdit1->setText("0");
        form->Button1->click();
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(PointCounts(*form), QList<int>({0, 0, 0, 0, 0, 0}));
        // With no grades to go through, the middles of the earlier click stay in their cells.
        QCOMPARE(Middles(*form, 2), QStringList({"0,5", "1,5"}));
        QCOMPARE(form->StringGrid2->ColCount(), 4);
    }

    // The columns `middles` and `points` tell how far the command got: an empty middle means it
    // stopped before writing that row, and a count of 0 means that curve got no points.
    void failuresStopWhereTheyArise_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<Grades>("grades");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("middles");
        QTest::addColumn<QList<int>>("points");
        // The series are emptied and the column is added before the count is read, so even this
        // failure leaves no old curves.
        QTest::newRow("count not an integer") << "2,0" << Grades{{"0", "1"}, {"1", "2"}}
                                              << "'2,0' is not a valid integer value." << QStringList{"", ""}
                                              << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("empty To") << "2" << Grades{{"0", "1"}, {"1", ""}}
                                  << "'' is not a valid floating point value." << QStringList{"0,5", ""}
                                  << QList<int>{0, 100, 0, 0, 0, 0};
        QTest::newRow("malformed From") << "2" << Grades{{"0", "1"}, {"1.5", "2"}}
                                        << "'1.5' is not a valid floating point value." << QStringList{"0,5", ""}
                                        << QList<int>{0, 100, 0, 0, 0, 0};
        // The middle (2 + 2) / 2 = 2 is written before the curve is sampled, so it stays although
        // the curve fails.
        QTest::newRow("equal bounds") << "2" << Grades{{"0", "1"}, {"2", "2"}}
                                      << "Floating point division by zero." << QStringList{"0,5", "2"}
                                      << QList<int>{0, 100, 0, 0, 0, 0};
        // The bounds are neighbouring doubles, so half their sum has to round to one of them. One
        // point gets in before the side without width fails.
        QTest::newRow("adjacent bounds, peak on To") << "1" << Grades{{"0,3", "0,30000000000000004"}}
                                                     << "Floating point division by zero." << QStringList{"0,3"}
                                                     << QList<int>{0, 1, 0, 0, 0, 0};
        // 1E400 is past the largest double, about 1.8E308. Its middle is still written as text
        // before the curve overflows.
        QTest::newRow("bound beyond doubles") << "2" << Grades{{"0", "1"}, {"1E400", "1E400"}}
                                              << "Floating point overflow." << QStringList{"0,5", "1E400"}
                                              << QList<int>{0, 100, 0, 0, 0, 0};
        // Near 1E15 neighbouring doubles are 0.125 apart, so adding a small step gives the same X
        // again. The first point is already in the series by then.
        QTest::newRow("X stops advancing") << "2" << Grades{{"0", "1"}, {"1E15", "1000000000001000"}}
                                           << "Too many points for one curve: X stops advancing at 1E15."
                                           << QStringList{"0,5", "1,0000000000005E15"} << QList<int>{0, 100, 1, 0, 0, 0};
        QTest::newRow("count beyond the rows filled") << "3" << Grades{{"0", "1"}, {"1", "2"}}
                                                      << "'' is not a valid floating point value."
                                                      << QStringList{"0,5", "1,5", ""}
                                                      << QList<int>{0, 100, 100, 0, 0, 0};
    }
    void failuresStopWhereTheyArise()
    {
        QFETCH(QString, count);
        QFETCH(Grades, grades);
        QFETCH(QString, message);
        QFETCH(QStringList, middles);
        QFETCH(QList<int>, points);
        ErrorBoxes boxes;
        for (int i = 0; i < 6; ++i)
            form->Chart1->Series(i).AddXY(7, 7); // left from an earlier click
        form->LabeledEdit1->setText(count);
        TypeGrades(*form, grades);
        form->Button1->click();
        QCOMPARE(boxes.Texts(), QStringList({message}));
        QCOMPARE(boxes.shown[0].title, "Quorvane");
        QCOMPARE(form->StringGrid2->Cells(3, 0), "Середина");
        // The row's list decides how many middles are looked at, so a row of one grade checks one
        // cell.
        QCOMPARE(Middles(*form, int(middles.size())), middles);
        QCOMPARE(PointCounts(*form), points);
        // Just the row of adjacent bounds expects a single point, and this pins down which one:
        // From, at height 0.
        if (points[1] == 1)
            QCOMPARE(PointsOf(*form->Series2), Points({{0.3, 0}}));
        // The window stays usable: the next click works on mended input.
        form->LabeledEdit1->setText("3");
        TypeGrades(*form, {{"0", "1"}, {"1", "2"}, {"2", "3"}});
        form->Button1->click();
        // Still the one box of the failure, so the second click raised none.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(PointsOf(*form->Series4), Curve(2, 2.5, 3));
    }
};

QTEST_MAIN(ScaleCommandTest)
#include "ScaleCommandTest.moc"
