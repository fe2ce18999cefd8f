/*
 * Checks how a line series stores its points, reduces them to the pixel columns of the plot and
 * draws them. Points come in singly or as one kept sampled curve, and reading has to give both as
 * a single sequence ordered by X. On painting, that sequence is thinned per column, placed by the
 * axes and relieved of points that light no pixel. Each stage is held against a plain reference: a
 * scan of the points, the library's own graph, or a picture drawn from the full line.
 */
#include "components/chart/SeriesGraph.h"
#include "components/chart/TChart.h"
#include "components/chart/TLineSeries.h"
#include "components/chart/ThinToPixelColumns.h"
#include "fuzzy/Curve.h"
#include "fuzzy/Errors.h"
#include "support/CurvePoints.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <random>
#include <stdexcept>

// Lets the type be a column of test data, passed through addColumn and QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(fuzzy::Extended)

namespace {

// A noisy curve with spikes: the reduction must keep every extreme.
void FillNoisy(TLineSeries& series, int count)
{
    // The fixed seed makes the same curve in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-0.3, 0.3);
    for (int i = 0; i < count; ++i) {
        // A spike lies on one point in 9973, far fewer than one per column, so a reduction that
        // merely took samples would miss it.
        const double spike = i % 9973 == 0 ? 3.0 : 0.0;
        series.AddXY(i * 0.001, std::sin(i * 0.0004) + noise(random) + spike);
    }
}

QImage Render(TChart& chart)
{
    // Painting to a pixmap replots the chart at its current size, so the series is reduced even
    // though no window is shown.
    return chart.toPixmap(chart.width(), chart.height()).toImage();
}

// Hides the series and puts in its place the library's own graph of every
// one of its points, drawn the plain way: what the series must look like.
void ShowEveryPointPlainly(TChart& chart, TLineSeries& series)
{
    // Just the reduced graph is hidden; the points read below belong to the series and stay
    // complete.
    series.Graph()->setVisible(false);
    QCPGraph* every = chart.addGraph();
    every->setPen(series.Graph()->pen());
    // Smoothed edges would blend colours, and the comparisons by exact pixel would fail.
    every->setAntialiased(false);
    // The library's own thinning has to be off, or the reference would be a reduced line too.
    every->setAdaptiveSampling(false);
    for (TLineSeries::Index i = 0; i < series.Count(); ++i)
        every->addData(series.XValue(i), series.YValue(i));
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
        QTest::newRow("lower X goes before")
            << Points{{1, 1}, {3, 3}, {2, 2}, {0, 0}} << Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
        // The second point at X = 1 goes behind the first one but ahead of X = 2, although it was
        // added last.
        QTest::newRow("after the equal ones")
            << Points{{1, 1}, {2, 2}, {1, 5}} << Points{{1, 1}, {1, 5}, {2, 2}};
    }
    void addXYKeepsAscendingXAfterEqualX()
    {
        QFETCH(Points, added);
        QFETCH(Points, stored);
        TChart chart(nullptr);
        TLineSeries& series = chart.AddSeries(clBlue, "1", true);
        for (const fuzzy::TPoint& point : added)
            series.AddXY(point.X, point.Y);
        QCOMPARE(PointsOf(series), stored);
    }

