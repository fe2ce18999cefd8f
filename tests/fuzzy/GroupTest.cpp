/*
 * Compares the group computation with the single-expert calculation and with values worked out by
 * hand. Each expert's tables are built as text, gathered into one snapshot and computed, while the
 * same tables also go straight through the convolution to give reference triangles and places.
 * Where rounding could hide a difference, the tests go below the full computation, from the
 * snapshot to the expert factors to single look-ups. Triangles are compared bit for bit, which
 * puts the order of summation under test as well. The last test pins down which failure is
 * reported when several inputs are bad.
 */
#include "fuzzy/Group.h"
#include "fuzzy/Convolution.h"
#include "fuzzy/Errors.h"
#include "fuzzy/GroupSnapshot.h"
#include "fuzzy/NumberText.h"
#include "fuzzy/Ranking.h"
#include "support/CoefficientText.h"
#include "support/Points.h"
#include "support/TaskTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace fuzzy;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Grades [1, 3], [2, 4], [4, 6] with middles 2, 3, 5.
const std::vector<std::array<std::string, 3>> ThreeGrades = {{"1", "3", "2"}, {"2", "4", "3"}, {"4", "6", "5"}};

// Grades whose weighted means round differently when summed in another
// order: with the weights of Unlike() no mean is exact.
const std::vector<std::array<std::string, 3>> OddGrades = {
    {"0.1", "0.7", "0.4"}, {"0.3", "1.1", "0.7"}, {"0.35", "1.3", "0.825"}, {"1.01", "2.03", "1.52"}};

// The tables of the first expert in a list also act as the task's, so a changed scale or count in
// a later expert has no effect on the group.
struct Expert {
    std::string name;
    std::string weight;
    TaskTables tables; // its reference; the scale and counts are the task's
};

// The first expert's tables give the scale and the counts.
TGroupSnapshot Snapshot(const std::vector<Expert>& experts)
{
    // The sources point into the experts' tables, so these must stay in place while the snapshot
    // is constructed. The list must not be empty, because front() is read below.
    std::vector<TExpertSource> sources;
    for (const Expert& expert : experts)
        sources.push_back({expert.name, expert.weight, &expert.tables.reference});
    const TaskTables& task = experts.front().tables;
    return TGroupSnapshot(task.scale, task.gradeCount, task.alternativeCount, task.criteriaCount, sources);
}

TGroupResult Compute(const std::vector<Expert>& experts)
{
    return ComputeGroup(Snapshot(experts));
}

// What "Расчет" computes of one expert's tables, and the places the results
// give it.
std::vector<TGrade> CommandTriangles(const TaskTables& tables)
{
    // Alternatives are numbered from 1. A count that is not an integer throws here, so only tables
    // with readable counts can serve as a reference.
    std::vector<TGrade> triangles;
    for (int i = 1; i <= TextToInteger(tables.alternativeCount); ++i)
        triangles.push_back(
            ConvolveAlternative(tables.reference, tables.scale, i, TextToInteger(tables.criteriaCount)));
    return triangles;
}

std::vector<int> CommandPlaces(const TaskTables& tables)
{
    std::vector<Extended> centres;
    for (const TGrade& triangle : CommandTriangles(tables))
        centres.push_back(Centroid(triangle));
    return PlacesLargestFirst(centres);
}

bool SameTriangles(const std::vector<TGrade>& a, const std::vector<TGrade>& b)
{
    // The form of std::equal with both ends makes lists of different length unequal instead of
    // reading past the shorter one. Two empty lists do match, which is why callers first assert
    // that a result was computed or has its three triangles.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TGrade& x, const TGrade& y) {
        return SameBits(x.From, y.From) && SameBits(x.Middle, y.Middle) && SameBits(x.To, y.To);
    });
}

