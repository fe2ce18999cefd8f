/*
 * Forms triangular grades from two bounds, rounding them to double before halving their sum, and
 * raises EOverflow once a step gives infinity.
 */
#include "Grade.h"

#include "Errors.h"

#include <cmath>

namespace fuzzy {

Extended ComputeMiddle(Extended From, Extended To)
{
    const Extended sum = From + To;
    // Half of an infinite sum is still infinite; NaN passes.
    if (std::isinf(sum))
        throw EOverflow();
    return sum / 2;
}

double StoreAsDouble(Extended value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

TGrade ScaleGrade(Extended From, Extended To)
{
    TGrade grade;
    grade.From = StoreAsDouble(From);
    grade.To = StoreAsDouble(To);
    grade.Middle = StoreAsDouble(ComputeMiddle(grade.From, grade.To));
    return grade;
}

} // namespace fuzzy
