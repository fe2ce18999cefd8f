#pragma once

#include "components/chart/TChart.h"

class TCalculation;

// What the window's charts say of their curves. Curve k of the scale chart
// is grade k; curve i of the result chart is alternative i's convolved
// grade, told with its centre of gravity and, when the last calculation
// gave every alternative its triangle, its place by it. The result chart's
// data are the calculation's, also of an alternative whose curve failed.
TChart::TTexts ScaleChartTexts();
TChart::TTexts ResultChartTexts(const TChart& chart, const TCalculation& calculation);
