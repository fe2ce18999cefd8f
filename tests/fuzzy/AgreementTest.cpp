/*
 * Checks how far rankings agree: the concordance of a whole group, the correlation of two
 * rankings, and the two-decimal text of a coefficient. Ties count as mean ranks, and a ranking set
 * without variation or with too little to compare gives no value rather than zero. Coefficients
 * are fractions, so the rounding can be tested at exact halves. The decimal separator is shared
 * state that the text depends on.
 */
#include "fuzzy/Agreement.h"
#include "fuzzy/NumberText.h"
#include "support/CoefficientText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace fuzzy;

namespace {

class Agreement : public ::testing::Test {
protected:
    // The separator outlives a test, and the rounding test switches it to a comma, so each test
    // sets its own starting point.
    void SetUp() override { SetDecimalSeparator("."); }
};

} // namespace

TEST_F(Agreement, ConcordanceCountsTiesAsMeanRanks)
{
    // Three experts: the rank sums are 4, 6 and 8 around a mean of 6, so the squared deviations
    // add up to 8 and W is 12 · 8 / (9 · 24) = 4/9.
    struct Case {
        const char* name;
        std::vector<std::vector<int>> rankings;
        std::optional<Extended> w;
    } const cases[] = {
        {"three experts", {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}}, 4.0L / 9},
        {"opposite", {{1, 2, 3}, {3, 2, 1}}, 0},
        {"identical", {{2, 1, 3}, {2, 1, 3}, {2, 1, 3}}, 1},
        // 13/16 without the correction for the tie.
        {"a tie", {{1, 1, 3}, {1, 2, 3}}, 13.0L / 14},
        {"one ties everything", {{1, 1}, {1, 2}}, 0.5},
        {"one alternative", {{1}, {1}, {1}}, std::nullopt},
        {"every expert ties everything", {{1, 1, 1}, {1, 1, 1}}, std::nullopt},
        // One ranking agrees with itself: no agreement of a group.
        {"one expert", {{2, 1, 3}}, std::nullopt},
        {"no expert", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<TCoefficient> w = Concordance(c.rankings);
        ASSERT_EQ(w.has_value(), c.w.has_value()) << c.name;
        if (w) {
            EXPECT_EQ(w->Value(), *c.w) << c.name;
        }
    }
}

TEST_F(Agreement, CorrelationOfMeanRanks)
{
    struct Case {
        std::vector<int> places, others;
        std::optional<std::string> rho;
    } const cases[] = {
        {{1, 2, 3}, {1, 2, 3}, "1.00"},
        {{1, 2, 3}, {3, 2, 1}, "-1.00"},
        {{1, 3, 2}, {1, 2, 3}, "0.50"},
        // Mean ranks 1.5, 1.5, 3: 18 / sqrt(432).
        {{1, 1, 3}, {1, 2, 3}, "0.87"},
        {{1, 1, 1}, {1, 2, 3}, std::nullopt},
        {{1, 2, 3}, {2, 2, 2}, std::nullopt},
        {{1}, {1}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoefficientText(RankCorrelation(c.places, c.others)), c.rho)
            << ::testing::PrintToString(c.places);
}

TEST_F(Agreement, TwoDecimalsRoundHalvesAwayFromZeroExactly)
{
    SetDecimalSeparator(",");
    // A third field of true puts the denominator under a square root: 29/√40000 is exactly 0.145
    // and rounds to 0,15, while 29/√40001 falls just short. A negative value that rounds to zero
    // loses its sign.
    struct Case {
        TCoefficient coefficient;
        const char* text;
    } const cases[] = {
        {{13, 14}, "0,93"},
        {{1, 8}, "0,13"},
        {{-1, 8}, "-0,13"},
        // 0.145, which a double holds a little below the half.
        {{29, 200}, "0,15"},
        {{-29, 200}, "-0,15"},
        {{29, 40000, true}, "0,15"},
        {{29, 40001, true}, "0,14"},
        {{1, 64, true}, "0,13"},
        {{-1, 250}, "0,00"},
        {{-1, 200}, "-0,01"},
        {{0, 5}, "0,00"},
        {{1, 1}, "1,00"},
        {{-7, 49, true}, "-1,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TwoDecimalsText(c.coefficient), c.text)
            << c.coefficient.Numerator << ", " << c.coefficient.Denominator;
    SetDecimalSeparator(".");
    EXPECT_EQ(TwoDecimalsText({4, 9}), "0.44");
}
