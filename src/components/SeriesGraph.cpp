/*
 * Draws a curve whose data a callback refreshes at the start of each draw, and lists it in the
 * legend through an entry that remembers its measured size. The short drawing path is taken only
 * when PlainLine accepts the graph's current state; otherwise QCPGraph paints it. On the short
 * path Lines converts the points in view to pixels, in a buffer reused between draws, and draw
 * strokes them.
 */
#include "SeriesGraph.h"

#include <cmath>
#include <tuple>

namespace {

class LegendEntry : public QCPPlottableLegendItem {
public:
    using QCPPlottableLegendItem::QCPPlottableLegendItem;

protected:
    QSize minimumOuterSizeHint() const override
    {
        // The tuple holds what the base class's size is computed from; a further input to that
        // size has to join it, or a stale size is returned.
        auto measured = std::make_tuple(mPlottable ? mPlottable->name() : QString(), getFont(),
                                        mParentLegend->iconSize(), mParentLegend->iconTextPadding(), mMargins);
        // A default QSize is invalid, so the first call measures whatever the tuple holds.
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

} // namespace

SeriesGraph::SeriesGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, std::function<void()> beforeDraw)
    : QCPGraph(keyAxis, valueAxis), beforeDraw_(std::move(beforeDraw))
{
}

void SeriesGraph::AddToLegend()
{
    QCPLegend* legend = parentPlot()->legend;
    if (legend && !legend->hasItemWithPlottable(this))
        legend->addItem(new LegendEntry(legend, this));
}

// Each condition guards an assumption of the short path: a reversed or logarithmic axis needs
// another formula, and markers, fill or selection need painting that draw leaves out.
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
    // Both searches by default take in one point beyond the range, so the line runs on to the
    // plot's edges.
    const auto begin = mDataContainer->findBegin(key->range().lower);
    const auto end = mDataContainer->findEnd(key->range().upper);
    lines_.resize(end - begin);
    QPointF* line = lines_.data();
    // QCPAxis::coordToPixel's formulas for these axes, operation for
    // operation, so that every coordinate is the same double.
    const double keyLower = key->range().lower;
    const double keySize = key->range().size();
    const int width = key->axisRect()->width();
    const int left = key->axisRect()->left();
    const double valueLower = value->range().lower;
    const double valueSize = value->range().size();
    const int height = value->axisRect()->height();
    const int bottom = value->axisRect()->bottom();
    // With keys 0 to 10 over 200 pixels from left 50, key 5 lands at 5 / 10 * 200 + 50 = 150. Y is
    // subtracted from the bottom because pixels grow downwards.
    for (auto it = begin; it != end; ++it)
        *line++ = QPointF((it->key - keyLower) / keySize * width + left,
                          bottom - (it->value - valueLower) / valueSize * height);
    return lines_;
}

void SeriesGraph::draw(QCPPainter* painter)
{
    // Has to come first: the callback may replace the data that is tested and converted below.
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
    const QVector<QPointF>& lines = Lines();
    qsizetype start = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // With a bad point at index 2 of 5, points 0 and 1 are drawn here, start becomes 3, and
        // the last call draws points 3 and 4.
        if (std::isnan(lines[i].y()) || std::isnan(lines[i].x()) || std::isinf(lines[i].y())) {
            painter->drawPolyline(lines.constData() + start, int(i - start));
            start = i + 1;
        }
    }
    painter->drawPolyline(lines.constData() + start, int(lines.size() - start));
}
