/*
 * Drives the calculation command through the real window: a test types the scale and the reference
 * table, clicks Button2 and reads the points left in Chart2 and the error boxes shown. Button1
 * normally has to be clicked first, since it writes the scale middles that the calculation reads.
 * Series 0 of Chart2 stays empty, and series i holds the curve of alternative i. The curves are
 * compared point by point, with SampleCurve or with a serial loop.
 */
#include "support/WindowTest.h"
#include "support/SerialCurve.h"

namespace {

// Importance in row 1, then one row of ratings per alternative.
void TypeReference(TForm1& form, const QList<QStringList>& rows)
{
    // List indices start at 0 and the grid has a header row and column, hence the + 1. Cells
    // without an entry keep their text, so an empty list leaves the table as it was.
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size(); ++col)
            form.StringGrid1->SetCells(col + 1, row + 1, rows[row][col]);
}

QList<int> PointCounts(TForm1& form)
{
    // In series order, so the count at index i belongs to alternative i and the one at index 0 to
    // the unused series.
    QList<int> counts;
    for (int i = 0; i < form.Chart2->SeriesCount(); ++i)
        counts << int(form.Chart2->Series(i).Count());
    return counts;
}

} // namespace

class CalculationCommandTest : public WindowTest {
    Q_OBJECT

private slots:
    void convolvedGradeIsDrawnAsCurveOne()
    {
        ErrorBoxes boxes;
        // The texts are pairs of from and to: grade 1 is 0 to 1, grade 2 is 1 to 2.
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        TypeReference(*form, {{"2", "1"}, {"1", "2"}});
        form->LabeledEdit3->setText("1");
        form->Button2->click();
        QCOMPARE(boxes.Texts(), QStringList());
        // Ratings 1 and 2 weighted by importances 2 and 1 give from 0*1 + 1*0 = 0, middle 0.5*1.5
        // + 1.5*0.5 = 1.5 and to 1*2 + 2*1 = 4. In steps of 0.005 that makes 4 / 0.005 + 1 = 801
        // points.
        QCOMPARE(PointCounts(*form), QList<int>({0, 801, 0, 0, 0, 0, 0}));
        const TLineSeries& curve = *form->Series9;
        QCOMPARE(curve.XValue(0), 0.0);
        QCOMPARE(curve.YValue(0), 0.0);
        // X is a running sum, so rounding errors pile up: after 300 steps it is just short of 1.5,
        // and point 300 still lies on the rising side.
        QVERIFY(curve.XValue(300) < 1.5 && curve.XValue(300) > 1.4999999999999);
        QVERIFY(qFuzzyCompare(curve.XValue(301), 1.505));
        // The same drift leaves the last X a little below 4, which is why its Y is tiny but not
        // zero.
        QVERIFY(qFuzzyCompare(curve.XValue(800), 3.99999999999994));
        QVERIFY(curve.YValue(800) > 0 && curve.YValue(800) < 1e-13);
        QCOMPARE(PointsOf(curve), PointsOf(fuzzy::SampleCurve({0, 1.5, 4}, fuzzy::ResultStep)));
        // The command reads the tables and leaves them as they were.
        QCOMPARE(form->StringGrid1->Cells(1, 2), "1");
        QCOMPARE(form->StringGrid2->Cells(3, 2), "1,5");
    }

    void twoClicksDrawTheSameSixCurves()
    {
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        TypeReference(*form, {{"2", "1"}, {"1", "2"}, {"2", "1"}, {"1", "1"}, {"2", "2"}, {"1", "2"}, {"2", "2"}});
        form->LabeledEdit3->setText("6");
        form->Button2->click();
        QList<Points> first;
        for (int i = 1; i <= 6; ++i)
            first << PointsOf(form->Chart2->Series(i));
        // The second click must replace the points; if it appended them, each curve would come out
        // twice as long as the stored one.
        form->Button2->click();
        for (int i = 1; i <= 6; ++i) {
            // Two empty curves would also compare equal, so the first click must have drawn
            // something.
            QVERIFY(!first[i - 1].empty());
            QCOMPARE(PointsOf(form->Chart2->Series(i)), first[i - 1]);
        }
        QCOMPARE(form->Series8->Count(), TLineSeries::Index(0));
        // Alternatives 1 and 5, and 4 and 6, are rated alike.
        QCOMPARE(PointsOf(*form->Series9), PointsOf(*form->Series7));
        QCOMPARE(PointsOf(*form->Series12), PointsOf(*form->Series13));
    }

