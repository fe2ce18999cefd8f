#pragma once

#include "base/TaskFile.h"

class ResultsAnalysis;

// The texts "Расчет" is about to read, handed to the analysis as the window
// hands them at its click: the shown expert's reference and the scale, and
// every expert's where the task has two or more, with the counts' texts.
void FeedAnalysis(ResultsAnalysis& analysis, const TTask& task);
