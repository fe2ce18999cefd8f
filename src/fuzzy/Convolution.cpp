#include "Convolution.h"

#include "NumberText.h"

#include <cstdint>

namespace fuzzy {

TGrade ConvolveAlternative(const TCellSource& reference, const TCellSource& scale,
                           int alternative, int criteria)
{
    // Wraps like the 32-bit row arithmetic it stands for; the last
    // alternative number then names a negative row, which the source rejects.
    const int row = static_cast<int>(static_cast<std::uint32_t>(alternative) + 1u);
    // Cells are converted afresh at every look-up, so the first failing
    // read, in the order of the look-ups, is the one reported.
    return ConvolveRow(row, criteria, [&](int column, int cellRow, int scaleColumn) {
        const int grade = TextToInteger(reference.Cell(column, cellRow));
        return TextToReal(scale.Cell(scaleColumn, grade));
    });
}

} // namespace fuzzy
