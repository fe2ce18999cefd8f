#pragma once

#include "Grade.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzy {

// The centre of gravity of a triangle: (From + Middle + To) / 3, summed and
// divided in extended precision.
inline Extended Centroid(const TGrade& grade)
{
    return (Extended(grade.From) + grade.Middle + grade.To) / 3;
}

// The place of each value when the values are ordered largest first; equal
// values share a place, and the next place counts all before it (1, 1, 3).
std::vector<int> PlacesLargestFirst(const std::vector<Extended>& values);

// The values that PlacesLargestFirst gives place 1, those with no larger
// value, as bits: bit i for values[i]. At most 32 values. Allocates
// nothing, for the many trials of one task.
inline std::uint32_t FirstPlaces(const Extended* values, std::size_t count)
{
    if (count == 0)
        return 0;
    // Without NaN no value is larger than the largest, and every other
    // value is below it.
    Extended largest = values[0];
    for (std::size_t i = 1; i < count; ++i)
        if (values[i] > largest)
            largest = values[i];
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (!(values[i] < largest))
            first |= std::uint32_t(1) << i;
    return first;
}

} // namespace fuzzy
