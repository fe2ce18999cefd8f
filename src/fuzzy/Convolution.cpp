#include "Convolution.h"

#include "Errors.h"
#include "NumberText.h"

#include <cstdint>

namespace fuzzy {
namespace {

// The value in the given scale column of the grade that a reference cell
// names. Cells are converted afresh at every look-up, so the first failing
// read, in the order of the look-ups, is the one reported.
Extended LookUp(const TCellSource& reference, const TCellSource& scale, int col, int row, int scaleColumn)
{
    const int grade = TextToInteger(reference.Cell(col, row));
    return TextToReal(scale.Cell(scaleColumn, grade));
}

} // namespace

TGrade ConvolveAlternative(const TCellSource& reference, const TCellSource& scale,
                           int alternative, int criteria)
{
    // Wraps like the 32-bit row arithmetic it stands for; the last
    // alternative number then names a negative row, which the source rejects.
    const int row = static_cast<int>(static_cast<std::uint32_t>(alternative) + 1u);
    const int importanceRow = 1;

    struct Parameter {
        int scaleColumn;
        double TGrade::*field;
    };
    static constexpr Parameter parameters[] = {
        {1, &TGrade::From}, {2, &TGrade::To}, {3, &TGrade::Middle}};

    TGrade sum;
    // Counted wider than int, so that a count of INT32_MAX still ends.
    for (std::int64_t k = 1; k <= criteria; ++k) {
        const int column = static_cast<int>(k);
        for (const Parameter& parameter : parameters) {
            const Extended rating = LookUp(reference, scale, column, row, parameter.scaleColumn);
            const Extended importance = LookUp(reference, scale, column, importanceRow, parameter.scaleColumn);
            sum.*parameter.field = StoreAsDouble(rating * importance + sum.*parameter.field);
        }
    }
    return sum;
}

} // namespace fuzzy
