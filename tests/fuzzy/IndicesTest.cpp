/*
 * Checks four ways of ranking triangular grades: three linear indices, and one that measures how
 * far a grade can be at least as large as another. Most checks go through RankByIndices, whose
 * result is read by casting a TRankingIndex to a position and then taking that ranking's values or
 * places. Expected numbers are compared with EXPECT_EQ and no tolerance, so the inputs are picked
 * to come out exact.
 */
#include "fuzzy/Indices.h"
#include "fuzzy/Ranking.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fuzzy;

namespace {

// Ranks the triangle as the only entry, so Values[0] is its own index value.
Extended IndexOf(TRankingIndex index, const TGrade& triangle)
{
    return RankByIndices({triangle})[int(index)].Values[0];
}

} // namespace

TEST(Indices, TheLinearOnesWeighTheVerticesAndFollowAShift)
{
    // For {0, 1, 8} the expected numbers are (0 + 1 + 8) / 3 = 3, (0 + 4 × 1 + 8) / 6 = 2 and (0 +
    // 2 × 1 + 8) / 4 = 2.5.
    struct Case {
        TGrade triangle;
        Extended centroid, gradedMean, signedDistance;
        bool shiftsExactly; // by 0.5, -2 and 1024
    };
    // Vertices chosen so that every index is exact.
    const Case cases[] = {
        {{0, 1, 8}, 3, 2, 2.5L, true},
        {{-6, 0, 0}, -2, -1, -1.5L, true},
        {{8, 1, 0}, 3, 2, 2.5L, true}, // reversed: the same sums
        {{0.1, 0.1, 0.1}, 0.1, 0.1, 0.1, false}, // crisp: the value itself
        {{1e300, 1e300, 1e300}, 1e300, 1e300, 1e300, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IndexOf(TRankingIndex::Centroid, c.triangle), c.centroid);
        EXPECT_EQ(IndexOf(TRankingIndex::GradedMean, c.triangle), c.gradedMean);
        EXPECT_EQ(IndexOf(TRankingIndex::SignedDistance, c.triangle), c.signedDistance);
        if (!c.shiftsExactly)
            continue;
        for (const double t : {0.5, -2.0, 1024.0}) {
            const TGrade shifted{c.triangle.From + t, c.triangle.Middle + t, c.triangle.To + t};
            EXPECT_EQ(IndexOf(TRankingIndex::Centroid, shifted), c.centroid + t);
            EXPECT_EQ(IndexOf(TRankingIndex::GradedMean, shifted), c.gradedMean + t);
            EXPECT_EQ(IndexOf(TRankingIndex::SignedDistance, shifted), c.signedDistance + t);
        }
    }
}

TEST(Indices, PossibilityOfBeingAtLeastAnother)
{
    const TGrade a{0, 5, 6}, b{2, 4, 9}, c{7, 8, 9}, reversed{6, 3, 1};
    EXPECT_EQ(PossibilityAtLeast(a, b), 1); // a's peak is the higher
    EXPECT_EQ(PossibilityAtLeast(b, a), 9.0L / 10); // N = 9 - 0, peaks 1 apart
    EXPECT_EQ(PossibilityAtLeast(a, c), 0); // c starts where a has ended
    // The overlap is 9 - 7 = 2 and the peaks lie 8 - 4 = 4 apart, giving 2 / (2 + 4).
    EXPECT_EQ(PossibilityAtLeast(b, c), 2.0L / 6);
    const TGrade all[] = {a, b, c, reversed, {0.1, 0.2, 0.7}, {-1e300, 0, 1e300}};
    for (const TGrade& x : all) {
        EXPECT_EQ(PossibilityAtLeast(x, x), 1);
        for (const TGrade& y : all) {
            const Extended degree = PossibilityAtLeast(x, y);
            EXPECT_TRUE(degree >= 0 && degree <= 1);
            // Whichever peak is the higher, one of the two directions must be fully possible.
            EXPECT_TRUE(degree == 1 || PossibilityAtLeast(y, x) == 1);
        }
    }
    EXPECT_EQ(PossibilityIndices({a}), std::vector<Extended>{1});
    // Each value is the least degree against the others: b gets min(9/10, 2/6), and a gets 0
    // because of c.
    EXPECT_EQ(PossibilityIndices({a, b, c}), (std::vector<Extended>{0, 2.0L / 6, 1}));
}

TEST(Indices, EachRanksLargestFirstAsWrittenAndTheyMayDisagree)
{
    // a's peak stands above b's, b's mass lies further right.
    const TGrade a{0, 5, 6}, b{2, 4, 9};
    const auto rankings = RankByIndices({a, b});
    EXPECT_EQ(rankings[int(TRankingIndex::Centroid)].Places, (std::vector<int>{2, 1}));
    EXPECT_EQ(rankings[int(TRankingIndex::GradedMean)].Places, (std::vector<int>{2, 1}));
    EXPECT_EQ(rankings[int(TRankingIndex::SignedDistance)].Places, (std::vector<int>{2, 1}));
    EXPECT_EQ(rankings[int(TRankingIndex::Possibility)].Places, (std::vector<int>{1, 2}));
    // Equal triangles share every first place; so do values written alike.
    for (const auto& ranking : RankByIndices({a, a, b}))
        EXPECT_EQ(ranking.Places[0], ranking.Places[1]);
    // The next double after 6; the difference vanishes in the written digits, so the places must
    // be shared.
    const TGrade nearA{0, 5, 6 + 0x1p-50};
    for (const auto& ranking : RankByIndices({a, nearA}))
        EXPECT_EQ(ranking.Places, (std::vector<int>{1, 1}));
}
