#include "PointStore.h"

void PointStore::Append(double x, double y)
{
    if (size_ % BlockPoints == 0 && size_ / BlockPoints == blocks_.size())
        blocks_.push_back(std::make_unique_for_overwrite<fuzzy::TPoint[]>(BlockPoints));
    At(size_) = {x, y};
    Summarise(size_);
    ++size_;
}

void PointStore::Insert(std::size_t index, double x, double y)
{
    if (index >= size_) {
        Append(x, y);
        return;
    }
    const fuzzy::TPoint last = Back();
    Append(last.X, last.Y);
    for (std::size_t i = size_ - 2; i > index; --i)
        At(i) = At(i - 1);
    At(index) = {x, y};
    for (std::size_t i = index - index % SummaryPoints; i < size_; ++i)
        Summarise(i);
}

void PointStore::Clear()
{
    blocks_.clear();
    blocks_.shrink_to_fit();
    runs_.clear();
    runs_.shrink_to_fit();
    size_ = 0;
}

void PointStore::Summarise(std::size_t index)
{
    const std::size_t run = index / SummaryPoints;
    const auto offset = static_cast<std::uint8_t>(index % SummaryPoints);
    if (offset == 0) {
        if (run == runs_.size())
            runs_.push_back({});
        runs_[run] = {0, 0};
        return;
    }
    const std::size_t start = run * SummaryPoints;
    Extremes& extremes = runs_[run];
    const double y = At(index).Y;
    if (y < At(start + extremes.min).Y)
        extremes.min = offset;
    if (y > At(start + extremes.max).Y)
        extremes.max = offset;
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
