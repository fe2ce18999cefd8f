#pragma once

#include "fuzzy/CellSource.h"
#include "fuzzy/Curve.h"

#include <QString>

#include <functional>

class TCalculation;

// The two commands of the window as they read a task's cells, whoever holds
// them: the window's tables, or a task's texts on the command line. Each
// count is read when the command reads it, through a reader that throws as
// reading its text does, so that the window can follow its edits' reads.

using TCountReader = std::function<int()>;

// "График->": for grades 1 ... count, From and To read and their middle
// formed and handed on, also where it is not written, so that both fail
// alike; for grades 1 ... 5 the cells read again and the grade's curve,
// sampled with ScaleStep, handed on, where the caller draws it and raises
// its failure. What throws stops it there.
struct TScaleSteps {
    TCountReader Grades;
    std::function<void(int grade, const QString& middle)> Middle;
    std::function<void(int grade, fuzzy::TCurve curve)> Curve;
};
void ReadScale(const fuzzy::TCellSource& scale, const TScaleSteps& steps);

// "Расчет": the calculation started, the alternative count read and
// expected; for each alternative 1 ... count the criterion count read, its
// grade convolved and computed, and its curve, sampled with ResultStep,
// handed on, where the caller draws it and raises its failure. What throws
// stops it there, the calculation keeping what it computed; the caller
// tells it the failure.
struct TCalculationSteps {
    TCountReader Alternatives;
    TCountReader Criteria;
    std::function<void(int alternative, fuzzy::TCurve curve)> Curve;
};
void Calculate(TCalculation& calculation, const fuzzy::TCellSource& reference, const fuzzy::TCellSource& scale,
               const TCalculationSteps& steps);
