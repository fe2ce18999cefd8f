/*
 * Keeps a curve's exact points and feeds its graph a thinned copy made on demand. Edits only mark
 * that copy stale through PointsChanged; the callback handed to the graph, UpdateDrawnPoints,
 * rebuilds it for the current key range and axis width. Title, colour and activity live here too,
 * with the graph's visibility and legend entry kept in step.
 */
#include "TLineSeries.h"

#include "SeriesGraph.h"
#include "ThinToPixelColumns.h"
#include "fuzzy/Errors.h"

#include "QCustomPlotHeaders.h"

TLineSeries::TLineSeries(QCPAxis* keyAxis, QCPAxis* valueAxis, TColor color, const QString& title,
                         bool active)
    : graph_(new SeriesGraph(keyAxis, valueAxis, [this] { UpdateDrawnPoints(); })), color_(color),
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
    // No one can be connected yet, so the ActiveChanged sent from here reaches nobody.
    SetActive(active);
}

void TLineSeries::Clear()
{
    points_.Clear();
    // Sent on each call, even when the drawn points are already stale and PointsChanged stays
    // silent.
    emit Emptied();
    PointsChanged();
}

void TLineSeries::AddXY(double X, double Y)
{
    points_.Add(X, Y);
    PointsChanged();
}

void TLineSeries::AddCurve(fuzzy::TCurve curve)
{
    points_.AddCurve(std::move(curve));
    PointsChanged();
}

double TLineSeries::XValue(Index index) const
{
    CheckIndex(index);
    return points_.X(index);
}

double TLineSeries::YValue(Index index) const
{
    CheckIndex(index);
    return points_[index].Y;
}

void TLineSeries::CheckIndex(Index index) const
{
    if (index < 0 || index >= points_.Size())
        throw fuzzy::EListError(index);
}

void TLineSeries::SetActive(bool active)
{
    active_ = active;
    graph_->setVisible(active);
    if (active)
        graph_->AddToLegend();
    else
        graph_->removeFromLegend();
    emit ActiveChanged();
}

QCPGraph* TLineSeries::Graph() const
{
    return graph_;
}

void TLineSeries::PointsChanged()
{
    // Already stale means Changed was sent and no rebuild has followed, so 1000 AddXY calls in a
    // row emit it once.
    if (!drawnValid_)
        return;
    drawnValid_ = false;
    emit Changed();
}

void TLineSeries::UpdateDrawnPoints()
{
    const QCPRange range = graph_->keyAxis()->range();
    const int width = graph_->keyAxis()->axisRect()->width();
    // The saved bounds are plain copies, so exact comparison works; drawnWidth_ starts at -1,
    // which makes the first call rebuild although drawnValid_ starts true.
    if (drawnValid_ && range.lower == drawnLower_ && range.upper == drawnUpper_ && width == drawnWidth_)
        return;
    const std::vector<fuzzy::TPoint> drawn = ThinToPixelColumns(points_, range.lower, range.upper, width);
    // Filled with one copy of a point, then written in place: sizing the
    // list alone would call the library's constructor for every point.
    QVector<QCPGraphData> data(qsizetype(drawn.size()), QCPGraphData());
    QCPGraphData* each = data.data();
    for (const fuzzy::TPoint& point : drawn) {
        each->key = point.X;
        each->value = point.Y;
        ++each;
    }
    // True promises data already sorted by key, which holds because thinning keeps the points in
    // ascending X.
    graph_->data()->set(data, true);
    drawnValid_ = true;
    drawnLower_ = range.lower;
    drawnUpper_ = range.upper;
    drawnWidth_ = width;
}
