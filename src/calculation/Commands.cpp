/*
 * Runs the two commands as plain loops over cell texts, with the caller's callbacks taking what
 * they produce. Nothing here catches, so the first exception ends a loop and leaves earlier
 * results with the caller.
 */
#include "Commands.h"

#include "Calculation.h"
#include "base/QtNumberText.h"
#include "fuzzy/Convolution.h"
#include "fuzzy/Grade.h"
#include "fuzzy/NumberText.h"

#include <utility>

void ReadScale(const fuzzy::TCellSource& scale, const TScaleSteps& steps)
{
    const int count = steps.Grades();
    for (int k = 1; k <= count; ++k) {
        const fuzzy::Extended from = fuzzy::TextToReal(scale.Cell(1, k));
        const fuzzy::Extended to = fuzzy::TextToReal(scale.Cell(2, k));
        steps.Middle(k, QtNumberText::FromReal(fuzzy::ComputeMiddle(from, to)));
        if (k == 6)
            continue;
        // The cells are read again: the curve is drawn from their doubles.
        const fuzzy::TGrade grade =
            fuzzy::ScaleGrade(fuzzy::TextToReal(scale.Cell(1, k)), fuzzy::TextToReal(scale.Cell(2, k)));
        steps.Curve(k, fuzzy::SampleCurve(grade, fuzzy::ScaleStep));
    }
}

void Calculate(TCalculation& calculation, const fuzzy::TCellSource& reference, const fuzzy::TCellSource& scale,
               const TCalculationSteps& steps)
{
    calculation.Start();
    const int count = steps.Alternatives();
    calculation.Expect(count);
    for (int i = 1; i <= count; ++i) {
        // Set before the criteria are read, so a failure there already belongs to this
        // alternative: if the second of 3 fails to convolve, AtWork() is 2 and ComputedCount() is
        // 1.
        calculation.Begin(i);
        const int criteria = steps.Criteria();
        const fuzzy::TGrade result = fuzzy::ConvolveAlternative(reference, scale, i, criteria);
        // Recorded before the curve is handed on, so a drawing failure cannot lose the triangle.
        calculation.Computed(result);
        steps.Curve(i, fuzzy::SampleCurve(result, fuzzy::ResultStep));
    }
}
