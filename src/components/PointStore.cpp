/*
 * Grows, edits and searches a curve's points in blocks that stay where they were allocated. Append
 * fills the tail block and calls StartBlock when it has no room; Insert appends first, then shifts
 * points and rebuilds the run summaries that MinMaxY reads. Clear keeps the blocks for reuse until
 * ReleaseSpareBlocks frees them.
 */
#include "PointStore.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t BlockBytes = PointStore::BlockPoints * sizeof(fuzzy::TPoint);

fuzzy::TPoint* AllocateBlock()
{
    // Aligned to its own size, so that a single huge page can back the block.
    void* block = std::aligned_alloc(BlockBytes, BlockBytes);
    if (!block)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // One page fault per block instead of 512: filling a curve of millions
    // of points is otherwise dominated by faulting its memory in.
    madvise(block, BlockBytes, MADV_HUGEPAGE);
#endif
    return static_cast<fuzzy::TPoint*>(block);
}

} // namespace

PointStore::~PointStore()
{
    for (fuzzy::TPoint* block : blocks_)
        std::free(block);
}

void PointStore::StartBlock()
{
    // Append calls this only with tailFree_ at 0, when size_ is a multiple of BlockPoints, so this
    // is the next block's index. After Clear it is 0, and kept blocks are filled again before new
    // ones are allocated.
    const std::size_t block = size_ / BlockPoints;
    if (block == blocks_.size()) {
        fuzzy::TPoint* fresh = AllocateBlock();
        try {
            blocks_.push_back(fresh);
        } catch (...) {
            // Until push_back succeeds, the destructor does not know of this block.
            std::free(fresh);
            throw;
        }
    }
    tail_ = blocks_[block];
    tailFree_ = BlockPoints;
}

void PointStore::Insert(std::size_t index, double x, double y)
{
    if (index >= size_) {
        Append(x, y);
        return;
    }
    // Doubling the last point lets Append do the growing: inserting N at 1 turns A B C into A B C
    // C, then A B B C, then A N B C.
    const fuzzy::TPoint last = Back();
    Append(last.X, last.Y);
    for (std::size_t i = size_ - 2; i > index; --i)
        At(i) = At(i - 1);
    At(index) = {x, y};
    Resummarise(index);
}

void PointStore::Resummarise(std::size_t from)
{
    // Earlier runs are untouched, but each later one has points moved across its border. Index 300
    // starts at run 1.
    for (std::size_t run = from / SummaryPoints; run < runs_.size(); ++run) {
        const std::size_t start = run * SummaryPoints;
        const std::size_t end = std::min(start + SummaryPoints, size_);
        Extremes extremes;
        double low = At(start).Y;
        double high = low;
        for (std::size_t i = start + 1; i < end; ++i) {
            const double value = At(i).Y;
            if (value < low) {
                low = value;
                extremes.min = static_cast<std::uint8_t>(i - start);
            } else if (value > high) {
                high = value;
                extremes.max = static_cast<std::uint8_t>(i - start);
            }
        }
        runs_[run] = extremes;
        // The last pass leaves the last run's values here, which the next Append compares with.
        runLow_ = low;
        runHigh_ = high;
    }
}

void PointStore::Clear()
{
    runs_.clear();
    size_ = 0;
    // Without free room the next Append goes through StartBlock, and it sets runLow_ and runHigh_
    // afresh.
    tail_ = nullptr;
    tailFree_ = 0;
}

void PointStore::ReleaseSpareBlocks()
{
    // Rounded up, so a partly filled block, where tail_ points, is kept.
    const std::size_t used = (size_ + BlockPoints - 1) / BlockPoints;
    for (std::size_t block = used; block < blocks_.size(); ++block)
        std::free(blocks_[block]);
    blocks_.resize(used);
    if (size_ == 0) {
        blocks_.shrink_to_fit();
        runs_.shrink_to_fit();
    }
}

std::size_t PointStore::UpperBound(double x) const
{
    std::size_t low = 0;
    std::size_t high = size_;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if ((*this)[middle].X <= x)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::pair<std::size_t, std::size_t> PointStore::MinMaxY(std::size_t first, std::size_t last) const
{
    // For [100, 700), points 101 to 255 are read singly, 256 to 511 through their summary and 512
    // to 699 singly again.
    std::size_t min = first;
    std::size_t max = first;
    const auto take = [&](std::size_t index) {
        const double y = (*this)[index].Y;
        if (y < (*this)[min].Y)
            min = index;
        if (y > (*this)[max].Y)
            max = index;
    };
    std::size_t i = first + 1;
    for (; i < last && i % SummaryPoints != 0; ++i)
        take(i);
    for (; i + SummaryPoints <= last; i += SummaryPoints) {
        const Extremes& extremes = runs_[i / SummaryPoints];
        take(i + extremes.min);
        take(i + extremes.max);
    }
    for (; i < last; ++i)
        take(i);
    return {min, max};
}