using SpreadFields = std::tuple<int, int, std::int32_t, std::int32_t>;
std::vector<SpreadFields> Fields(const std::vector<TCellSpread>& spreads)
{
    // Tuples let a whole list be compared at once, order included. Alternative 0 stands for the
    // criterion's importance: {0, 2, 1, 3} says that the grades for C2's importance run from 1 to
    // 3.
    std::vector<SpreadFields> fields;
    for (const TCellSpread& spread : spreads)
        fields.push_back({spread.Alternative, spread.Criterion, spread.Least, spread.Most});
    return fields;
}

// Two criteria, three alternatives.
TaskTables Rated(std::vector<std::string> importances, Rows ratings,
                 const std::vector<std::array<std::string, 3>>& grades = ThreeGrades)
{
    // The grade count is taken from the scale passed in, so the two cannot disagree: "3" for
    // ThreeGrades, "4" for OddGrades.
    return TaskTables(grades, std::move(importances), std::move(ratings), std::to_string(grades.size()));
}

// Four experts who disagree on every cell, of four weights.
std::vector<Expert> Unlike()
{
    return {{"Анна", "0.3", Rated({"1", "4"}, {{"2", "3"}, {"4", "1"}, {"3", "3"}}, OddGrades)},
            {"Борис", "1.7", Rated({"2", "3"}, {{"4", "1"}, {"1", "2"}, {"2", "4"}}, OddGrades)},
            {"Вера", "1", Rated({"4", "1"}, {{"1", "4"}, {"3", "3"}, {"4", "1"}}, OddGrades)},
            {"Глеб", "2.9", Rated({"3", "2"}, {{"3", "2"}, {"2", "4"}, {"1", "2"}}, OddGrades)}};
}

class Group : public ::testing::Test {
protected:
    // The tables and weights are written with a point, so their numbers are readable only while
    // the point is the separator.
    void SetUp() override { SetDecimalSeparator("."); }
};

} // namespace

TEST_F(Group, OneExpertGivesTheCalculationsResultWhateverItsWeight)
{
    const TaskTables tables = Unlike()[1].tables;
    // Factors are weights relative to the largest, so a lone expert has factor 1 whatever its
    // weight. 1E-4000 is far below the range of a double and would become zero there, leaving no
    // expert to count.
    for (const char* weight : {"1", "0.3", "2.9", "1E-4000", "7E300"}) {
        SCOPED_TRACE(weight);
        const TGroupResult result = Compute({{"Борис", weight, tables}});
        ASSERT_TRUE(result.Computed()) << result.Failure;
        EXPECT_TRUE(SameTriangles(result.Triangles, CommandTriangles(tables)));
        EXPECT_EQ(result.Places, CommandPlaces(tables));
        ASSERT_EQ(result.Experts.size(), 1u);
        EXPECT_EQ(result.Experts[0].Places, CommandPlaces(tables));
    }
}

TEST_F(Group, ExpertsAlikeGiveOneExpertsTrianglesBitForBit)
{
    const TaskTables tables = Unlike()[0].tables;
    const std::vector<TGrade> one = Compute({{"Анна", "1", tables}}).Triangles;
    ASSERT_EQ(one.size(), 3u);
    // Unequal pairs are the hard ones, since a plain weighted mean of two equal values can be off
    // in the last bit. The pair with 0 leaves one counted expert.
    for (const auto& [first, second] : {std::pair{"1", "1"}, {"0.3", "2.9"}, {"1.7", "0.1"}, {"2.9", "0"}}) {
        SCOPED_TRACE(std::string(first) + ", " + second);
        const std::vector<Expert> experts = {{"Анна", first, tables}, {"Анна 2", second, tables}};
        const TGroupResult result = Compute(experts);
        EXPECT_TRUE(SameTriangles(result.Triangles, one));
        EXPECT_TRUE(result.WidestSpreads.empty());
        // Each grade's values as read, which a mean of unequal factors
        // would miss in the last bits (rounding to double may hide that).
        const TGroupSnapshot snapshot = Snapshot(experts);
        const std::vector<Extended> factors = ExpertFactors(snapshot);
        TParsedScale scale(snapshot.Scale());
        TGroupLookUp lookUp(snapshot, factors, scale);
        // Row 1 holds the importances and rows 2 to 4 the three alternatives. The expected value
        // is looked up by hand: the reference cell names a grade, which is the row of the scale,
        // and scale columns 1 to 3 are From, To and middle. C1's importance is grade 1, so its
        // From is 0.1.
        for (int row = 1; row <= 4; ++row)
            for (int column = 1; column <= 2; ++column)
                for (int scaleColumn = 1; scaleColumn <= 3; ++scaleColumn)
                    EXPECT_EQ(lookUp(column, row, scaleColumn),
                              TextToReal(tables.scale.Cell(scaleColumn,
                                                           TextToInteger(tables.reference.Cell(column, row)))))
                        << "C" << column << ", row " << row << ", column " << scaleColumn;
    }
}

