#pragma once

#include "components/chart/TLineSeries.h"
#include "support/Points.h"

// The points a chart curve holds, for comparing with whole curves.
Points PointsOf(const TLineSeries& series);

namespace fuzzy {
// What QCOMPARE prints of differing lists of points.
char* toString(const Points& points);
} // namespace fuzzy
