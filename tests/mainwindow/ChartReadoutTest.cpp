/*
 * Checks what the two charts report as text: the table copied from a chart, the read-out at a
 * point of a curve and the one at a legend entry. The cases type and draw a small scale, then in
 * part have three alternatives computed on it, and compare the texts with values that can be
 * worked out by hand. The last case checks that a chart left without curves goes back to the axis
 * ranges it had at the start. Pixel positions are taken from the axes after a replot, since they
 * depend on the current layout and ranges.
 */
#include "support/WindowTest.h"

#include <QClipboard>
#include <QMenu>

namespace {

// The convolution example: alternative 1 gives (0, 1,5, 4); alternative 2,
// rated the other way round, (1, 2,5, 5); alternative 3 ties with 1.
void TypeAlternatives(TForm1& form)
{
    // Row 1 holds the importance grades, rows 2 to 4 the ratings. With the grades (0; 0,5; 1) and
    // (1; 1,5; 2), alternative 1 is the sum of importance times rating, bound by bound: (1; 1,5;
    // 2)·(0; 0,5; 1) + (0; 0,5; 1)·(1; 1,5; 2) = (0; 1,5; 4).
    const QList<QStringList> rows = {{"2", "1"}, {"1", "2"}, {"2", "1"}, {"1", "2"}};
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size(); ++col)
            form.StringGrid1->SetCells(col + 1, row + 1, rows[row][col]);
    // Has to come before the click, which reads the count. The criteria count is not typed here:
    // the two columns above rely on it being 2.
    form.LabeledEdit3->setText("3");
    form.Button2->click();
}

} // namespace

class ChartReadoutTest : public WindowTest {
    Q_OBJECT

private slots:
    void scaleDataAreTheDrawnGrades()
    {
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        const QString data = "Оценка\tОт\tСередина\tДо\n1\t0\t0,5\t1\n2\t1\t1,5\t2\n";
        QCOMPARE(CopiedChartData(*form->Chart1), data);
        // What is drawn, not what the table says since.
        form->StringGrid2->SetCells(2, 2, "7");
        QCOMPARE(CopiedChartData(*form->Chart1), data);
        // With no alternative computed, the copied table is its head line alone.
        QCOMPARE(CopiedChartData(*form->Chart2), "Альтернатива\tОт\tСередина\tДо\tЦентр тяжести\tМесто\n");
    }

    // The centroid is the mean of the three bounds: (0 + 1,5 + 4) / 3 = 1,83 for A1 and (1 + 2,5 +
    // 5) / 3 = 2,83 for A2. The largest takes place 1, and equal ones share a place, so A1 and A3
    // are both second.
    void resultDataRankAlternativesByCentroid()
    {
        ErrorBoxes boxes;
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        TypeAlternatives(*form);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(CopiedChartData(*form->Chart2), "Альтернатива\tОт\tСередина\tДо\tЦентр тяжести\tМесто\n"
                                            "A1\t0\t1,5\t4\t1,83333333333333\t2\n"
                                            "A2\t1\t2,5\t5\t2,83333333333333\t1\n"
                                            "A3\t0\t1,5\t4\t1,83333333333333\t2\n");
    }

    void resultCurvesShowTheirTriangle()
    {
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        TypeAlternatives(*form);
        TChart& chart = *form->Chart2;
        chart.replot();
        // Alternative 2's first point, (1, 0), where no other curve passes.
        const QPointF foot(chart.xAxis->coordToPixel(1), chart.yAxis->coordToPixel(0) - 1);
        const QString text = chart.NearestPointText(foot);
        QVERIFY2(text.startsWith("2\nX = 1"), qPrintable(text));
        // Skips the first three lines, the title and the two coordinates; the rest describes the
        // whole triangle.
        QCOMPARE(text.section('\n', 3), "От = 1\nСередина = 2,5\nДо = 5\nЦентр тяжести = 2,83333333333333");

        const auto entryCentre = [&](const TLineSeries& series) {
            return QPointF(chart.legend->itemWithPlottable(series.Graph())->outerRect().center());
        };
        QCOMPARE(chart.LegendEntryText(entryCentre(*form->Series9)),
                 "1\nОт = 0\nСередина = 1,5\nДо = 4\nЦентр тяжести = 1,83333333333333");
        QCOMPARE(chart.LegendEntryText(entryCentre(*form->Series12)), QString()); // "4" is not drawn
        QCOMPARE(form->Chart1->LegendEntryText(entryCentre(*form->Series9)), QString());
        // The scale chart's read-out stays a point.
        form->Chart1->replot();
        const QPointF peak(form->Chart1->xAxis->coordToPixel(0), form->Chart1->yAxis->coordToPixel(0));
        QCOMPARE(form->Chart1->NearestPointText(peak), "X = 0\nμ = 0");
    }

    void emptiedChartsReturnToTheirStartUpAxes()
    {
        ErrorBoxes boxes;
        for (TChart* chart : {form->Chart1, form->Chart2})
            chart->replot();
        const QList<QCPRange> startUp = {form->Chart1->xAxis->range(), form->Chart1->yAxis->range(),
                                         form->Chart2->xAxis->range(), form->Chart2->yAxis->range()};
        const auto ranges = [&] {
            for (TChart* chart : {form->Chart1, form->Chart2})
                chart->replot();
            return QList<QCPRange>{form->Chart1->xAxis->range(), form->Chart1->yAxis->range(),
                                   form->Chart2->xAxis->range(), form->Chart2->yAxis->range()};
        };
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        TypeAlternatives(*form);
        QVERIFY(ranges() != startUp);

        // No grade is drawn and no box is shown: the single text expected below belongs to
        // Button2.
        form->LabeledEdit1->setText("0"); // a count of 0
        form->Button1->click();
        form->StringGrid1->SetCells(1, 2, "x"); // a failure on the first alternative
        form->Button2->click();
        QCOMPARE(boxes.Texts(), QStringList({"'x' is not a valid integer value."}));
        QCOMPARE(ranges(), startUp);

        form->LabeledEdit1->setText("2");
        form->Button1->click();
        // The range set by hand must not outlive the curves either.
        form->Chart1->xAxis->setRange(0.5, 0.6); // zoomed, then emptied by a failing first grade
        form->StringGrid2->SetCells(1, 1, "");
        form->Button1->click();
        QCOMPARE(ranges().first(), startUp.first());
    }
};

QTEST_MAIN(ChartReadoutTest)
#include "ChartReadoutTest.moc"
