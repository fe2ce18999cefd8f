#pragma once

#include "Extended.h"
#include "Grade.h"

#include <array>
#include <vector>

namespace fuzzy {

// Ranking indices of a triangle (a, b, c) = (From, Middle, To) besides its
// centre of gravity, each formed in extended precision; larger is better.

// (a + 4b + c) / 6.
inline Extended GradedMean(const TGrade& triangle)
{
    return (Extended(triangle.From) + 4 * Extended(triangle.Middle) + triangle.To) / 6;
}

// (a + 2b + c) / 4.
inline Extended SignedDistance(const TGrade& triangle)
{
    return (Extended(triangle.From) + 2 * Extended(triangle.Middle) + triangle.To) / 4;
}

// The degree of possibility that x is at least y: 1 where x's peak is at
// least y's, 0 where y's left foot is at least x's right one, and otherwise
// N / (N + (b_y - b_x)) with N = c_x - a_y, which rounding keeps in [0, 1].
Extended PossibilityAtLeast(const TGrade& x, const TGrade& y);

// Each triangle's least degree of possibility of being at least every other
// one; 1 for a triangle alone.
std::vector<Extended> PossibilityIndices(const std::vector<TGrade>& triangles);

// The indices in the order they are shown.
enum class TRankingIndex { Centroid, GradedMean, SignedDistance, Possibility };
inline constexpr int RankingIndexCount = 4;

// One index of every triangle, in order, and the places it gives them,
// largest first as written (PlacesLargestFirst).
struct TIndexRanking {
    std::vector<Extended> Values;
    std::vector<int> Places;
};
std::array<TIndexRanking, RankingIndexCount> RankByIndices(const std::vector<TGrade>& triangles);

} // namespace fuzzy
