#pragma once

#include "Grade.h"
#include "NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace fuzzy {

// The centre of gravity of a triangle: (From + Middle + To) / 3, summed and
// divided in extended precision.
inline Extended Centroid(const TGrade& grade)
{
    return (Extended(grade.From) + grade.Middle + grade.To) / 3;
}

// The gap that sets a value and any other of no larger magnitude apart as
// the cells write them: a unit of the 15th significant digit is at most
// 10^-14 of the value, and the margin covers the rounding of the product.
// Infinite, setting nothing apart, where the value is so small that the
// product would lose bits.
inline Extended WrittenApartGap(Extended larger)
{
    const Extended magnitude = std::fabs(larger);
    return magnitude >= 0x1p-16000L ? magnitude * 1.0000001e-14L : std::numeric_limits<Extended>::infinity();
}

// How two values compare as the cells write them: 0 where RealToText writes
// them alike, otherwise -1 or 1 as a is below or above b. A value that is
// not a number is neither below nor above any other. Values at least the gap
// apart are written apart, which settles most pairs without writing digits.
inline int CompareAsWritten(Extended a, Extended b)
{
    if (a == b || std::isnan(a) || std::isnan(b))
        return 0;
    const Extended larger = std::fabs(a) < std::fabs(b) ? b : a;
    if (!(std::fabs(a - b) >= WrittenApartGap(larger)) && WrittenAlike(a, b))
        return 0;
    return a < b ? -1 : 1;
}

// The place of each value when the values are ordered largest first, as
// written: values written alike share a place, and the next place counts
// all before it (1, 1, 3).
std::vector<int> PlacesLargestFirst(const std::vector<Extended>& values);

// The values that PlacesLargestFirst gives place 1, those with none above
// them as written, as bits: bit i for values[i]. At most 32 values.
// Allocates nothing, for the many trials of one task.
inline std::uint32_t FirstPlaces(const Extended* values, std::size_t count)
{
    if (count == 0)
        return 0;
    // Without NaN no value is larger than the largest, and the values
    // written as it is are those not below it.
    Extended largest = values[0];
    for (std::size_t i = 1; i < count; ++i)
        if (values[i] > largest)
            largest = values[i];
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (CompareAsWritten(values[i], largest) >= 0)
            first |= std::uint32_t(1) << i;
    return first;
}

} // namespace fuzzy
