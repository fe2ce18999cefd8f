/*
 * Keeps texts in a hash map under one packed key; writing an empty text erases the entry.
 */
#include "CellStore.h"

const QString& CellStore::Get(int col, int row) const
{
    static const QString empty;
    auto found = cells_.find(Key(col, row));
    return found == cells_.end() ? empty : found->second;
}

void CellStore::Set(int col, int row, const QString& text)
{
    if (text.isEmpty())
        cells_.erase(Key(col, row));
    else
        cells_[Key(col, row)] = text;
}

std::uint64_t CellStore::Key(int col, int row)
{
    // Column in the high half, row in the low: (1, 2) gives 0x100000002.
    return (std::uint64_t(std::uint32_t(col)) << 32) | std::uint32_t(row);
}
