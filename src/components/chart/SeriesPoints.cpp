/*
 * Presents one generated curve and the points added singly as one sequence in X order, without
 * storing the merged result. Each added point carries the number of curve points before it, so its
 * merged index is that number plus its own place, and a binary search tells which source an index
 * belongs to. Those numbers must not decrease along the added points: the index searches rely on
 * it, and both ways of putting data in keep it so. Extremes and nearest values come from a few
 * curve candidates and a scan of the added points in range.
 */
#include "SeriesPoints.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The first index in [first, last) for which `reached` holds, where it
// holds for a suffix of the range.
template <class Reached>
std::int64_t FirstReached(std::int64_t first, std::int64_t last, Reached reached)
{
    // An empty range gives `first`; where nothing is reached, the result is the original `last`.
    while (first < last) {
        const std::int64_t middle = first + (last - first) / 2;
        if (reached(middle))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

} // namespace

// Merged indices of added points strictly increase, which makes them searchable. With CurveBefore
// 0, 2, 2 they are 0, 3, 4, so index 3 has one added point before it and index 5 has three.
std::size_t SeriesPoints::AddedBefore(Index index) const
{
    return std::size_t(FirstReached(0, Index(added_.size()),
                                    [&](Index added) { return IndexOfAdded(std::size_t(added)) >= index; }));
}

SeriesPoints::Index SeriesPoints::IndexOfCurvePoint(Index point) const
{
    // With CurveBefore 0, 2, 2, curve point 1 lands at 1 + 1 = 2 and curve point 2 at 2 + 3 = 5.
    const auto after = std::partition_point(added_.begin(), added_.end(),
                                            [point](const Added& added) { return added.CurveBefore <= point; });
    return point + Index(after - added_.begin());
}

fuzzy::TPoint SeriesPoints::operator[](Index index) const
{
    const std::size_t before = AddedBefore(index);
    if (before < added_.size() && IndexOfAdded(before) == index)
        return {added_[before].X, added_[before].Y};
    return curve_.Point(index - Index(before));
}

// Spares working out Y, since FirstWithX calls this at each step of its search.
double SeriesPoints::X(Index index) const
{
    const std::size_t before = AddedBefore(index);
    if (before < added_.size() && IndexOfAdded(before) == index)
        return added_[before].X;
    return curve_.X(index - Index(before));
}

std::vector<fuzzy::TPoint> SeriesPoints::AddedPoints() const
{
    std::vector<fuzzy::TPoint> points;
    points.reserve(added_.size());
    for (const Added& point : added_)
        points.push_back({point.X, point.Y});
    return points;
}

void SeriesPoints::Clear()
{
    curve_ = {};
    added_ = {};
}

void SeriesPoints::AddCurve(fuzzy::TCurve curve)
{
    // Checked before anything changes, so a refused curve leaves the points as they were.
    if (curve_.Count() > 0)
        throw std::logic_error("A chart curve keeps one membership curve; empty it first");
    curve_ = std::move(curve);
    // The curve's points go after added points with an equal X.
    Index atLeast = 0;
    for (Added& added : added_) {
        // The running maximum keeps the places in order even where an X is not a number.
        added.CurveBefore = std::max(atLeast, curve_.LowerBound(added.X, 0, curve_.Count()));
        atLeast = added.CurveBefore;
    }
}

void SeriesPoints::Add(double x, double y)
{
    // Stops after added points with an equal X, as UpperBound below does for the curve's points.
    const auto at = std::partition_point(added_.begin(), added_.end(),
                                         [x](const Added& added) { return added.X <= x; });
    // Kept between its neighbours' places, so that the merge stays ordered
    // even where an X is not a number.
    const Index low = at == added_.begin() ? 0 : std::prev(at)->CurveBefore;
    const Index high = at == added_.end() ? curve_.Count() : at->CurveBefore;
    const Index before = std::clamp(curve_.UpperBound(x, 0, curve_.Count()), low, high);
    added_.insert(at, {x, y, before});
}

SeriesPoints::Index SeriesPoints::LowerBound(double x, Index first, Index last) const
{
    // Written as a negation so that an X that is not a number counts as reached.
    return FirstWithX(first, last, [x](double point) { return !(point < x); });
}

template <class Take>
void SeriesPoints::CurveCandidates(Index first, Index last, const double* nearY, Take take) const
{
    // Merged bounds become curve indices by taking off the added points before them.
    const Index curveFirst = first - Index(AddedBefore(first));
    const Index curveLast = last - Index(AddedBefore(last));
    const Index fallingStart = curve_.FallingStart();
    // Along either half Y is monotone, so the candidates are found by search.
    const std::pair<Index, Index> halves[] = {{curveFirst, std::min(curveLast, fallingStart)},
                                              {std::max(curveFirst, fallingStart), curveLast}};
    for (const auto& [begin, end] : halves) {
        // A range on one side of the peak leaves the other half empty.
        if (begin >= end)
            continue;
        const double yFirst = curve_.Y(begin);
        const double yLast = curve_.Y(end - 1);
        const bool rising = yFirst <= yLast;
        const auto reached = [rising](double y) {
            return [rising, y](double value) { return rising ? value >= y : value <= y; };
        };
        if (nearY) {
            // The earliest point of the stretch whose Y has reached the value.
            const Index at = curve_.FirstWithY(begin, end, reached(*nearY));
            // The value lies between these two neighbours, or beyond an end of the stretch, where
            // just one of them exists.
            if (at > begin)
                take(IndexOfCurvePoint(at - 1));
            if (at < end)
                take(IndexOfCurvePoint(at));
        } else {
            // The extremes: its first point and the earliest with its last Y,
            // which is rarely far from the end.
            take(IndexOfCurvePoint(begin));
            // For Y of 0, 0.5, 1, 1 this takes the third point, not the last.
            take(IndexOfCurvePoint(fuzzy::TCurve::Reader(curve_).FirstWithY(begin, end, reached(yLast), end - 1)));
        }
    }
}

std::pair<SeriesPoints::Index, SeriesPoints::Index> SeriesPoints::MinMaxY(Index first, Index last) const
{
    Index min = first;
    Index max = first;
    double low = (*this)[first].Y;
    double high = low;
    const auto take = [&](Index index, double y) {
        // Curve candidates come before added points whatever their indices, so ties are settled by
        // index rather than by order of arrival.
        if (y < low || (y == low && index < min)) {
            low = y;
            min = index;
        }
        if (y > high || (y == high && index < max)) {
            high = y;
            max = index;
        }
    };
    CurveCandidates(first, last, nullptr, [&](Index index) { take(index, (*this)[index].Y); });
    for (std::size_t added = AddedBefore(first); added < added_.size() && IndexOfAdded(added) < last; ++added)
        take(IndexOfAdded(added), added_[added].Y);
    return {min, max};
}

SeriesPoints::Index SeriesPoints::NearestY(double y, Index first, Index last) const
{
    Index nearest = first;
    double distance = std::fabs((*this)[first].Y - y);
    const auto take = [&](Index index, double value) {
        const double d = std::fabs(value - y);
        if (d < distance || (d == distance && index < nearest)) {
            distance = d;
            nearest = index;
        }
    };
    CurveCandidates(first, last, &y, [&](Index index) { take(index, (*this)[index].Y); });
    for (std::size_t added = AddedBefore(first); added < added_.size() && IndexOfAdded(added) < last; ++added)
        take(IndexOfAdded(added), added_[added].Y);
    return nearest;
}
