/*
 * Copies table cells into maps keyed by column and row, so that later reads do not touch the
 * tables. The constructor first copies the fixed scale rows, then walks the reference cells the
 * two counts allow and adds the scale row each one names. Both steps write to the same scale copy,
 * where a cell already present is left as it is.
 */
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
    // One search: a group of experts copies a thousand cells at a click.
    const std::pair<int, int> key(col, row);
    // Gives either the cell itself or the place for it, which then serves as the insertion hint.
    const auto at = cells_.lower_bound(key);
    if (at == cells_.end() || at->first != key)
        cells_.emplace_hint(at, key, source.Cell(col, row));
}

namespace {

void CopyScaleRow(const TCellSource& scale, int grade, TTaskSnapshot::TCopiedCells& scaleCopy)
{
    if (grade >= 0)
        for (int col = 1; col <= ScaleColumnCount; ++col)
            scaleCopy.Copy(scale, col, grade);
}

} // namespace

void TTaskSnapshot::CopyGrades(const TCellSource& scale, TCopiedCells& scaleCopy)
{
    for (int grade = 1; grade <= MaxGrades; ++grade)
        CopyScaleRow(scale, grade, scaleCopy);
}

void TTaskSnapshot::CopyReference(const TCellSource& reference, const TCellSource& scale,
                                  const std::string& alternativeCount, const std::string& criteriaCount,
                                  TCopiedCells& referenceCopy, TCopiedCells& scaleCopy)
{
    const int alternatives = std::min(CountOrZero(alternativeCount), CopiedCount);
    const int criteria = std::min(CountOrZero(criteriaCount), CopiedCount);
    // The rows run to alternatives + 1, so without this a count of 0 could still reach the
    // importance row.
    if (alternatives <= 0)
        return;
    for (int row = ImportanceRow; row <= alternatives + 1; ++row)
        for (int col = 1; col <= criteria; ++col) {
            referenceCopy.Copy(reference, col, row);
            try {
                // The grade is read from the copy, so the scale row matches the text kept; a cell
                // reading 9 adds row 9.
                CopyScaleRow(scale, TextToInteger(referenceCopy.Cell(col, row)), scaleCopy);
            } catch (const Exception&) {
                // A cell that names no row leaves nothing to copy.
            }
        }
}

TTaskSnapshot::TTaskSnapshot(const TCellSource& reference, const TCellSource& scale, std::string gradeCount,
                             std::string alternativeCount, std::string criteriaCount)
    : gradeCount_(std::move(gradeCount)), alternativeCount_(std::move(alternativeCount)),
      criteriaCount_(std::move(criteriaCount))
{
    CopyGrades(scale, scale_);
    // The parameters have been moved from by now, so the counts come from the members.
    CopyReference(reference, scale, alternativeCount_, criteriaCount_, reference_, scale_);
}

} // namespace fuzzy
