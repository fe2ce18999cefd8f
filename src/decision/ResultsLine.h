#pragma once

#include "AnalysisTexts.h"

#include <QString>

class ResultsAnalysis;
class TCalculation;

// The line under the results: what to do before the first "Расчет", how
// the places are given, or why there are none.
QString ResultsLine(const TCalculation& calculation);

// The line shown in place of the analysis, "" where there is an analysis to
// show; works the analysis out where it may be shown and was not.
QString AnalysisLine(const TCalculation& calculation, ResultsAnalysis& analysis);

// The ranking indices of the triangles as the results table holds them, for
// the tab "Индексы" and the report alike; needs a complete calculation.
AnalysisTexts::TIndexRankings IndexRankings(const TCalculation& calculation);
