/*
 * Lists a chart series' points and words such a list for QCOMPARE, cut after 20 points.
 */
#include "CurvePoints.h"

#include <QByteArray>
#include <QStringList>

Points PointsOf(const TLineSeries& series)
{
    Points points;
    for (TLineSeries::Index i = 0; i < series.Count(); ++i)
        points.push_back({series.XValue(i), series.YValue(i)});
    return points;
}

char* fuzzy::toString(const Points& points)
{
    QStringList shown;
    // With 17 significant digits, two different doubles never print alike.
    for (std::size_t i = 0; i < points.size() && i < 20; ++i)
        shown << QStringLiteral("(%1, %2)").arg(points[i].X, 0, 'g', 17).arg(points[i].Y, 0, 'g', 17);
    if (points.size() > 20)
        shown << QStringLiteral("… %1 points").arg(points.size());
    // QtTest releases this text with delete[], which qstrdup's allocation matches.
    return qstrdup(shown.join(QStringLiteral(", ")).toUtf8().constData());
}
