#pragma once

#include "fuzzy/Curve.h"

#include <vector>

// Whole curves as lists of points, compared to the bit.
using Points = std::vector<fuzzy::TPoint>;

bool SameBits(double a, double b);

Points PointsOf(const fuzzy::TCurve& curve);

namespace fuzzy {
// Equal when both coordinates have the same bits.
bool operator==(const TPoint& a, const TPoint& b);
} // namespace fuzzy
