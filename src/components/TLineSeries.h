#pragma once

#include "PointStore.h"
#include "TColor.h"

#include <QString>
#include <qcustomplot.h>

class SeriesGraph;
class TChart;

// One curve of a chart: a polyline through its points in ascending X, in the
// curve's colour, without markers. Every point is kept exactly; what the
// chart draws is a per-pixel-column reduction of the points in view, made
// when the chart is painted after the points, the range or the width
// changed, so that appending stays cheap however long the curve.
class TLineSeries {
public:
    TLineSeries(TChart& chart, TColor color, const QString& title, bool active);
    TLineSeries(const TLineSeries&) = delete;
    TLineSeries& operator=(const TLineSeries&) = delete;

    void Clear();
    // Inserted in ascending X after any points with the same X.
    void AddXY(double X, double Y)
    {
        if (points_.Empty() || X >= points_.Back().X)
            points_.Append(X, Y);
        else
            points_.Insert(points_.UpperBound(X), X, Y);
        if (drawnValid_)
            Changed();
    }

    int Count() const { return static_cast<int>(points_.Size()); }
    // Both throw fuzzy::EListError outside 0 ... Count() - 1.
    double XValue(int index) const;
    double YValue(int index) const;

    const QString& Title() const { return title_; }
    TColor SeriesColor() const { return color_; }
    // An inactive curve is neither drawn nor listed in the legend.
    bool Active() const { return active_; }
    void SetActive(bool active);

    const PointStore& Points() const { return points_; }
    QCPGraph* Graph() const;

    // Rebuilds what the graph draws when anything it depends on changed.
    void UpdateDrawnPoints();

private:
    void Changed();
    const fuzzy::TPoint& Point(int index) const;

    TChart& chart_;
    SeriesGraph* graph_;
    PointStore points_;
    TColor color_;
    QString title_;
    bool active_;
    bool drawnValid_ = true;
    QCPRange drawnRange_;
    int drawnWidth_ = -1;
};
