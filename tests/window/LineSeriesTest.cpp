/*
 * Checks how a line series stores its points and how it thins them out for drawing. Points go in
 * through AddXY, which keeps them ordered by X; PointStore is also tested directly, across the
 * edges of its blocks. The chart's graph gets its reduced points only when it is painted, so the
 * drawing tests have to show or render the chart before they look at the graph's data. The last
 * test renders the reduced curve and the complete one and compares the pixels.
 */
#include "components/PointStore.h"
#include "components/TChart.h"
#include "components/TLineSeries.h"
#include "fuzzy/Errors.h"

#include <QTest>

#include <cmath>
#include <random>

using Points = QList<QPointF>;
Q_DECLARE_METATYPE(Points)

namespace {

Points PointsOf(const TLineSeries& series)
{
    Points points;
    for (int i = 0; i < series.Count(); ++i)
        points.append({series.XValue(i), series.YValue(i)});
    return points;
}

// A noisy curve with spikes: the reduction must keep every extreme.
void FillNoisy(TLineSeries& series, int count)
{
    // The fixed seed gives the same curve on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-0.3, 0.3);
    for (int i = 0; i < count; ++i) {
        // A spike is a single point, at 0, 9973, 19946 and so on, so a reduction that skips points
        // would lose it.
        const double spike = i % 9973 == 0 ? 3.0 : 0.0;
        series.AddXY(i * 0.001, std::sin(i * 0.0004) + noise(random) + spike);
    }
}

QImage Render(TChart& chart)
{
    return chart.toPixmap(chart.width(), chart.height()).toImage();
}

} // namespace

class LineSeriesTest : public QObject {
    Q_OBJECT

private slots:
    void addXYKeepsAscendingXAfterEqualX_data()
    {
        QTest::addColumn<Points>("added");
        QTest::addColumn<Points>("stored");
        QTest::newRow("ascending") << Points{{0, 1}, {1, 2}, {2, 3}} << Points{{0, 1}, {1, 2}, {2, 3}};
        QTest::newRow("equal X in order of adding")
            << Points{{1, 1}, {1, 2}, {1, 3}} << Points{{1, 1}, {1, 2}, {1, 3}};
        // 2 goes between 1 and 3, then 0 before them all: the order of X wins over the order of
        // adding.
        QTest::newRow("lower X goes before")
            << Points{{1, 1}, {3, 3}, {2, 2}, {0, 0}} << Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
        QTest::newRow("after the equal ones")
            << Points{{1, 1}, {2, 2}, {1, 5}} << Points{{1, 1}, {1, 5}, {2, 2}};
    }
    void addXYKeepsAscendingXAfterEqualX()
    {
        QFETCH(Points, added);
        QFETCH(Points, stored);
        TChart chart(nullptr);
        TLineSeries& series = chart.AddSeries(clBlue, "1", true);
        for (const QPointF& point : added)
            series.AddXY(point.x(), point.y());
        QCOMPARE(PointsOf(series), stored);
    }

    void everyPointIsKeptExactlyAcrossBlocks()
    {
        PointStore store;
        // Two full blocks and a third partly filled, so reads and inserts cross two block edges.
        const std::size_t count = 2 * PointStore::BlockPoints + 300;
        std::vector<fuzzy::TPoint> expected;
        for (std::size_t i = 0; i < count; ++i) {
            // The next double above i / 3 differs in the last bit, so a store that rounds its
            // values fails.
            const double y = std::nextafter(double(i) / 3, 1e9);
            store.Append(double(i), y);
            expected.push_back({double(i), y});
        }
        // Inserts at a block edge and in the first run move everything after.
        for (const std::size_t at : {PointStore::BlockPoints, std::size_t(5)}) {
            const double x = expected[at].X;
            // X values are one apart, so x - 0.5 falls just before the point at index at, and
            // UpperBound has to find that index.
            store.Insert(store.UpperBound(x - 0.5), x - 0.5, -1);
            expected.insert(expected.begin() + std::ptrdiff_t(at), {x - 0.5, -1});
        }
        QCOMPARE(store.Size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Compared with != because QCOMPARE allows doubles a small difference.
            if (store[i].X != expected[i].X || store[i].Y != expected[i].Y)
                QFAIL(qPrintable(QString("point %1 differs").arg(i)));
        }
        // The result is a pair of indexes. Two points hold -1, so the check is on the value and
        // not on which of them is found; the largest Y is the last, as Y grows with the index.
        const auto [min, max] = store.MinMaxY(1, store.Size());
        QCOMPARE(store[min].Y, -1.0);
        QCOMPARE(store[max].Y, expected.back().Y);
        store.Clear();
        QCOMPARE(store.Size(), std::size_t(0));
    }

