#include "SeriesGraph.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace {

class LegendEntry : public QCPPlottableLegendItem {
public:
    using QCPPlottableLegendItem::QCPPlottableLegendItem;

protected:
    QSize minimumOuterSizeHint() const override
    {
        auto measured = std::make_tuple(mPlottable ? mPlottable->name() : QString(), getFont(),
                                        mParentLegend->iconSize(), mParentLegend->iconTextPadding(), mMargins);
        if (!size_.isValid() || measured != measured_) {
            measured_ = std::move(measured);
            size_ = QCPPlottableLegendItem::minimumOuterSizeHint();
        }
        return size_;
    }

private:
    mutable std::tuple<QString, QFont, QSize, int, QMargins> measured_;
    mutable QSize size_;
};

QVector<QPointF>& LineBuffer()
{
    static QVector<QPointF> buffer;
    return buffer;
}

} // namespace

SeriesGraph::SeriesGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, std::function<void()> beforeDraw)
    : QCPGraph(keyAxis, valueAxis), beforeDraw_(std::move(beforeDraw)), lines_(LineBuffer())
{
}

void SeriesGraph::AddToLegend()
{
    QCPLegend* legend = parentPlot()->legend;
    if (legend && !legend->hasItemWithPlottable(this))
        legend->addItem(new LegendEntry(legend, this));
}

bool SeriesGraph::PlainLine() const
{
    const QCPAxis* key = keyAxis();
    const QCPAxis* value = valueAxis();
    return key && value && key->orientation() == Qt::Horizontal && key->scaleType() == QCPAxis::stLinear &&
           value->scaleType() == QCPAxis::stLinear && !key->rangeReversed() && !value->rangeReversed() &&
           lineStyle() == lsLine && scatterStyle().isNone() && brush().style() == Qt::NoBrush &&
           selection().isEmpty();
}

const QVector<QPointF>& SeriesGraph::Lines()
{
    const QCPAxis* key = keyAxis();
    const QCPAxis* value = valueAxis();
    const auto begin = mDataContainer->findBegin(key->range().lower);
    const auto end = mDataContainer->findEnd(key->range().upper);
    lines_.resize(end - begin);
    QPointF* line = lines_.data();
    // QCPAxis::coordToPixel's formulas for these axes, operation for
    // operation, so that every coordinate is the same double:
    // (key - lower) / size * width + left and
    // bottom - (value - lower) / size * height, the key's and the value's
    // shared steps taken side by side, which halves the divisions.
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    const Pair lower = {key->range().lower, value->range().lower};
    const Pair size = {key->range().size(), value->range().size()};
    const Pair extent = {double(key->axisRect()->width()), double(value->axisRect()->height())};
    const double left = key->axisRect()->left();
    const double bottom = value->axisRect()->bottom();
    // Whether the line breaks anywhere: at an X that is not a number or a Y
    // that is not finite.
    bool broken = false;
    for (auto it = begin; it != end; ++it) {
        const Pair at = {it->key, it->value};
        const Pair scaled = (at - lower) / size * extent;
        const double x = scaled[0] + left;
        const double y = bottom - scaled[1];
        if (std::isnan(x) || !(std::fabs(y) <= std::numeric_limits<double>::max()))
            broken = true;
        *line++ = QPointF(x, y);
    }
    linesBroken_ = broken;
    return lines_;
}

namespace {

// A coordinate on the stroker's grid: 1/64 of a pixel, truncated.
int ToFixed(double coordinate)
{
    return static_cast<int>(coordinate * 64.);
}

// Whether two coordinates on the grid round to the same pixel.
bool SamePixel(int a, int b)
{
    return ((a + 32) >> 6) == ((b + 32) >> 6);
}

struct Place {
    double X;
    double Y;
};

double Length(const Place& a, const Place& b)
{
    return std::fabs(b.X - a.X) + std::fabs(b.Y - a.Y);
}

} // namespace

