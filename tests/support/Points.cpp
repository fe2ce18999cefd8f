/*
 * Lists a curve's points and compares them by bits: 0.0 differs from -0.0, identical NaNs match.
 */
#include "Points.h"

#include <cstring>

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

Points PointsOf(const fuzzy::TCurve& curve)
{
    Points points;
    for (fuzzy::TCurve::Index i = 0; i < curve.Count(); ++i)
        points.push_back(curve.Point(i));
    return points;
}

bool fuzzy::operator==(const TPoint& a, const TPoint& b)
{
    return SameBits(a.X, b.X) && SameBits(a.Y, b.Y);
}
