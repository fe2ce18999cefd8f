/*
 * Looks cells up in a map, logging each read before it can fail.
 */
#include "MapCellSource.h"

#include "fuzzy/Errors.h"

std::string MapCellSource::Cell(int col, int row) const
{
    reads.push_back({col, row});
    if (row < 0)
        throw fuzzy::EListError(row);
    const auto found = cells_.find({col, row});
    return found == cells_.end() ? std::string() : found->second;
}
