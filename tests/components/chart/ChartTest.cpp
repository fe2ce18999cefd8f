/*
 * Checks a chart together with its line series: access by index, the legend, the automatic axes
 * and the text shown for the point under the mouse. The tests add series to a chart, replot where
 * the layout or the axes must catch up, and then read the QCustomPlot parts beneath. Places on the
 * plot are worked out from axis coordinates, so they hold for whatever layout results.
 */
#include "components/chart/TChart.h"
#include "components/chart/TLineSeries.h"
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"

#include <QTest>

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void seriesOutsideTheListFail_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        QTest::newRow("one past the last") << 3;
    }
    void seriesOutsideTheListFail()
    {
        QFETCH(int, index);
        TChart chart(nullptr);
        for (int i = 0; i < 3; ++i)
            chart.AddSeries(clBlue, {}, true);
        // With three series the last index is 2; both ways of reaching it must give the very same
        // object.
        QCOMPARE(&chart.Series(2), &chart.Series(chart.SeriesCount() - 1));
        try {
            chart.Series(index);
            QFAIL("no EListError");
        } catch (const fuzzy::EListError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QString("List index out of bounds (%1)").arg(index));
        }
    }

    void legendListsActiveCurvesBesideThePlot()
    {
        TChart chart(nullptr);
        chart.resize(393, 188);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.SetLegendVisible(true);
        chart.AddSeries(clGreen, "hidden", false);
        chart.AddSeries(clYellow, "1", true);
        // The colour holds red in its lowest byte: 33023 is 0x0080FF, so red 255, green 128 and
        // blue 0, as compared below.
        chart.AddSeries(33023, "2", true);
        chart.replot();
        QCOMPARE(chart.legend->itemCount(), 2);
        auto* first = qobject_cast<QCPPlottableLegendItem*>(chart.legend->item(0));
        QVERIFY(first);
        QCOMPARE(first->plottable()->name(), "1");
        QCOMPARE(first->plottable()->pen().color(), QColor(255, 255, 0));
        QCOMPARE(chart.Series(2).Graph()->pen().color(), QColor(255, 128, 0));
        QVERIFY(!chart.Series(0).Graph()->visible());
        // The rectangles are settled by the replot above; read earlier they would be out of date.
        const QRect legend = chart.legend->outerRect();
        const QRect plot = chart.axisRect()->outerRect();
        QVERIFY(legend.left() >= plot.right());
        QVERIFY(legend.right() < chart.width());
    }

    void axesFollowThePointsUntilTheUserMovesThem()
    {
        TChart chart(nullptr);
        TLineSeries& series = chart.AddSeries(clBlue, {}, true);
        TLineSeries& other = chart.AddSeries(clRed, {}, true);
        series.AddXY(1, 0);
        series.AddXY(2, 1);
        other.AddXY(0.5, 0.25);
        chart.replot();
        // The range spans both series: 0.5 comes from the second, 2 from the first.
        QCOMPARE(chart.xAxis->range(), QCPRange(0.5, 2));
        QCOMPARE(chart.yAxis->range(), QCPRange(0, 1));

        chart.xAxis->setRange(10, 20); // as a wheel or a drag does
        QVERIFY(!chart.AutomaticRange());
        series.AddXY(3, 1);
        chart.replot();
        QCOMPARE(chart.xAxis->range(), QCPRange(10, 20));

        // A double click gives the axes back to the chart, which now takes in the point at 3 added
        // meanwhile.
        QTest::mouseDClick(&chart, Qt::LeftButton, {}, chart.axisRect()->center());
        QCOMPARE(chart.xAxis->range(), QCPRange(0.5, 3));
    }

    void hoverNamesTheNearestPointInTheCurrentSeparator()
    {
        fuzzy::SetDecimalSeparator(",");
        TChart chart(nullptr);
        chart.resize(393, 188);
        TLineSeries& series = chart.AddSeries(clBlue, "2", true);
        for (int i = 0; i <= 10; ++i)
            series.AddXY(i * 0.5, i % 2 ? 1 : 0.25);
        chart.replot();
        // The point at 1.5 has index 3, an odd one, so its Y is 1. The mouse is 3 pixels right of
        // it and 2 above.
        const QPointF near(chart.xAxis->coordToPixel(1.5) + 3, chart.yAxis->coordToPixel(1) - 2);
        QCOMPARE(chart.NearestPointText(near), QString("2\nX = 1,5\nμ = 1"));
        // The line passes 1.75 at 0.625, so this spot is almost on it but lies midway between two
        // points, and gets no text.
        const QPointF far(chart.xAxis->coordToPixel(1.75), chart.yAxis->coordToPixel(0.6));
        QCOMPARE(chart.NearestPointText(far), QString());
    }
};

QTEST_MAIN(ChartTest)
#include "ChartTest.moc"
