#pragma once

#include "fuzzy/Curve.h"

#include <cstdint>
#include <utility>
#include <vector>

// The points of one chart curve in ascending X: a kept membership curve,
// read from its generator, merged with points added one at a time, each
// of which goes after the points with an equal X that were there before
// it. Indices count the merged sequence.
class SeriesPoints {
public:
    using Index = std::int64_t;

    Index Size() const { return curve_.Count() + Index(added_.size()); }
    bool Empty() const { return Size() == 0; }
    fuzzy::TPoint operator[](Index index) const;
    double X(Index index) const;
    fuzzy::TPoint Back() const { return (*this)[Size() - 1]; }

    const fuzzy::TCurve& Curve() const { return curve_; }
    // Whether any point was added one at a time; without, the points are the curve's.
    bool HasAddedPoints() const { return !added_.empty(); }
    // Those points, in the order they stand.
    std::vector<fuzzy::TPoint> AddedPoints() const;

    void Clear();
    // Keeps the whole curve; a series keeps one curve until it is emptied.
    void AddCurve(fuzzy::TCurve curve);
    void Add(double x, double y);

    // The first index whose X is at least x, searching [first, last).
    Index LowerBound(double x, Index first, Index last) const;
    // The first index in [first, last) whose X satisfies `reached`, where it
    // holds for a suffix of the range.
    template <class Reached>
    Index FirstWithX(Index first, Index last, Reached reached) const;

    // The indices of the lowest and the highest Y in [first, last), the
    // earliest of equal ones; the range must not be empty.
    std::pair<Index, Index> MinMaxY(Index first, Index last) const;
    // The index in [first, last) whose Y is nearest y, the earliest of
    // equally near ones; the range must not be empty.
    Index NearestY(double y, Index first, Index last) const;

private:
    struct Added {
        double X;
        double Y;
        // Points of the kept curve before this one.
        Index CurveBefore;
    };

    Index IndexOfAdded(std::size_t added) const { return Index(added) + added_[added].CurveBefore; }
    // The number of added points before merged index `index`.
    std::size_t AddedBefore(Index index) const;
    Index IndexOfCurvePoint(Index point) const;
    // Calls take(merged index) for the few points of the kept curve in
    // [first, last) among which its extremes (or its point nearest y) lie.
    template <class Take>
    void CurveCandidates(Index first, Index last, const double* nearY, Take take) const;

    fuzzy::TCurve curve_;
    std::vector<Added> added_;
};

template <class Reached>
SeriesPoints::Index SeriesPoints::FirstWithX(Index first, Index last, Reached reached) const
{
    // Without added points the curve searches its runs itself.
    if (added_.empty())
        return curve_.FirstWithX(first, last, reached);
    while (first < last) {
        const Index middle = first + (last - first) / 2;
        if (reached(X(middle)))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}
