#pragma once

#include "SeriesPoints.h"
#include "TColor.h"

#include <QObject>
#include <QString>

class QCPAxis;
class QCPGraph;
class SeriesGraph;

// One curve of a chart: a polyline through its points in ascending X, in the
// curve's colour, without markers. A membership curve is kept whole as its
// generator and points added one by one are kept exactly; what the chart
// draws is a per-pixel-column reduction of the points in view, made when the
// chart is painted after the points, the range or the width changed, at a
// cost that does not grow with the number of points. It draws on the axes
// it is given and tells whoever shows it of changes through its signals.
class TLineSeries : public QObject {
    Q_OBJECT

public:
    using Index = SeriesPoints::Index;

    TLineSeries(QCPAxis* keyAxis, QCPAxis* valueAxis, TColor color, const QString& title, bool active);

    void Clear();
    // Inserted in ascending X after any points with the same X.
    void AddXY(double X, double Y);
    // All points of the curve at once, as if each were added with AddXY; a
    // series keeps one curve until it is emptied.
    void AddCurve(fuzzy::TCurve curve);

    Index Count() const { return points_.Size(); }
    // Both throw fuzzy::EListError outside 0 ... Count() - 1.
    double XValue(Index index) const;
    double YValue(Index index) const;

    const QString& Title() const { return title_; }
    TColor SeriesColor() const { return color_; }
    // An inactive curve is neither drawn nor listed in the legend.
    bool Active() const { return active_; }
    void SetActive(bool active);

    const SeriesPoints& Points() const { return points_; }
    // The membership curve kept, without points when there is none.
    const fuzzy::TCurve& Curve() const { return points_.Curve(); }
    QCPGraph* Graph() const;

signals:
    // The points changed: what is drawn must be painted again. Sent once
    // however many points arrive before the next painting.
    void Changed();
    // The curve was emptied.
    void Emptied();
    // Shown or hidden, and so in the legend or not.
    void ActiveChanged();

private:
    void PointsChanged();
    void CheckIndex(Index index) const;
    // Rebuilds what the graph draws when anything it depends on changed.
    void UpdateDrawnPoints();

    SeriesGraph* graph_;
    SeriesPoints points_;
    TColor color_;
    QString title_;
    bool active_;
    bool drawnValid_ = true;
    double drawnLower_ = 0;
    double drawnUpper_ = 0;
    int drawnWidth_ = -1;
};
