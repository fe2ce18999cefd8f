#pragma once

#include "CellSource.h"
#include "Errors.h"
#include "Grade.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace fuzzy {

// The sum over criteria 1 ... criteria of importance times rating, taken
// parameter by parameter, for the alternative in reference row
// alternative + 1. Grade numbers in the reference table name scale rows.
TGrade ConvolveAlternative(const TCellSource& reference, const TCellSource& scale,
                           int alternative, int criteria);

// The reference row holding every criterion's importance.
inline constexpr int ImportanceRow = 1;

// The parameters in the order the convolution sums them, each with the
// scale column it is read from.
struct TConvolutionParameter {
    int ScaleColumn;
    double TGrade::*Field;
};
inline constexpr TConvolutionParameter ConvolutionParameters[] = {
    {1, &TGrade::From}, {2, &TGrade::To}, {3, &TGrade::Middle}};
// How many scale columns a convolution reads, 1 ... ScaleColumnCount.
inline constexpr int ScaleColumnCount = static_cast<int>(std::size(ConvolutionParameters));

// One term of a running sum: the product, formed in extended precision from
// the two extended values, is added to the double sum in extended precision
// and the result rounded to double; infinite where it leaves the double
// range. A product formed beforehand and kept as an extended value adds the
// very same bits.
inline double SumWithTerm(double sum, Extended product)
{
    return static_cast<double>(product + sum);
}

// The same in place; false, the sum left as it was, where it overflows.
inline bool AddTerm(double& sum, Extended product)
{
    const double next = SumWithTerm(sum, product);
    if (std::isinf(next))
        return false;
    sum = next;
    return true;
}

inline bool AddProduct(double& sum, Extended rating, Extended importance)
{
    return AddTerm(sum, rating * importance);
}

// The convolution's order of work for the alternative in reference row
// `row`: for each criterion, each parameter in turn, the rating's look-up,
// then the importance's, then the term. `lookUp(column, row, scaleColumn)`
// gives the value in that scale column of the grade the reference cell
// names, or throws; so the first failure in this order is the one that
// escapes, whatever the cells are read from.
template <class LookUp>
TGrade ConvolveRow(int row, std::int64_t criteria, LookUp&& lookUp)
{
    TGrade sum;
    for (std::int64_t k = 1; k <= criteria; ++k) {
        const int column = static_cast<int>(k);
        for (const TConvolutionParameter& parameter : ConvolutionParameters) {
            const Extended rating = lookUp(column, row, parameter.ScaleColumn);
            const Extended importance = lookUp(column, ImportanceRow, parameter.ScaleColumn);
            if (!AddProduct(sum.*parameter.Field, rating, importance))
                throw EOverflow();
        }
    }
    return sum;
}

} // namespace fuzzy