    void failuresStopWhereTheyArise_data()
    {
        QTest::addColumn<bool>("scaleCommandFirst");
        QTest::addColumn<QString>("alternatives");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QList<QStringList>>("reference");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("curvesDrawn");
        // Importances followed by six rated alternatives. The row of a seventh stays blank, which
        // is what the last case runs into.
        const QList<QStringList> six = {{"2", "1"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}};
        QTest::newRow("fresh window") << false << "2" << "2" << QList<QStringList>{}
                                      << "'' is not a valid integer value." << 0;
        QTest::newRow("middles not written yet") << false << "1" << "2" << six
                                                 << "'' is not a valid floating point value." << 0;
        QTest::newRow("alternative count not an integer") << true << "x" << "2" << six
                                                          << "'x' is not a valid integer value." << 0;
        QTest::newRow("criteria count not an integer") << true << "1" << "" << six
                                                       << "'' is not a valid integer value." << 0;
        // Without criteria the sums are all 0, and sampling a triangle of no width divides by zero
        // before the first curve is drawn.
        QTest::newRow("no criteria") << true << "2" << "0" << six << "Floating point division by zero." << 0;
        // A grade number is used as a scale row as it stands, so 0 reads the header text "От". A1
        // has been drawn by then, hence one curve.
        QTest::newRow("grade number 0 reads the heads") << true << "2" << "2" << QList<QStringList>{{"2", "1"}, {"1", "2"}, {"0", "1"}}
                                                        << "'От' is not a valid floating point value." << 1;
        QTest::newRow("negative grade number") << true << "2" << "2" << QList<QStringList>{{"2", "1"}, {"1", "2"}, {"-4", "1"}}
                                               << "List index out of bounds (-4)" << 1;
        QTest::newRow("a seventh alternative") << true << "7" << "2" << six
                                               << "'' is not a valid integer value." << 6;
    }
    void failuresStopWhereTheyArise()
    {
        QFETCH(bool, scaleCommandFirst);
        QFETCH(QString, alternatives);
        QFETCH(QString, criteria);
        QFETCH(QList<QStringList>, reference);
        QFETCH(QString, message);
        QFETCH(int, curvesDrawn);
        if (scaleCommandFirst) {
            TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        } else {
            // Typed without the scale command, so the middle column stays blank. The case "middles
            // not written yet" depends on this.
            form->StringGrid2->SetCells(1, 1, "0");
            form->StringGrid2->SetCells(2, 1, "1");
            form->StringGrid2->SetCells(1, 2, "1");
            form->StringGrid2->SetCells(2, 2, "2");
        }
        TypeReference(*form, reference);
        // One old point in each series shows that the command clears all of them, also those it
        // does not get to draw because of the failure.
        for (int i = 0; i < form->Chart2->SeriesCount(); ++i)
            form->Chart2->Series(i).AddXY(9, 9); // left from an earlier click
        form->LabeledEdit3->setText(alternatives);
        form->LabeledEdit4->setText(criteria);
        // Created after the scale command, so that the single box expected below comes from the
        // calculation.
        ErrorBoxes boxes;
        form->Button2->click();
        QCOMPARE(boxes.Texts(), QStringList({message}));
        QCOMPARE(boxes.shown[0].title, "Quorvane");
        QCOMPARE(form->Series8->Count(), TLineSeries::Index(0));
        // Curves before the failing alternative stay drawn, the later ones are empty. Series 0 is
        // checked on its own above.
        for (int i = 1; i < form->Chart2->SeriesCount(); ++i)
            QCOMPARE(form->Chart2->Series(i).Count() > 0, i <= curvesDrawn);
    }

    // A scale on [0, 1000]: the result [0, 250, 1000] of grade [0, 1000]
    // weighted by [0, 1] crosses the binades up to 512 on either side of its
    // peak; its points are those of the serial loop.
    void aWideScaleIsDrawnPointForPoint()
    {
        ErrorBoxes boxes;
        // Grade 1 serves as the rating and grade 2 as the importance; their middles 500 and 0.5
        // multiply to the peak at 250.
        form->StringGrid2->SetCells(1, 1, "0");
        form->StringGrid2->SetCells(2, 1, "1000");
        form->StringGrid2->SetCells(1, 2, "0");
        form->StringGrid2->SetCells(2, 2, "1");
        form->Button1->click();
        TypeReference(*form, {{"2"}, {"1"}});
        form->LabeledEdit3->setText("1");
        form->LabeledEdit4->setText("1");
        form->Button2->click();
        QCOMPARE(boxes.Texts(), QStringList());

        // The grade in Chart1 and the result in Chart2 are sampled with different steps, so each
        // carries its own.
        const struct {
            const TLineSeries* series;
            fuzzy::TGrade grade;
            fuzzy::Extended step;
        } curves[] = {{form->Series2, {0, 500, 1000}, fuzzy::ScaleStep},
                      {form->Series9, {0, 250, 1000}, fuzzy::ResultStep}};
        for (const auto& c : curves) {
            const std::vector<fuzzy::TPoint> expected = SampleSerially(c.grade, c.step).points;
            // The counts must agree first, as the indices picked below are used on both the curve
            // and the expected points.
            QCOMPARE(c.series->Count(), TLineSeries::Index(expected.size()));
            // FallingStart is the index of the first point at or beyond the peak, so the point
            // before it must still lie short of the middle.
            const TLineSeries::Index peak = c.series->Curve().FallingStart();
            QVERIFY(expected[std::size_t(peak - 1)].X < c.grade.Middle && expected[std::size_t(peak)].X >= c.grade.Middle);
            // At 512 = 2^9 the distance between neighbouring doubles doubles, and with it the
            // rounding of each added step. The edge is the first point with X of at least 512, on
            // the falling side of both curves.
            const TLineSeries::Index edge = c.series->Points().LowerBound(512, 0, c.series->Count());
            // Both ends and the pairs around the peak and the edge are compared, the places where
            // the position formula or the rounding changes.
            for (const TLineSeries::Index i : {TLineSeries::Index(0), peak - 1, peak, edge - 1, edge,
                                               TLineSeries::Index(expected.size() - 1)}) {
                // Exact to the last bit, which QCOMPARE of doubles is not.
                QVERIFY2(c.series->XValue(i) == expected[std::size_t(i)].X &&
                             c.series->YValue(i) == expected[std::size_t(i)].Y,
                         qPrintable(QString::number(i)));
            }
        }
    }
};

QTEST_MAIN(CalculationCommandTest)
#include "CalculationCommandTest.moc"