TEST_F(Group, TheExpertsOrderChangesNoBit)
{
    std::vector<Expert> experts = Unlike();
    const TGroupResult first = Compute(experts);
    ASSERT_TRUE(first.Computed()) << first.Failure;
    // Each expert's own places must match its separate calculation, so a mix-up between experts
    // shows here before the orders are permuted.
    for (std::size_t e = 0; e < experts.size(); ++e)
        EXPECT_EQ(first.Experts[e].Places, CommandPlaces(experts[e].tables)) << experts[e].name;

    const auto byName = [](const Expert& a, const Expert& b) { return a.name < b.name; };
    // next_permutation reaches every order only when it starts from the sorted one, and it needs
    // the same comparison as the sort. The four names differ, so there are 4! = 24 orders; equal
    // names would give fewer.
    std::sort(experts.begin(), experts.end(), byName);
    int orders = 0;
    do {
        SCOPED_TRACE(experts.front().name + ", " + experts[1].name + ", " + experts[2].name);
        const TGroupResult result = Compute(experts);
        EXPECT_TRUE(SameTriangles(result.Triangles, first.Triangles));
        EXPECT_EQ(result.Places, first.Places);
        EXPECT_EQ(CoefficientText(result.Concordance), CoefficientText(first.Concordance));
        EXPECT_EQ(Fields(result.WidestSpreads), Fields(first.WidestSpreads));
        ++orders;
    } while (std::next_permutation(experts.begin(), experts.end(), byName));
    EXPECT_EQ(orders, 24);
}

TEST_F(Group, AnExpertOfWeightZeroIsNotRead)
{
    const Expert anna = Unlike()[0];
    const TGroupResult alone = Compute({anna});
    for (const char* weight : {"0", "-0", "0.0E5"}) {
        SCOPED_TRACE(weight);
        // Борис's cells would fail if they were read: texts that are not numbers, an empty one, a
        // negative grade, and grade 7 on a scale of four. He still keeps his entry in the results,
        // but uncounted and without places or correlation.
        const TGroupResult result =
            Compute({anna, {"Борис", weight, Rated({"x", "7"}, {{"-1", ""}, {"y", "z"}, {"1", "1"}}, OddGrades)}});
        ASSERT_TRUE(result.Computed()) << result.Failure;
        EXPECT_TRUE(SameTriangles(result.Triangles, alone.Triangles));
        ASSERT_EQ(result.Experts.size(), 2u);
        EXPECT_FALSE(result.Experts[1].Counted);
        EXPECT_TRUE(result.Experts[1].Places.empty());
        EXPECT_FALSE(result.Experts[1].Correlation);
        // Anna alone counts: the two experts' W is not defined.
        EXPECT_FALSE(result.Concordance);
    }
}