    void addedPointsMergeWithAKeptCurve()
    {
        TChart chart(nullptr);
        TLineSeries& series = chart.AddSeries(clBlue, "1", true);
        const fuzzy::TCurve curve = fuzzy::SampleCurve({0, 0.5, 1}, fuzzy::ScaleStep);
        const double x10 = curve.X(10);
        const double x20 = curve.X(20);
        // Added before the curve: the curve's points with an equal X follow it.
        series.AddXY(x10, -1);
        series.AddCurve(curve);
        series.AddXY(x20, -2);
        series.AddXY(-1, -3);
        series.AddXY(5, 4);
        series.AddXY(x20, -5);
        // A series keeps one curve at most. The points compared below also show that the refused
        // call changed nothing.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, series.AddCurve(curve));

        Points expected = PointsOf(curve);
        // The insertions run from the back, so the earlier indices still hold. Both go to place
        // 21, just behind the curve's point 20; the second pushes the first on, which gives -2
        // before -5, the order of adding.
        expected.insert(expected.begin() + 21, {x20, -5});
        expected.insert(expected.begin() + 21, {x20, -2});
        // This point was there before the curve, so it goes in front of the curve's point 10.
        expected.insert(expected.begin() + 10, {x10, -1});
        expected.insert(expected.begin(), {-1, -3});
        expected.push_back({5, 4});
        QCOMPARE(PointsOf(series), expected);

        // Extremes and nearest values found by search equal those of a scan,
        // earliest of equal ones, over stretches across both halves.
        const SeriesPoints& points = series.Points();
        // The upper bound is exclusive: {55, 56} is a single point, which is then lowest, highest
        // and nearest at once.
        const std::pair<int, int> ranges[] = {{0, int(expected.size())}, {1, 12}, {12, 60}, {40, 104}, {55, 56}};
        for (const auto& [first, last] : ranges) {
            int min = first, max = first, nearest = first;
            for (int i = first; i < last; ++i) {
                // The strict comparison leaves the earliest of equal values in place, as the
                // search must.
                if (expected[i].Y < expected[min].Y)
                    min = i;
                if (expected[i].Y > expected[max].Y)
                    max = i;
                if (std::fabs(expected[i].Y - 0.3) < std::fabs(expected[nearest].Y - 0.3))
                    nearest = i;
            }
            const auto found = points.MinMaxY(first, last);
            // The outer parentheses keep the comma of the pair's type from splitting the macro's
            // arguments.
            QCOMPARE(found, (std::pair<TLineSeries::Index, TLineSeries::Index>(min, max)));
            QCOMPARE(points.NearestY(0.3, first, last), TLineSeries::Index(nearest));
        }
    }

    void readingOutsideTheCurveFails()
    {
        TChart chart(nullptr);
        TLineSeries& series = chart.AddSeries(clBlue, "1", true);
        series.AddXY(1, 2);
        QCOMPARE(series.XValue(0), 1.0);
        QVERIFY_THROWS_EXCEPTION(fuzzy::EListError, series.XValue(1));
        QVERIFY_THROWS_EXCEPTION(fuzzy::EListError, series.YValue(-1));
        // Clearing must leave no index valid, not even 0.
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
        // No event has been handled since the points were added, so nothing has been painted and
        // the graph is still empty.
        QCOMPARE(series.Graph()->data()->size(), 0);
        // Waits while handling events, which lets the pending repaint run.
        QTRY_VERIFY(series.Graph()->data()->size() > 0);
        // Up to four points per pixel column, plus one neighbour beyond each edge.
        QVERIFY(series.Graph()->data()->size() <= 4 * chart.axisRect()->width() + 2);
        QCOMPARE(chart.xAxis->range().lower, 0.0);
        // The automatic range reaches the last stored point, so it rests on the whole series and
        // not on the thinned one.
        QCOMPARE(chart.xAxis->range().upper, series.XValue(series.Count() - 1));
    }

