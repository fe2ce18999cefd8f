#pragma once

#include "fuzzy/Grade.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The points of one curve, kept exactly, in fixed-size blocks: a curve of
// millions of points never holds more than one block beyond its points, and
// growing never copies what is stored. Each run of SummaryPoints points
// remembers where its lowest and highest Y stand, so that the extremes of a
// long stretch are found without reading every point.
class PointStore {
public:
    // 2 MiB: one huge page where the system offers them.
    static constexpr std::size_t BlockPoints = (std::size_t(2) << 20) / sizeof(fuzzy::TPoint);
    static constexpr std::size_t SummaryPoints = 256;

    PointStore() = default;
    PointStore(const PointStore&) = delete;
    PointStore& operator=(const PointStore&) = delete;
    ~PointStore();

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    const fuzzy::TPoint& operator[](std::size_t index) const
    {
        return blocks_[index / BlockPoints][index % BlockPoints];
    }
    const fuzzy::TPoint& Back() const { return tail_[-1]; }

    void Append(double x, double y)
    {
        if (tailFree_ == 0)
            StartBlock();
        *tail_++ = {x, y};
        --tailFree_;
        const auto offset = static_cast<std::uint8_t>(size_ % SummaryPoints);
        ++size_;
        if (offset == 0) {
            runs_.push_back({0, 0});
            runLow_ = runHigh_ = y;
        } else if (y < runLow_) {
            runLow_ = y;
            runs_.back().min = offset;
        } else if (y > runHigh_) {
            runHigh_ = y;
            runs_.back().max = offset;
        }
    }

    // Moves every later point one place on: fine for the rare point that
    // does not come last.
    void Insert(std::size_t index, double x, double y);

    // Empties the store but keeps its blocks for the next points, so that a
    // curve drawn again does not fault its memory in again.
    void Clear();
    // Gives back the blocks no point uses.
    void ReleaseSpareBlocks();

    // The first index whose X is greater than x (points are in ascending X).
    std::size_t UpperBound(double x) const;

    // The indices of the lowest and the highest Y in [first, last), the
    // earliest of equal ones; the range must not be empty.
    std::pair<std::size_t, std::size_t> MinMaxY(std::size_t first, std::size_t last) const;

private:
    fuzzy::TPoint& At(std::size_t index) { return blocks_[index / BlockPoints][index % BlockPoints]; }
    void StartBlock();
    void Resummarise(std::size_t from);

    // Offsets of the lowest and highest Y within one run.
    struct Extremes {
        std::uint8_t min = 0;
        std::uint8_t max = 0;
    };
    static_assert(SummaryPoints <= 256 && BlockPoints % SummaryPoints == 0);

    std::vector<fuzzy::TPoint*> blocks_;
    std::vector<Extremes> runs_;
    std::size_t size_ = 0;
    fuzzy::TPoint* tail_ = nullptr;
    std::size_t tailFree_ = 0;
    double runLow_ = 0;
    double runHigh_ = 0;
};