    void readingOutsideTheCurveFails()
    {
        TChart chart(nullptr);
        TLineSeries& series = chart.AddSeries(clBlue, "1", true);
        series.AddXY(1, 2);
        QCOMPARE(series.XValue(0), 1.0);
        QVERIFY_THROWS_EXCEPTION(fuzzy::EListError, series.XValue(1));
        QVERIFY_THROWS_EXCEPTION(fuzzy::EListError, series.YValue(-1));
        // After Clear even index 0, valid a moment ago, must fail.
        series.Clear();
        QCOMPARE(series.Count(), 0);
        QVERIFY_THROWS_EXCEPTION(fuzzy::EListError, series.XValue(0));
    }

    void drawnPointsAreReducedOnlyWhenPainted()
    {
        TChart chart(nullptr);
        chart.resize(393, 188);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        TLineSeries& series = chart.AddSeries(clBlue, "1", true);
        FillNoisy(series, 300000);
        // Adding points does not fill the graph; the next line runs the event loop until a paint
        // has done so.
        QCOMPARE(series.Graph()->data()->size(), 0);
        QTRY_VERIFY(series.Graph()->data()->size() > 0);
        // The limit follows the width in pixels and not the number of points: even at the widget's
        // full 393 pixels it would be 1574, against 300000 added.
        QVERIFY(series.Graph()->data()->size() <= 4 * chart.axisRect()->width() + 2);
        QCOMPARE(chart.xAxis->range().lower, 0.0);
        QCOMPARE(chart.xAxis->range().upper, series.XValue(series.Count() - 1));
    }

    void reducedCurveLightsTheSamePixels_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("whole curve") << 0.0 << 200.0;
        QTest::newRow("zoomed in") << 63.2 << 71.9;
        // About 900 points over fewer than 393 columns, so there is little to reduce.
        QTest::newRow("a few points per column") << 100.0 << 100.9;
        // The curve starts at 0, so the left part of the range has no points.
        QTest::newRow("curve ends inside") << -40.0 << 150.0;
    }
    void reducedCurveLightsTheSamePixels()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        TChart chart(nullptr);
        chart.resize(393, 188);
        TLineSeries& series = chart.AddSeries(clBlue, "1", true);
        FillNoisy(series, 200000);
        chart.xAxis->setRange(lower, upper);
        // The curve stays within -1.3 and 4.3, so no spike is cut off at the edge.
        chart.yAxis->setRange(-2, 4.5);
        const QImage reduced = Render(chart);
        // Makes sure the first picture really shows a reduced curve; otherwise the comparison
        // would prove nothing.
        QVERIFY(series.Graph()->data()->size() < 2000);

        // The reduced graph is hidden so that the second picture holds the complete curve alone.
        series.Graph()->setVisible(false);
        QCPGraph* every = chart.addGraph();
        every->setPen(series.Graph()->pen());
        every->setAntialiased(false);
        // QCustomPlot would otherwise thin out the points by itself.
        every->setAdaptiveSampling(false);
        for (int i = 0; i < series.Count(); ++i)
            every->addData(series.XValue(i), series.YValue(i));
        const QImage full = Render(chart);

        // Column binning cannot follow the rasteriser's rounding of steep
        // lines exactly: a differing pixel may only lengthen or shorten a
        // stroke by one pixel, beside a pixel both curves light.
        const QRgb ink = series.Graph()->pen().color().rgb();
        const auto inkBoth = [&](int x, int y) {
            // The search for neighbours goes one pixel past the picture's edges, so the position
            // is checked before either picture is read.
            return full.valid(x, y) && full.pixel(x, y) == ink && reduced.pixel(x, y) == ink;
        };
        int lit = 0;
        int differing = 0;
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) {
                lit += full.pixel(x, y) == ink;
                if (full.pixel(x, y) == reduced.pixel(x, y))
                    continue;
                ++differing;
                bool beside = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        beside = beside || inkBoth(x + dx, y + dy);
                QVERIFY2(beside, qPrintable(QString("pixel %1, %2 stands alone").arg(x).arg(y)));
            }
        }
        // Fewer than 2% may differ: with 5000 lit pixels, 99 pass and 100 fail.
        QVERIFY2(differing * 50 < lit, qPrintable(QString("%1 of %2 pixels differ").arg(differing).arg(lit)));
    }
};

QTEST_MAIN(LineSeriesTest)
#include "LineSeriesTest.moc"
