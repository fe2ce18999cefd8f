#pragma once

#include <QString>

class TChart;

// The text a screen reader reads as the chart's description: each drawn
// curve, that is each active one with points, by its title (untitled curves
// by their index) with its triangle, or that no curve is drawn.
QString CurvesDescription(const TChart& chart);