    // The reduction of a kept curve, found by search along its halves, is
    // the one its points would get if added one by one and scanned.
    void keptCurveIsDrawnAsItsPoints_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("whole curve and beyond") << -40.0 << 250.0;
        QTest::newRow("around the peak") << 99.3 << 100.6;
        QTest::newRow("a few points per column") << 150.0 << 150.9;
    }
    void keptCurveIsDrawnAsItsPoints()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        const fuzzy::TCurve curve = fuzzy::SampleCurve({0, 100, 200}, fuzzy::ResultStep);
        QImage images[2];
        for (const bool kept : {true, false}) {
            TChart chart(nullptr);
            chart.resize(393, 188);
            TLineSeries& series = chart.AddSeries(clBlue, "1", true);
            if (kept)
                series.AddCurve(curve);
            else
                for (fuzzy::TCurve::Index i = 0; i < curve.Count(); ++i)
                    series.AddXY(curve.X(i), curve.Y(i));
            // The ranges are set by hand, so both charts show the same section whatever their
            // automatic axes would choose.
            chart.xAxis->setRange(lower, upper);
            chart.yAxis->setRange(-0.1, 1.1);
            // The flag serves as the index: 1 holds the kept curve, 0 the single points.
            images[kept] = Render(chart);
        }
        QVERIFY(images[0] == images[1]);
    }

    // A kept curve's reduction, found by searches from where its columns
    // begin, is the one a scan of all its points gives: per column of more
    // than four points its first, lowest, highest and last (the earliest
    // of equal ones), plus the nearest point outside on either side.
    void keptCurveIsReducedAsAScanWould_data()
    {
        QTest::addColumn<double>("to");
        QTest::addColumn<fuzzy::Extended>("step");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("columns");
        QTest::newRow("whole and beyond") << 200.0 << fuzzy::ResultStep << -40.0 << 250.0 << 393;
        // X = 100 lies at 0.02 * 7 / 1.02 = 0.14, early in column 0; in the next row it lies at
        // 0.7 * 7 / 1.31 = 3.74, late in column 3.
        QTest::newRow("peak early in a column") << 200.0 << fuzzy::ResultStep << 99.98 << 101.0 << 7;
        QTest::newRow("peak late in a column") << 200.0 << fuzzy::ResultStep << 99.3 << 100.61 << 7;
        QTest::newRow("fewer points than columns") << 1.0 << fuzzy::ScaleStep << 0.0 << 1.0 << 240;
        QTest::newRow("four to eight points per column") << 1000.0 << fuzzy::ScaleStep << 3.0 << 9.13 << 101;
        QTest::newRow("across binades") << 1000.0 << fuzzy::ScaleStep << 0.0 << 1000.0 << 241;
        QTest::newRow("where X is rounded coarsely") << 1000.0 << fuzzy::ScaleStep << 511.7 << 513.2 << 240;
        QTest::newRow("curve ends inside") << 1000.0 << fuzzy::ScaleStep << 990.0 << 1003.0 << 55;
    }
    // Builds the expected points by walking the whole curve once, with no search, so that an error
    // in the searches cannot hide in the expectation.
    void keptCurveIsReducedAsAScanWould()
    {
        QFETCH(double, to);
        QFETCH(fuzzy::Extended, step);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, columns);
        SeriesPoints points;
        points.AddCurve(fuzzy::SampleCurve(fuzzy::ScaleGrade(0, to), step));
        const Points all = PointsOf(points.Curve());

        const double scale = columns / (upper - lower);
        // Gives -1 left of the range and the number of columns right of it, so both outsides
        // differ from each real column.
        const auto columnOf = [&](double x) -> long {
            if (x < lower)
                return -1;
            if (x > upper)
                return columns;
            // X equal to the upper bound comes out one too high and is put into the last column:
            // with 240 columns on [0, 1], X = 1 gives 240 and becomes 239.
            return std::min<long>(long((x - lower) * scale), columns - 1);
        };
        Points expected;
        std::size_t i = 0;
        while (i < all.size() && columnOf(all[i].X) < 0)
            ++i;
        // The last point before the range stays, so that the line enters from the left edge; a
        // curve that starts inside has none.
        if (i > 0)
            expected.push_back(all[i - 1]);
        while (i < all.size()) {
            const long column = columnOf(all[i].X);
            // One point beyond the right edge is enough to lead the line out, and the walk ends
            // there.
            if (column >= columns) {
                expected.push_back(all[i]);
                break;
            }
            std::size_t end = i;
            std::size_t min = i;
            std::size_t max = i;
            // X ascends, so the points of a column follow one another and the run ends at the
            // first point of another column.
            for (; end < all.size() && columnOf(all[end].X) == column; ++end) {
                min = all[end].Y < all[min].Y ? end : min;
                max = all[end].Y > all[max].Y ? end : max;
            }
            // Going through the indices in order keeps the points ascending and takes each once,
            // even where the lowest is also the first. Ten points whose first is lowest and last
            // is highest leave two.
            std::vector<std::size_t> picked;
            for (std::size_t k = i; k < end; ++k)
                if (end - i <= 4 || k == i || k == min || k == max || k == end - 1)
                    picked.push_back(k);
            for (const std::size_t k : picked)
                expected.push_back(all[k]);
            i = end;
        }
        // Compares the points and their order, not just a picture of them.
        QCOMPARE(ThinToPixelColumns(points, lower, upper, columns), expected);
    }

    // The points left out of a line are ones the raster engine's stroker
    // passes over: lines of many points per column, as a reduction draws
    // them, light the same pixels with and without them.
    void droppedPointsLightNoOtherPixels_data()
    {
        QTest::addColumn<double>("period");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("jitter");
        QTest::addColumn<QPointF>("shift");
        // Whether most strokes between columns are short of a pixel and
        // light none, and so their points can go.
        QTest::addColumn<bool>("dropping");
        QTest::newRow("steep") << 140.0 << 75.0 << 0.0 << QPointF(0, 0) << true;
        QTest::newRow("gentle") << 280.0 << 20.0 << 0.0 << QPointF(0, 0) << true;
        QTest::newRow("flat") << 140.0 << 0.0 << 0.0 << QPointF(0, 0) << true;
        QTest::newRow("near upright") << 20.0 << 80.0 << 0.0 << QPointF(0, 0) << true;
        QTest::newRow("shifted off the grid") << 140.0 << 75.0 << 0.0 << QPointF(0.37, -0.61) << true;
        // The half-pixel shift puts the joints between columns where rounding tips over, so few
        // points can go; the row asks for the same pixels but not for a shorter line.
        QTest::newRow("columns meeting where pixels round") << 140.0 << 75.0 << 0.0 << QPointF(0.5, 0.5) << false;
        QTest::newRow("gently, columns meeting where pixels round")
            << 280.0 << 20.0 << 0.0 << QPointF(0.5, 0) << false;
        QTest::newRow("noisy") << 140.0 << 50.0 << 3.0 << QPointF(0, 0) << false;
        QTest::newRow("slightly noisy") << 140.0 << 75.0 << 0.01 << QPointF(0.37, -0.61) << false;
    }
    void droppedPointsLightNoOtherPixels()
    {
        QFETCH(double, period);
        QFETCH(double, height);
        QFETCH(double, jitter);
        QFETCH(QPointF, shift);
        QFETCH(bool, dropping);
        const QSize size(300, 200);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> noise(-1, 1);
        // Peaks and troughs, so that the line turns; each column's first and
        // last point a hair inside it; both ends beyond the image.
        QVector<QPointF> line{{-30, 100}};
        // Two points for each of 280 columns and the two ends make 562 points, so a row that
        // expects dropping must keep fewer than 374.
        for (int column = 0; column < 280; ++column) {
            for (const double at : {column + 1e-5, column + 1 - 1e-5}) {
                const double x = 10 + at;
                // A triangle wave between -1 and 1: at the start of a period it is |0 - 2| - 1 =
                // 1, halfway through |2 - 2| - 1 = -1.
                const double fold = std::fabs(std::fmod(x, period) / period * 4 - 2) - 1;
                line.append({x, 100 + height * fold + jitter * noise(random)});
            }
        }
        line.append({330, 250});
        const auto drawn = [&](const QVector<QPointF>& points) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            // Which pixels a stroke lights depends on where it falls between them, so the painter
            // uses the same shift that is handed to DropSkippedPoints.
            painter.translate(shift);
            // Width 0 is Qt's cosmetic pen, one pixel wide whatever the transformation.
            painter.setPen(QPen(Qt::blue, 0));
            painter.drawPolyline(points.constData(), int(points.size()));
            return image;
        };
        // Points are dropped in place, so the work is done on a copy and the full line is left to
        // compare with.
        QVector<QPointF> dropped = line;
        SeriesGraph::DropSkippedPoints(dropped, shift, size);
        if (dropping)
            QVERIFY2(dropped.size() < line.size() * 2 / 3,
                     qPrintable(QString("%1 of %2 points kept").arg(dropped.size()).arg(line.size())));
        // Holds for all rows, also those where little or nothing is dropped.
        QVERIFY(drawn(dropped) == drawn(line));
    }

    // The line goes to the painter through the very pixel coordinates
    // QCPGraph would draw it through: the data in the key range and one
    // point beyond on either side, each placed by the axes.
    void lineIsDrawnThroughTheAxesPixels_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("whole curve and beyond") << -40.0 << 250.0;
        QTest::newRow("zoomed in off the peak") << 63.2 << 71.9;
        // The range is narrower than the gap between points, so the line is made up of the
        // neighbours on either side.
        QTest::newRow("between two points") << 150.001 << 150.002;
    }
    void lineIsDrawnThroughTheAxesPixels()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        TChart chart(nullptr);
        chart.resize(393, 188);
        TLineSeries& series = chart.AddSeries(clBlue, "1", true);
        series.AddCurve(fuzzy::SampleCurve({0, 100, 200}, fuzzy::ResultStep));
        chart.xAxis->setRange(lower, upper);
        chart.yAxis->setRange(-0.13, 1.07);
        // The painting fills both the graph's data and its line, so it has to come before either
        // is read.
        Render(chart);
        auto* graph = qobject_cast<SeriesGraph*>(series.Graph());
        QVERIFY(graph);
        const QCPGraphDataContainer& data = *graph->data();
        QVector<QPointF> expected;
        // By default findBegin and findEnd take in one point beyond the range on each side, which
        // gives the neighbours that lead the line in and out.
        for (auto it = data.findBegin(lower); it != data.findEnd(upper); ++it)
            expected.append({chart.xAxis->coordToPixel(it->key), chart.yAxis->coordToPixel(it->value)});
        const QVector<QPointF>& drawn = graph->Lines();
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(drawn.size(), expected.size());
        // Compared with == on purpose: QCOMPARE allows points a small difference, while these must
        // be the very same numbers.
        for (qsizetype i = 0; i < drawn.size(); ++i)
            QVERIFY2(drawn[i].x() == expected[i].x() && drawn[i].y() == expected[i].y(),
                     qPrintable(QString("point %1").arg(i)));
    }

    // A Y that is not a number or infinite breaks the line there, as the
    // library's own graph breaks it.
    void lineBreaksWhereYIsNotFinite_data()
    {
        QTest::addColumn<double>("gap");
        QTest::newRow("not a number") << std::nan("");
        QTest::newRow("infinite") << HUGE_VAL;
        QTest::newRow("minus infinite") << -HUGE_VAL;
    }
    void lineBreaksWhereYIsNotFinite()
    {
        QFETCH(double, gap);
        TChart chart(nullptr);
        chart.resize(393, 188);
        TLineSeries& series = chart.AddSeries(clBlue, "1", true);
        // The two gaps leave three stretches, 0 to 16, 18 to 28 and 30 to 40, so a break in the
        // middle of the line is tested with lines on both sides.
        for (int i = 0; i <= 40; ++i)
            series.AddXY(i, i == 17 || i == 29 ? gap : std::sin(i * 0.3));
        chart.xAxis->setRange(-1, 41);
        chart.yAxis->setRange(-1.2, 1.2);
        // Rendered before the reference graph is added, which hides the series.
        const QImage drawn = Render(chart);

        ShowEveryPointPlainly(chart, series);
        QVERIFY(Render(chart) == drawn);
    }

    void reducedCurveLightsTheSamePixels_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("whole curve") << 0.0 << 200.0;
        QTest::newRow("zoomed in") << 63.2 << 71.9;
        QTest::newRow("a few points per column") << 100.0 << 100.9;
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
        // Sine, noise and spikes stay between -1.3 and 4.3, so no peak is cut off and each spike
        // counts in the comparison.
        chart.yAxis->setRange(-2, 4.5);
        const QImage reduced = Render(chart);
        // Shows that the picture really came from a reduced line; with all 200000 points the
        // comparison below would prove nothing.
        QVERIFY(series.Graph()->data()->size() < 2000);

        ShowEveryPointPlainly(chart, series);
        const QImage full = Render(chart);

        // Column binning cannot follow the rasteriser's rounding of steep
        // lines exactly: a differing pixel may only lengthen or shorten a
        // stroke by one pixel, beside a pixel both curves light.
        const QRgb ink = series.Graph()->pen().color().rgb();
        // The bounds are tested first, as a neighbour of a border pixel may lie outside the image.
        // Both images have the same size, so one test serves for both.
        const auto inkBoth = [&](int x, int y) {
            return full.valid(x, y) && full.pixel(x, y) == ink && reduced.pixel(x, y) == ink;
        };
        int lit = 0;
        int differing = 0;
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) {
                // Counts the pixels of the full curve alone, the measure for the share allowed at
                // the end.
                lit += full.pixel(x, y) == ink;
                if (full.pixel(x, y) == reduced.pixel(x, y))
                    continue;
                ++differing;
                bool beside = false;
                // The middle of the nine is the differing pixel itself, which cannot have the ink
                // in both images, so a real neighbour has to.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        beside = beside || inkBoth(x + dx, y + dy);
                QVERIFY2(beside, qPrintable(QString("pixel %1, %2 stands alone").arg(x).arg(y)));
            }
        }
        // Fewer than one differing pixel in 50 lit ones: 1000 lit pixels allow 19.
        QVERIFY2(differing * 50 < lit, qPrintable(QString("%1 of %2 pixels differ").arg(differing).arg(lit)));
    }
};

QTEST_MAIN(LineSeriesTest)
#include "LineSeriesTest.moc"