void SeriesGraph::DropSkippedPoints(QVector<QPointF>& line, const QPointF& device, const QSize& deviceSize)
{
    const qsizetype count = line.size();
    if (count < 4)
        return;
    const QPointF* const given = line.constData();
    for (qsizetype i = 1; i < count; ++i)
        if (!(given[i].x() >= given[i - 1].x()))
            return;
    // Inside the device nothing is clipped, and a stroke depends on its
    // ends' places on the grid alone. A stroke moves the start of the next
    // one to its end when it is the first or the last, a pixel long or
    // longer, lights a pixel or ends where it starts on the grid; otherwise
    // the next one is drawn from the same start.
    const double right = deviceSize.width();
    const double bottom = deviceSize.height();
    const auto inside = [&](const Place& place) {
        return place.X >= 0 && place.Y >= 0 && place.X <= right && place.Y <= bottom;
    };
    const double shiftX = device.x();
    const double shiftY = device.y();
    const auto placed = [&](const QPointF& point) { return Place{point.x() + shiftX, point.y() + shiftY}; };
    QPointF* const points = line.data();
    qsizetype kept = 1;
    // Where the next stroke may start: one point, the start, where that is
    // known, else the few it may be, until a stroke a pixel long from each
    // of them moves it on.
    Place starts[8] = {placed(points[1])};
    int possible = 1;
    for (qsizetype i = 2; i + 1 < count; ++i) {
        const Place end = placed(points[i]);
        bool skipped = false;
        bool told = true;
        if (possible == 1 && Length(starts[0], end) < 1.0) {
            const Place start = starts[0];
            const int dx = std::abs(ToFixed(end.X) - ToFixed(start.X));
            const int dy = std::abs(ToFixed(end.Y) - ToFixed(start.Y));
            if (!inside(start) || !inside(end)) {
                told = false;
            } else if (dx == 0 && dy == 0) {
                // Either way the next stroke starts at the same grid point
                // and, as it is long enough from both, moves the start.
                const Place next = placed(points[i + 1]);
                skipped = inside(next) && Length(start, next) >= 1.05;
            } else if (dx >= dy) {
                // Left to right, as no stroke goes right to left and so
                // none gets end caps: a pixel only in another column.
                skipped = SamePixel(ToFixed(start.X), ToFixed(end.X));
            } else {
                // Up or down, where a turn gives end caps.
                told = !SamePixel(ToFixed(start.Y), ToFixed(end.Y));
            }
        }
        if (skipped)
            continue;
        points[++kept] = points[i];
        if (possible == 1 && told) {
            starts[0] = end;
            continue;
        }
        // A start short of a pixel from the end may stay or move there.
        int staying = 0;
        for (int k = 0; k < possible; ++k)
            if (Length(starts[k], end) < 1.0)
                starts[staying++] = starts[k];
        if (staying == int(std::size(starts)) - 1) {
            // Too many to follow: the rest is kept as it is.
            for (qsizetype rest = i + 1; rest < count; ++rest)
                points[++kept] = points[rest];
            line.resize(kept + 1);
            return;
        }
        starts[staying] = end;
        possible = staying + 1;
    }
    points[++kept] = points[count - 1];
    line.resize(kept + 1);
}

void SeriesGraph::draw(QCPPainter* painter)
{
    beforeDraw_();
    if (!PlainLine()) {
        QCPGraph::draw(painter);
        return;
    }
    if (keyAxis()->range().size() <= 0 || mDataContainer->isEmpty())
        return;
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    if (pen().style() == Qt::NoPen || pen().color().alpha() == 0)
        return;
    applyDefaultAntialiasingHint(painter);
    // As QCPAbstractPlottable1D::drawPolyline does it for a raster: a pen
    // of width 1 drawn as a cosmetic one, the line broken where a
    // coordinate is not a number or Y is infinite; with the tests inline.
    const bool raster = !painter->modes().testFlag(QCPPainter::pmVectorized);
    if (!raster || mParentPlot->plottingHints().testFlag(QCP::phFastPolylines)) {
        drawPolyline(painter, Lines());
        return;
    }
    if (qFuzzyCompare(painter->pen().widthF(), 1.0)) {
        QPen cosmetic = painter->pen();
        cosmetic.setWidth(0);
        painter->setPen(cosmetic);
    }
    const QPointF* const lines = Lines().constData();
    qsizetype start = 0;
    for (qsizetype i = 0; linesBroken_ && i < lines_.size(); ++i) {
        if (std::isnan(lines[i].y()) || std::isnan(lines[i].x()) || std::isinf(lines[i].y())) {
            painter->drawPolyline(lines_.constData() + start, int(i - start));
            start = i + 1;
        }
    }
    // A line of many points per pixel column strokes half of them from
    // the column's last point to the next column's first, a small fraction
    // of a pixel; the raster engine passes over them but at a cost.
    const QTransform& device = painter->deviceTransform();
    if (start == 0 && lines_.size() > keyAxis()->axisRect()->width() && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
        device.type() <= QTransform::TxTranslate && !painter->testRenderHint(QPainter::Antialiasing) &&
        painter->pen().style() == Qt::SolidLine && painter->pen().widthF() == 0)
        DropSkippedPoints(lines_, QPointF(device.dx(), device.dy()),
                          QSize(painter->device()->width(), painter->device()->height()));
    painter->drawPolyline(lines_.constData() + start, int(lines_.size() - start));
}