// The mean of three experts' ratings 1, 2, 3 of one cell, before the
// convolution rounds anything.
TEST_F(Group, TheGroupsGradeIsTheWeightedMeanVertexByVertex)
{
    // Equal weights: the From values 1, 2 and 4 average 7/3. Weights 1, 2, 4: (1/4 · 1 + 1/2 · 2 +
    // 1 · 4) / (7/4) = 5.25 / 1.75 = 3. The fields are in the order of the scale columns: From,
    // To, middle.
    struct Case {
        std::array<const char*, 3> weights;
        Extended from, to, middle;
    } const cases[] = {
        {{"1", "1", "1"}, 7.0L / 3, 13.0L / 3, 10.0L / 3},
        // Factors 1/4, 1/2, 1 of Σ 7/4.
        {{"1", "2", "4"}, 3, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weights[0]) + ", " + c.weights[1] + ", " + c.weights[2]);
        const TGroupSnapshot snapshot = Snapshot({{"Анна", c.weights[0], Rated({"1"}, {{"1"}})},
                                                  {"Борис", c.weights[1], Rated({"1"}, {{"2"}})},
                                                  {"Вера", c.weights[2], Rated({"1"}, {{"3"}})}});
        const std::vector<Extended> factors = ExpertFactors(snapshot);
        TParsedScale scale(snapshot.Scale());
        TGroupLookUp lookUp(snapshot, factors, scale);
        EXPECT_EQ(lookUp(1, 2, 1), c.from);
        EXPECT_EQ(lookUp(1, 2, 2), c.to);
        EXPECT_EQ(lookUp(1, 2, 3), c.middle);
        // All name grade 1 for the importance: its middle as read.
        EXPECT_EQ(lookUp(1, 1, 3), 2);
    }
}

// One criterion of importance 1: the experts rank (1, 2, 3), (1, 3, 2) and
// (2, 1, 3), the group by its mean grades (1, 2, 3).
TEST_F(Group, PlacesOfTheGroupAndEachExpertWithTheirAgreement)
{
    // With weights 1, 1, 2 the mean middles are (5 + 5 + 2 · 3) / 4 = 4 for A1, (3 + 2 + 2 · 5) /
    // 4 = 3.75 for A2 and (2 + 3 + 2 · 2) / 4 = 2.25 for A3. From and To fall in the same order,
    // which gives the group's places 1, 2, 3.
    const TGroupResult result = Compute({{"Анна", "1", Rated({"1"}, {{"3"}, {"2"}, {"1"}})},
                                         {"Борис", "1", Rated({"1"}, {{"3"}, {"1"}, {"2"}})},
                                         {"Вера", "2", Rated({"1"}, {{"2"}, {"3"}, {"1"}})}});
    ASSERT_TRUE(result.Computed()) << result.Failure;
    EXPECT_EQ(result.Places, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(result.Experts.size(), 3u);
    const std::vector<std::vector<int>> places = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}};
    const std::vector<std::string> rho = {"1.00", "0.50", "0.50"};
    for (std::size_t e = 0; e < 3; ++e) {
        EXPECT_TRUE(result.Experts[e].Counted);
        EXPECT_EQ(result.Experts[e].Places, places[e]);
        EXPECT_EQ(CoefficientText(result.Experts[e].Correlation), rho[e]);
    }
    // Unweighted: Вера's weight counts in the grades, not here.
    EXPECT_EQ(CoefficientText(result.Concordance), "0.44");
}

TEST_F(Group, TheWidestSpreadsInReadingOrder)
{
    // Spreads of width 2 at C2's importance, A1 · C1 and A3 · C2, of width 1
    // at C1's importance, A1 · C2, A2 · C1 and A2 · C2; none at A3 · C1.
    const std::vector<Expert> experts = {{"Анна", "1", Rated({"1", "3"}, {{"3", "2"}, {"2", "2"}, {"1", "1"}})},
                                         {"Борис", "1", Rated({"2", "1"}, {{"1", "3"}, {"1", "3"}, {"1", "3"}})},
                                         {"Вера", "0", Rated({"3", "3"}, {{"3", "3"}, {"3", "3"}, {"3", "3"}})},
                                         {"Глеб", "1", Rated({"1", "2"}, {{"2", "2"}, {"2", "3"}, {"1", "2"}})}};
    // Seven cells have a spread but the list holds six: wider ones come first, equal widths go by
    // alternative and then by criterion, importances leading, so A2 · C2 drops out as the last of
    // width 1. Вера has weight 0 and must not count; her 3 at A3 · C1, where the others all say 1,
    // would otherwise add a spread of width 2.
    const TGroupResult result = Compute(experts);
    ASSERT_TRUE(result.Computed()) << result.Failure;
    EXPECT_EQ(Fields(result.WidestSpreads),
              (std::vector<SpreadFields>{
                  {0, 2, 1, 3}, {1, 1, 1, 3}, {3, 2, 1, 3}, {0, 1, 1, 2}, {1, 2, 2, 3}, {2, 1, 1, 2}}));
    // Cells on which the experts agree are left out, not listed with width 0.
    EXPECT_TRUE(Compute({experts[0], experts[0]}).WidestSpreads.empty());
}

