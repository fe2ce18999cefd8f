#include "TaskSnapshot.h"

#include "Convolution.h"
#include "Errors.h"
#include "NumberText.h"

#include <algorithm>

namespace fuzzy {
namespace {

// A count as the command reads it, 0 where it does not read: the command
// then reads no cell.
int CountOrZero(const std::string& text)
{
    try {
        return TextToInteger(text);
    } catch (const Exception&) {
        return 0;
    }
}

} // namespace

std::string TTaskSnapshot::TCopiedCells::Cell(int col, int row) const
{
    if (row < 0)
        throw EListError(row);
    const auto found = cells_.find({col, row});
    return found == cells_.end() ? std::string() : found->second;
}

void TTaskSnapshot::TCopiedCells::Copy(const TCellSource& source, int col, int row)
{
    if (cells_.count({col, row}) == 0)
        cells_.emplace(std::make_pair(col, row), source.Cell(col, row));
}

TTaskSnapshot::TTaskSnapshot(const TCellSource& reference, const TCellSource& scale, std::string gradeCount,
                             std::string alternativeCount, std::string criteriaCount)
    : gradeCount_(std::move(gradeCount)), alternativeCount_(std::move(alternativeCount)),
      criteriaCount_(std::move(criteriaCount))
{
    const auto copyScaleRow = [&](int grade) {
        if (grade >= 0)
            for (int col = 1; col <= ScaleColumnCount; ++col)
                scale_.Copy(scale, col, grade);
    };
    for (int grade = 1; grade <= MaxGrades; ++grade)
        copyScaleRow(grade);
    const int alternatives = std::min(CountOrZero(alternativeCount_), CopiedCount);
    const int criteria = std::min(CountOrZero(criteriaCount_), CopiedCount);
    if (alternatives <= 0)
        return;
    for (int row = ImportanceRow; row <= alternatives + 1; ++row)
        for (int col = 1; col <= criteria; ++col) {
            reference_.Copy(reference, col, row);
            try {
                copyScaleRow(TextToInteger(reference_.Cell(col, row)));
            } catch (const Exception&) {
                // A cell that names no row leaves nothing to copy.
            }
        }
}

} // namespace fuzzy
