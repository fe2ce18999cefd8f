#pragma once

#include "Extended.h"
#include "ParsedTask.h"

#include <optional>
#include <vector>

namespace fuzzy {

// One alternative's centre of gravity split by criterion. The centre of a
// sum of triangles is the sum of the terms' centres, so criterion k's part
// is (ratingFrom × importanceFrom + ratingMiddle × importanceMiddle +
// ratingTo × importanceTo) / 3, all in extended precision. The parts add up
// to the centre of the command's triangle within the rounding of its
// running sums, not to the bit.
struct TContribution {
    std::vector<Extended> Parts; // criteria 1 ... n
    Extended Centre = 0; // of the triangle the command computed
};

// For every alternative of a complete task.
std::vector<TContribution> CriterionParts(const TParsedTask& task);

// A part's share of the alternative's parts: its absolute value over the sum
// of all parts' absolute values, as a whole percent, halves rounded up;
// none when every part is 0.
std::optional<int> SharePercent(const std::vector<Extended>& parts, std::size_t part);

} // namespace fuzzy
