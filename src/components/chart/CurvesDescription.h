#pragma once

#include <QString>

#include <functional>
#include <vector>

class TLineSeries;

// What one drawn curve is, as a screen reader says it.
using SpokenCurve = std::function<QString(const TLineSeries&)>;

// The text a screen reader reads as a chart's description: each drawn curve,
// that is each active one with points, by its title (untitled curves by their
// index in `series`) with what `spoken` says of it, or that no curve is drawn.
QString CurvesDescription(const std::vector<const TLineSeries*>& series, const SpokenCurve& spoken);

// A membership curve by its triangle, written as the tables write numbers;
// points added one by one, which have none, by their number and X range.
QString CurveShape(const TLineSeries& series);
