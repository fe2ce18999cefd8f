#include "CurvePoints.h"

QList<QPointF> PointsOf(const TLineSeries& series)
{
    QList<QPointF> points;
    for (TLineSeries::Index i = 0; i < series.Count(); ++i)
        points.append({series.XValue(i), series.YValue(i)});
    return points;
}

QList<QPointF> PointsOf(const fuzzy::TCurve& curve)
{
    QList<QPointF> points;
    for (fuzzy::TCurve::Index i = 0; i < curve.Count(); ++i)
        points.append({curve.X(i), curve.Y(i)});
    return points;
}
