/*
 * Stores a curve's points and feeds a thinned copy of them to its graph. A change of points only
 * clears drawnValid_ and asks for a repaint; UpdateDrawnPoints, meant to run as painting begins,
 * then rebuilds the copy for the current range and width.
 */
#include "TLineSeries.h"

#include "SeriesGraph.h"
#include "TChart.h"
#include "ThinToPixelColumns.h"
#include "fuzzy/Errors.h"

TLineSeries::TLineSeries(TChart& chart, TColor color, const QString& title, bool active)
    : chart_(chart), graph_(new SeriesGraph(chart.xAxis, chart.yAxis, *this)), color_(color),
      title_(title), active_(active)
{
    graph_->setName(title);
    graph_->setPen(QPen(ToQColor(color), 1));
    graph_->setLineStyle(QCPGraph::lsLine);
    graph_->setScatterStyle(QCPScatterStyle::ssNone);
    // The reduced points are drawn as they are; sampling them again would
    // only cost time.
    graph_->setAdaptiveSampling(false);
    graph_->setAntialiased(false);
    SetActive(active);
}

void TLineSeries::Clear()
{
    points_.Clear();
    chart_.RestoreAutomaticRange();
    // When the flag is already false, an earlier change has asked for the repaint.
    if (drawnValid_)
        Changed();
}

double TLineSeries::XValue(int index) const
{
    return Point(index).X;
}

double TLineSeries::YValue(int index) const
{
    return Point(index).Y;
}

const fuzzy::TPoint& TLineSeries::Point(int index) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || std::size_t(index) >= points_.Size())
        throw fuzzy::EListError(index);
    return points_[std::size_t(index)];
}

void TLineSeries::SetActive(bool active)
{
    active_ = active;
    graph_->setVisible(active);
    if (active)
        graph_->addToLegend();
    else
        graph_->removeFromLegend();
    chart_.LegendChanged();
    chart_.MarkForRepaint();
}

QCPGraph* TLineSeries::Graph() const
{
    return graph_;
}

void TLineSeries::Changed()
{
    drawnValid_ = false;
    chart_.MarkForRepaint();
}

void TLineSeries::UpdateDrawnPoints()
{
    const QCPRange range = graph_->keyAxis()->range();
    const int width = graph_->keyAxis()->axisRect()->width();
    // drawnWidth_ starts at -1, so the first call rebuilds although drawnValid_ starts true.
    if (drawnValid_ && range == drawnRange_ && width == drawnWidth_)
        return;
    // Reached with the flag down only after the points changed, not after a mere zoom or resize.
    if (!drawnValid_)
        points_.ReleaseSpareBlocks();
    const std::vector<fuzzy::TPoint> drawn = ThinToPixelColumns(points_, range.lower, range.upper, width);
    QVector<QCPGraphData> data;
    data.reserve(qsizetype(drawn.size()));
    for (const fuzzy::TPoint& point : drawn)
        data.append(QCPGraphData(point.X, point.Y));
    // True says the data is already sorted by key, which the points' ascending X ensures.
    graph_->data()->set(data, true);
    drawnValid_ = true;
    drawnRange_ = range;
    drawnWidth_ = width;
}