// Анна and Борис rate two alternatives on two criteria; each case retypes
// some of their texts or of the task's.
TEST_F(Group, TheFirstFailureNamesItsExpertAndCell)
{
    using Change = std::function<void(std::vector<Expert>&)>;
    // Takes the expert from 0 but the cell from 1, by criterion and then row. Row 1 is the
    // importance, so alternative i is in row i + 1: set(1, 2, 2, "x") spoils Борис's A1 · C2.
    const auto set = [](std::size_t expert, int column, int row, const char* text) -> Change {
        return [=](std::vector<Expert>& experts) { experts[expert].tables.reference.Set(column, row, text); };
    };
    // Changes the first expert's scale because that is the one the snapshot uses. The row is the
    // grade, so scale(2, 3, ...) sets grade 3's To.
    const auto scale = [](int column, int row, const char* text) -> Change {
        return [=](std::vector<Expert>& experts) { experts[0].tables.scale.Set(column, row, text); };
    };
    const auto weigh = [](const char* anna, const char* boris) -> Change {
        return [=](std::vector<Expert>& experts) {
            experts[0].weight = anna;
            experts[1].weight = boris;
        };
    };
    const auto counts = [](const char* alternatives, const char* criteria) -> Change {
        return [=](std::vector<Expert>& experts) {
            experts[0].tables.alternativeCount = alternatives;
            experts[0].tables.criteriaCount = criteria;
        };
    };
    const auto all = [](std::vector<Change> changes) -> Change {
        return [=](std::vector<Expert>& experts) {
            // Changes are applied in the order given, but each combined case touches different
            // cells, so that order does not decide which failure is reported.
            for (const Change& change : changes)
                change(experts);
        };
    };
    // The cases with two faults fix the order of reading. Weights come before cells, and the first
    // bad weight in expert order wins. A look-up then goes through all experts before the next one
    // starts, so Борис's bad A1 · C1 is reported ahead of Анна's bad A1 · C2. Within a criterion
    // the rating is read before the importance.
    struct Case {
        const char* name;
        Change change;
        // The overflow cases turn on the limit of a double, about 1.8E308. 1E300 × 1E9 = 1E309 is
        // beyond it, and so is Борис's 2E154 × 2E154 = 4E308. The group's means there are near
        // 1E154, and their product of 1E308 still fits, so the failure names the expert and not
        // the group.
        std::string failure;
    } const cases[] = {
        {"a rating", set(1, 2, 2, "x"), "Эксперт «Борис», A1 · C2: 'x' is not a valid integer value"},
        {"an importance", set(1, 2, 1, ""), "Эксперт «Борис», Важность C2: '' is not a valid integer value"},
        {"the earlier cell", all({set(0, 2, 2, "x"), set(1, 1, 2, "y")}),
         "Эксперт «Борис», A1 · C1: 'y' is not a valid integer value"},
        {"the rating before its importance", all({set(1, 1, 2, "x"), set(0, 1, 1, "y")}),
         "Эксперт «Борис», A1 · C1: 'x' is not a valid integer value"},
        {"the earlier expert at one look-up", all({set(0, 1, 3, "x"), set(1, 1, 3, "y")}),
         "Эксперт «Анна», A2 · C1: 'x' is not a valid integer value"},
        {"a grade without a scale row", all({set(0, 1, 2, "7"), set(1, 1, 2, "y")}),
         "Эксперт «Анна», A1 · C1: '' is not a valid floating point value"},
        {"a negative grade", set(1, 1, 2, "-1"), "Эксперт «Борис», A1 · C1: List index out of bounds (-1)"},
        // Grade 3's To is read at the second parameter, after every expert's
        // From of A2 · C1: Анна's grade 3 fails there before Борис's C2.
        {"a value read later", all({scale(2, 3, "6,5"), set(1, 2, 3, "y")}),
         "Эксперт «Анна», A2 · C1: '6,5' is not a valid floating point value"},
        {"a weight", weigh("1", "x"), "Эксперт «Борис»: вес «x» — не число."},
        {"an empty weight", weigh("1", ""), "Эксперт «Борис»: вес «» — не число."},
        {"a weight not a number", weigh("nan", "1"), "Эксперт «Анна»: вес «nan» — не число."},
        {"an infinite weight", weigh("1", "inf"), "Эксперт «Борис»: вес «inf» — не число."},
        {"a weight with the other separator", weigh("0,5", "1"), "Эксперт «Анна»: вес «0,5» — не число."},
        {"a negative weight", weigh("1", "-0.5"), "Вес эксперта «Борис» меньше нуля."},
        {"the earlier weight", weigh("-2", "x"), "Вес эксперта «Анна» меньше нуля."},
        {"weights before cells", all({weigh("1", "-1"), set(0, 1, 1, "x")}), "Вес эксперта «Борис» меньше нуля."},
        {"no weight above zero", weigh("0", "0.0"), "Ни у одного эксперта вес не больше нуля."},
        {"the alternative count", counts("два", "2"), "'два' is not a valid integer value"},
        {"the criteria count", counts("2", ""), "'' is not a valid integer value"},
        // The group's curve of (0, 0, 0) stops it before its last alternative.
        {"no criteria", counts("2", "0"), "Группа, A1: Floating point division by zero"},
        // Grade 4 of 10^300 times C1's importance of 10^9: only A2 names it.
        {"the group's sums",
         all({scale(1, 3, "1E9"), scale(2, 3, "3E9"), scale(3, 3, "2E9"), scale(1, 4, "1E300"),
              scale(2, 4, "3E300"), scale(3, 4, "2E300"), set(0, 1, 1, "3"), set(1, 1, 1, "3"), set(0, 1, 3, "4"),
              set(1, 1, 3, "4")}),
         "Группа, A2: Floating point overflow"},
        // Beyond the extended range, where C1's From of 0 would make the
        // product not a number rather than infinite.
        {"the group's mean",
         all({scale(1, 1, "0"), scale(1, 2, "1E4932"), scale(1, 3, "1.1E4932"), set(0, 1, 1, "1"),
              set(1, 1, 2, "3")}),
         "Группа, A1: Floating point overflow"},
        // Борис's A1 From sums 2E154 × 2E154, the group's a quarter of it.
        {"an expert's own sums",
         all({counts("1", "2"), scale(1, 3, "2E154"), set(1, 1, 1, "3"), set(1, 1, 2, "3")}),
         "Эксперт «Борис», A1: Floating point overflow"},
    };
    for (const Case& c : cases) {
        // Grade 3 only in Анна's A2 · C1.
        std::vector<Expert> experts = {{"Анна", "1", Rated({"2", "1"}, {{"2", "2"}, {"3", "1"}})},
                                       {"Борис", "1", Rated({"1", "2"}, {{"1", "1"}, {"1", "2"}})}};
        // The experts are built afresh for each case, and the unchanged tables must compute, so a
        // failure below can only come from the case's own change.
        ASSERT_TRUE(Compute(experts).Computed());
        c.change(experts);
        EXPECT_EQ(Compute(experts).Failure, c.failure) << c.name;
    }
}
