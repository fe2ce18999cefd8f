#pragma once

#include <QString>

class TCalculation;

// The line under the results: what to do before the first "Расчет", how
// the places are given, or why there are none.
QString ResultsLine(const TCalculation& calculation);
