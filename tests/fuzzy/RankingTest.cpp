#include "fuzzy/NumberText.h"
#include "fuzzy/Ranking.h"

#include <gtest/gtest.h>

using namespace fuzzy;

TEST(Centroid, IsTheMeanOfTheThreeParametersInExtendedPrecision)
{
    SetDecimalSeparator(",");
    EXPECT_EQ(RealToText(Centroid({0, 1.5, 4})), "1,83333333333333");
    EXPECT_EQ(Centroid({0, 1.5, 4}), 5.5L / 3);
    // The sum of three large doubles stays within the extended range.
    const double huge = 1.5e308;
    EXPECT_EQ(Centroid({huge, huge, huge}), Extended(huge));
    EXPECT_EQ(Centroid({-1, 0, 1}), 0);
}

TEST(Places, LargestFirstAndTiesShare)
{
    struct Case {
        std::vector<Extended> values;
        std::vector<int> places;
    };
    const Case cases[] = {
        {{1.5L, 3, 2}, {3, 1, 2}},
        {{2, 2, 1}, {1, 1, 3}},
        {{1, 2, 2}, {3, 1, 1}},
        {{7, 7, 7}, {1, 1, 1}},
        {{-0.0L, 0.0L, -1}, {1, 1, 3}},
        {{1, 3, 3, 2, 3}, {5, 1, 1, 4, 1}},
        {{5}, {1}},
        {{}, {}},
        // Written alike, 2 and 2.0000000000000004 share a place; a unit of
        // the 15th digit apart they do not.
        {{2, 2 + 0x1p-52L, 1}, {1, 1, 3}},
        {{2 + 0x1p-52L, 2, 2 + 2e-14L}, {2, 2, 1}},
        {{0.7466666666666666L, 0.7466666666666668L, 0.7466666666666676L}, {2, 2, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacesLargestFirst(c.values), c.places);
        // The trials' first places without allocating: those of place 1.
        std::uint32_t first = 0;
        for (std::size_t i = 0; i < c.places.size(); ++i)
            first |= std::uint32_t(c.places[i] == 1) << i;
        EXPECT_EQ(FirstPlaces(c.values.data(), c.values.size()), first);
    }
}
