#pragma once

#include "components/TChart.h"

// What the window's charts say of their curves. Curve k of the scale chart
// is grade k; curve k of the result chart is alternative k's convolved
// grade, told with its centre of gravity and its place by it.
TChart::TTexts ScaleChartTexts();
TChart::TTexts ResultChartTexts();
