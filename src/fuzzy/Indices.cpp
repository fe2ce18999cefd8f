/*
 * Scores triangles by four indices and ranks them by each one separately. RankByIndices fills all
 * the value lists in the order of the triangles, then derives places from each; the possibility
 * index compares every triangle with all the others, so it is computed from the whole list.
 */
#include "Indices.h"

#include "Ranking.h"

#include <algorithm>

namespace fuzzy {

Extended PossibilityAtLeast(const TGrade& x, const TGrade& y)
{
    // This test must come first: once it is passed, y's peak is strictly higher, which the final
    // division relies on.
    if (Extended(x.Middle) >= y.Middle)
        return 1;
    if (Extended(y.From) >= x.To)
        return 0;
    // Here N > 0 and b_y > b_x, so the denominator is not 0, and N over N
    // plus a positive value stays within [0, 1] however it rounds.
    const Extended n = Extended(x.To) - y.From;
    // For x = (1, 2, 4) and y = (3, 5, 6), n is 1 and the result is 1 / (1 + 3) = 0.25.
    return n / (n + (Extended(y.Middle) - x.Middle));
}

std::vector<Extended> PossibilityIndices(const std::vector<TGrade>& triangles)
{
    // Starting at 1, the largest possible degree, lets the minimum only lower it.
    std::vector<Extended> indices(triangles.size(), 1);
    for (std::size_t i = 0; i < triangles.size(); ++i)
        for (std::size_t j = 0; j < triangles.size(); ++j)
            if (j != i)
                indices[i] = std::min(indices[i], PossibilityAtLeast(triangles[i], triangles[j]));
    return indices;
}

std::array<TIndexRanking, RankingIndexCount> RankByIndices(const std::vector<TGrade>& triangles)
{
    std::array<TIndexRanking, RankingIndexCount> rankings;
    for (const TGrade& triangle : triangles) {
        rankings[int(TRankingIndex::Centroid)].Values.push_back(Centroid(triangle));
        rankings[int(TRankingIndex::GradedMean)].Values.push_back(GradedMean(triangle));
        rankings[int(TRankingIndex::SignedDistance)].Values.push_back(SignedDistance(triangle));
    }
    rankings[int(TRankingIndex::Possibility)].Values = PossibilityIndices(triangles);
    for (TIndexRanking& ranking : rankings)
        ranking.Places = PlacesLargestFirst(ranking.Values);
    return rankings;
}

} // namespace fuzzy
