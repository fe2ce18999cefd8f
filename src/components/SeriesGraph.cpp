#include "SeriesGraph.h"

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

void SeriesGraph::draw(QCPPainter* painter)
{
    beforeDraw_();
    QCPGraph::draw(painter);
}
