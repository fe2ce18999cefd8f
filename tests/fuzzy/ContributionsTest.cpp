/*
 * Checks how an alternative's centre, the mean of its triangle's From, Middle and To, splits into
 * one part per criterion, and which percentage each part is given. Tables of cell texts become a
 * snapshot, the snapshot a parsed task, and CriterionParts works on that task. The decimal
 * separator is shared state that has to match the texts before they are parsed, so the fixture
 * sets a comma and the test whose tables use points switches it first.
 */
#include "fuzzy/Contributions.h"
#include "fuzzy/NumberText.h"
#include "fuzzy/Ranking.h"
#include "support/TaskTables.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fuzzy;

namespace {

// Grade 1 = [0, 1] with middle 0.5, grade 2 = [1, 2] with middle 1.5;
// importances C1 -> 2, C2 -> 1; A1 rated C1 -> 1, C2 -> 2, A2 rated 2, 2.
TaskTables Example()
{
    // A scale row is written From, To, Middle, so the middle comes last.
    return TaskTables({{"0", "1", "0,5"}, {"1", "2", "1,5"}}, {"2", "1"}, {{"1", "2"}, {"2", "2"}}, "2");
}

class Contributions : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(","); }
};

} // namespace

TEST_F(Contributions, SplitTheExampleCentreIntoItsCriteria)
{
    const TParsedTask task(Example().Snapshot());
    ASSERT_TRUE(task.Complete()) << task.Failure();
    const std::vector<TContribution> parts = CriterionParts(task);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_EQ(parts[0].Parts.size(), 2u);
    // For A1, C1 gives (1 x 0 + 1.5 x 0.5 + 2 x 1) / 3 = 2.75 / 3; C2 has the two grades swapped
    // and gives the same, hence the equal shares.
    EXPECT_EQ(RealToText(parts[0].Parts[0]), "0,916666666666667");
    EXPECT_EQ(RealToText(parts[0].Parts[1]), "0,916666666666667");
    EXPECT_EQ(SharePercent(parts[0].Parts, 0), 50);
    EXPECT_EQ(SharePercent(parts[0].Parts, 1), 50);
    EXPECT_EQ(RealToText(parts[0].Centre), "1,83333333333333");
    // A2: (1 + 2.25 + 4) / 3 from C1, (0 + 0.75 + 2) / 3 from C2.
    EXPECT_EQ(parts[1].Parts[0], 7.25L / 3);
    EXPECT_EQ(parts[1].Parts[1], 2.75L / 3);
    EXPECT_EQ(RealToText(parts[1].Centre), "3,33333333333333");
}

TEST_F(Contributions, AddUpToEachCentreWithinTheRoundingOfTheSums)
{
    SetDecimalSeparator(".");
    const std::pair<const char*, TaskTables> tasks[] = {
        {"many digits", TaskTables({{"0.1234567890123456789", "9.87654321098765432", "4.99999999999999999"},
                                    {"1E-5", "3.3333333333333333333", "1.7182818284590452354"},
                                    {"2.7182818284590452354", "31.415926535897932385", "7.0000000000000000001"}},
                                   {"3", "1", "2"}, {{"1", "2", "3"}, {"3", "3", "1"}, {"2", "1", "2"}}, "3")},
        {"negative grades", TaskTables({{"-3", "-1", "-2"}, {"-1", "2", "0.5"}, {"1", "5", "3"}}, {"3", "2", "1"},
                                       {{"1", "3", "2"}, {"2", "1", "3"}}, "3")},
    };
    for (const auto& [name, tables] : tasks) {
        const TParsedTask task(tables.Snapshot());
        ASSERT_TRUE(task.Complete()) << name << ": " << task.Failure();
        for (const TContribution& contribution : CriterionParts(task)) {
            Extended sum = 0, magnitude = 0;
            for (const Extended part : contribution.Parts) {
                sum += part;
                magnitude += std::fabs(part);
            }
            // The bound is relative to the sum of absolute parts: negative grades let parts
            // cancel, and a bound relative to the centre could then shrink to almost nothing.
            EXPECT_LE(std::fabs(sum - contribution.Centre), 1e-12L * magnitude) << name;
        }
    }
}

TEST_F(Contributions, ShareIsOfTheAbsoluteValuesAndNoneWhenAllAreZero)
{
    // A share is the part's absolute value over the sum of them all, so 1 and -3 give 1/4 and 3/4.
    // Each is rounded on its own, so shares may add up to 99 or 101.
    const struct {
        std::vector<Extended> parts;
        std::vector<std::optional<int>> shares;
    } cases[] = {
        {{1, -3}, {25, 75}},
        {{1, 1, 1}, {33, 33, 33}},
        {{1, 7}, {13, 88}}, // 12.5 rounds up
        {{0, 0}, {std::nullopt, std::nullopt}},
        {{0, -2}, {0, 100}},
    };
    for (const auto& c : cases)
        for (std::size_t i = 0; i < c.parts.size(); ++i)
            EXPECT_EQ(SharePercent(c.parts, i), c.shares[i]) << i;
}
