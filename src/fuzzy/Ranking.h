#pragma once

#include "Grade.h"

#include <vector>

namespace fuzzy {

// The centre of gravity of a triangle: (From + Middle + To) / 3, summed and
// divided in extended precision.
Extended Centroid(const TGrade& grade);

// The place of each value when the values are ordered largest first; equal
// values share a place, and the next place counts all before it (1, 1, 3).
std::vector<int> PlacesLargestFirst(const std::vector<Extended>& values);

} // namespace fuzzy
