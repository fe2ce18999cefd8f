/*
 * Holds the stability analysis of a decision task to the calculation it stands for: which
 * alternatives lead, and which changes of an importance or rating alter that. Small task tables
 * are built as text, analysed once by AnalyseStability, and compared with CommandLeader, which
 * recalculates retyped tables from scratch. The first test does this exhaustively over all
 * fixtures; the later ones pin down hand-worked numbers, ties, failing trials and the range of
 * grades. In the tables column 1 holds the importances and column i + 1 the ratings of alternative
 * i, with one row for each criterion. Leaders are sets of bits, so a tie is one value.
 */
#include "fuzzy/Stability.h"
#include "fuzzy/Convolution.h"
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"
#include "fuzzy/Ranking.h"
#include "fuzzy/TaskSnapshot.h"
#include "support/Points.h"
#include "support/TaskTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace fuzzy;

namespace {

// Grade g = [2g - 2, 2g] with middle 2g - 1. An alternative's centre is then
// larger than another's exactly when its sum of rating × (2 × importance - 1)
// is: with importances 3, 2 (weights 5, 3) A1 = (3, 2) scores 21, A2 = (2, 3) 19.
std::vector<std::array<std::string, 3>> EvenGrades(int count)
{
    // Each row is written lower bound, upper bound, middle: grade 3 is 4, 6, 5. The middle comes
    // last, unlike the order of TGrade's fields.
    std::vector<std::array<std::string, 3>> grades;
    for (int g = 1; g <= count; ++g)
        grades.push_back({std::to_string(2 * g - 2), std::to_string(2 * g), std::to_string(2 * g - 1)});
    return grades;
}

TaskTables LeaderChanges()
{
    return TaskTables(EvenGrades(3), {"3", "2"}, {{"3", "2"}, {"2", "3"}}, "3");
}

TaskTables Tie()
{
    // Both weights are 3, so the two alternatives score 5 × 3 = 15 each.
    return TaskTables(EvenGrades(3), {"2", "2"}, {{"3", "2"}, {"2", "3"}}, "3");
}

// Grade 4's To does not read under a point.
TaskTables UnreadableRow()
{
    // No rating or importance uses grade 4, so the task itself still calculates; only trials that
    // reach the row fail.
    auto grades = EvenGrades(3);
    grades.push_back({"6", "8,0", "7"});
    return TaskTables(grades, {"3", "2"}, {{"3", "2"}, {"2", "3"}}, "4");
}

// A2 leads by its rating of grade 4 on C2 (its curve cannot be drawn, which
// stops nothing after the last alternative); any importance above 2 there,
// or grade 4 times a rating of grade 3, leaves the double range.
TaskTables OverflowingGrade()
{
    // With importance 2 on C2 the upper bound is 4 × 3E307 = 1.2E308, which still fits in a
    // double. Importance 3 makes it 6 × 3E307 = 1.8E308, just past the largest double of about
    // 1.798E308.
    auto grades = EvenGrades(3);
    grades.push_back({"1E307", "3E307", "2E307"});
    return TaskTables(grades, {"3", "2"}, {{"2", "3"}, {"3", "4"}}, "4");
}

// A1's middle sum is 2^-52 + (2 + 2^-62), which rounds up to 2 + 2^-51; A2's
// is 2^-52 + 2, halfway, which rounds to even: 2. Rounding grade 2's middle
// (or its product) to double before the sum would tie them.
const char* const TwoPlusTiny = "2.000000000000000000216840434497100886801490560174083709716796875";
TaskTables NearTie()
{
    return TaskTables(
        {{"0", "4.44089209850062616169452667236328125E-16", "2.220446049250313080847263336181640625E-16"},
         {"1", "3", TwoPlusTiny},
         {"0.5", "1.5", "1"},
         {"1", "3", "2"}},
        {"3", "3"}, {{"1", "2"}, {"1", "4"}}, "4");
}

// Three criteria, three alternatives, three grades: 27 assignments.
TaskTables ThreeByThree()
{
    return TaskTables({{"0", "1", "0.5"}, {"0.5", "2", "1.25"}, {"1", "4", "1.5"}}, {"2", "3", "1"},
                      {{"3", "1", "2"}, {"2", "2", "2"}, {"1", "3", "3"}}, "3");
}

// What the calculation command gives on the tables: each alternative's
// triangle by ConvolveAlternative, ranked by centre of gravity as the
// results are; no leader, with the message, where it fails.
TTrialLeader CommandLeader(const TaskTables& tables)
{
    // Reading the counts happens inside the try as well, so a bad count is an outcome like any
    // other. One failing alternative leaves the whole trial without a leader, even if the centres
    // before it were already found.
    TTrialLeader outcome;
    std::vector<Extended> centres;
    try {
        const int alternatives = TextToInteger(tables.alternativeCount);
        for (int i = 1; i <= alternatives; ++i)
            centres.push_back(Centroid(
                ConvolveAlternative(tables.reference, tables.scale, i, TextToInteger(tables.criteriaCount))));
    } catch (const Exception& error) {
        outcome.Failure = error.what();
        return outcome;
    }
    outcome.HasLeader = true;
    const std::vector<int> places = PlacesLargestFirst(centres);
    // Alternative i + 1 owns bit i, so A2 alone is 0b10, and alternatives sharing first place are
    // all set.
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i] == 1)
            outcome.Leader |= TAlternativeSet(1) << i;
    return outcome;
}

using ChangeFields = std::tuple<int, int, std::string, int, int, TAlternativeSet>;
// Turns a change into a tuple, which has the equality that comparing whole lists needs.
ChangeFields Fields(const TLeaderChange& change)
{
    return {change.Alternative, change.Criterion, change.Typed, change.Now, change.Becomes, change.Leader};
}

class Stability : public ::testing::Test {
protected:
    // The fixtures are written with points, and UnreadableRow fails only because a comma is not
    // the separator.
    void SetUp() override { SetDecimalSeparator("."); }

    // Parses and analyses in one go. ASSERT_TRUE cannot be used in a function that returns a
    // value, so a missing result is reported and an empty one is handed back instead of
    // dereferencing nothing.
    static TStability Analyse(const TaskTables& tables)
    {
        const std::optional<TStability> stability = AnalyseStability(TParsedTask(tables.Snapshot()));
        EXPECT_TRUE(stability.has_value());
        return stability.value_or(TStability{});
    }
};

// Takes the expected leaders as alternative numbers counted from 1, and requires that the trial
// has a leader; failing trials are checked separately.
void ExpectTrial(const TImportanceTrial& trial, int grade, bool stays, std::vector<int> leader)
{
    EXPECT_EQ(trial.Grade, grade);
    EXPECT_EQ(trial.Stays, stays) << "grade " << grade;
    EXPECT_TRUE(trial.Outcome.HasLeader) << "grade " << grade;
    EXPECT_EQ(AlternativesIn(trial.Outcome.Leader), leader) << "grade " << grade;
}

} // namespace

// Every trial, every step left out and the count of assignments are what the
// command gives once the cells are retyped with those grades: the analysis
// cannot drift from "Расчет".
TEST_F(Stability, EveryTrialIsWhatTheCommandGivesOnTheRetypedTexts)
{
    const std::pair<const char*, TaskTables> tasks[] = {
        {"leader changes", LeaderChanges()}, {"tie", Tie()},          {"unreadable row", UnreadableRow()},
        {"overflow", OverflowingGrade()},    {"near tie", NearTie()}, {"three by three", ThreeByThree()},
    };
    for (const auto& [name, tables] : tasks) {
        SCOPED_TRACE(name);
        const TParsedTask task(tables.Snapshot());
        // The results are indexed below, so a task that did not calculate must end the test here.
        ASSERT_TRUE(task.Complete()) << task.Failure();
        const int alternatives = task.Alternatives();
        const int criteria = task.Criteria();
        for (int i = 1; i <= alternatives; ++i) {
            // The parsed task calculates by its own route. Its triangles must match bit for bit,
            // because a difference in the last place could turn a tie into a single leader.
            const TGrade command = ConvolveAlternative(tables.reference, tables.scale, i, criteria);
            const TGrade& parsed = task.Results()[static_cast<std::size_t>(i - 1)];
            EXPECT_TRUE(SameBits(parsed.From, command.From) && SameBits(parsed.Middle, command.Middle) &&
                        SameBits(parsed.To, command.To))
                << "alternative " << i;
        }
        const TStability stability = Analyse(tables);
        // The leader of the untouched tables; every comparison below is against this one.
        const TTrialLeader unchanged = CommandLeader(tables);
        EXPECT_EQ(stability.Leader, unchanged.Leader);

        for (int k = 1; k <= criteria; ++k)
            for (const TImportanceTrial& trial : stability.Importance[static_cast<std::size_t>(k - 1)].Trials) {
                // Only the importance cell of one criterion is replaced, and the rest is read
                // again from text, so a trial's failure message must match too.
                const TTrialLeader command = CommandLeader(tables.Retyped(k, 1, std::to_string(trial.Grade)));
                EXPECT_EQ(trial.Outcome.HasLeader, command.HasLeader) << "C" << k << " = " << trial.Grade;
                EXPECT_EQ(trial.Outcome.Leader, command.Leader) << "C" << k << " = " << trial.Grade;
                EXPECT_EQ(trial.Outcome.Failure, command.Failure) << "C" << k << " = " << trial.Grade;
                // A trial without a leader never counts as staying.
                EXPECT_EQ(trial.Stays, command.HasLeader && command.Leader == unchanged.Leader);
            }

        // The loops also fix the order: by alternative, then criterion, then the step down before
        // the step up. The lists are compared whole, so a change in order fails as well.
        std::vector<ChangeFields> expected;
        for (int i = 1; i <= alternatives; ++i)
            for (int k = 1; k <= criteria; ++k) {
                const std::string typed = tables.reference.Cell(k, i + 1);
                const int now = TextToInteger(typed);
                // Ratings move one grade at a time, unlike importances, which try every grade. At
                // either end of the scale only one step remains.
                for (const int step : {now - 1, now + 1}) {
                    if (step < 1 || step > stability.Grades)
                        continue;
                    const TTrialLeader command = CommandLeader(tables.Retyped(k, i + 1, std::to_string(step)));
                    // A step whose calculation fails is left out: it has no new leader to report.
                    if (command.HasLeader && command.Leader != unchanged.Leader)
                        expected.push_back({i, k, typed, now, step, command.Leader});
                }
            }
        std::vector<ChangeFields> found;
        for (const TLeaderChange& change : stability.Changes)
            found.push_back(Fields(change));
        EXPECT_EQ(found, expected);

        // Counts through all assignments of importances like an odometer with the first criterion
        // turning fastest. Three criteria with three grades give 27 rounds.
        std::uint64_t kept = 0, total = 0;
        std::vector<int> grades(static_cast<std::size_t>(criteria), 1);
        for (bool more = true; more; ++total) {
            // A fresh copy each round, in which every importance is overwritten, so nothing
            // carries over from the assignment before.
            TaskTables retyped = tables;
            for (int k = 1; k <= criteria; ++k)
                retyped.reference.Set(k, 1, std::to_string(grades[static_cast<std::size_t>(k - 1)]));
            const TTrialLeader command = CommandLeader(retyped);
            kept += command.HasLeader && command.Leader == unchanged.Leader;
            more = false;
            // Raises the first grade that still has room and resets those before it to 1: with
            // three grades, 3, 1 is followed by 1, 2. When all of them wrap around, more stays
            // false and the count is complete.
            for (int& grade : grades)
                if (++grade <= stability.Grades) {
                    more = true;
                    break;
                } else {
                    grade = 1;
                }
        }
        EXPECT_EQ(stability.Assignments.Kept, kept);
        EXPECT_EQ(stability.Assignments.Total, total);
    }
}

TEST_F(Stability, OneImportanceAndOneRatingStepChangeTheLeader)
{
    // With C1 at grade 1 the weights are 1 and 3: A1 scores 3 + 6 = 9 and A2 scores 2 + 9 = 11. At
    // grade 2 both score 15, and at grade 3, the typed one, it is 21 to 19. The typed grade is
    // among the trials and must stay.
    const TStability stability = Analyse(LeaderChanges());
    EXPECT_EQ(AlternativesIn(stability.Leader), std::vector<int>{1});
    ASSERT_EQ(stability.Importance.size(), 2u);
    EXPECT_EQ(stability.Importance[0].Typed, "3");
    ASSERT_EQ(stability.Importance[0].Trials.size(), 3u);
    ExpectTrial(stability.Importance[0].Trials[0], 1, false, {2});
    ExpectTrial(stability.Importance[0].Trials[1], 2, false, {1, 2});
    ExpectTrial(stability.Importance[0].Trials[2], 3, true, {1});
    ASSERT_EQ(stability.Importance[1].Trials.size(), 3u);
    ExpectTrial(stability.Importance[1].Trials[0], 1, true, {1});
    ExpectTrial(stability.Importance[1].Trials[1], 2, true, {1});
    ExpectTrial(stability.Importance[1].Trials[2], 3, false, {1, 2});

    // A1 drops to 16 with its C1 rating at 2 and to 18 with its C2 rating at 1, both below A2's
    // 19. A2 rises to 24 with its C1 rating at 3, above A1's 21. The other steps within the scale
    // only widen A1's lead.
    std::vector<ChangeFields> changes;
    for (const TLeaderChange& change : stability.Changes)
        changes.push_back(Fields(change));
    EXPECT_EQ(changes, (std::vector<ChangeFields>{
                           {1, 1, "3", 3, 2, 0b10}, {1, 2, "2", 2, 1, 0b10}, {2, 1, "2", 2, 3, 0b10}}));

    // Importance weights a, b of 1, 3, 5: A1 leads exactly when a > b.
    EXPECT_EQ(stability.Assignments.Kept, 3u);
    EXPECT_EQ(stability.Assignments.Total, 9u);
    EXPECT_EQ(WholePercent(stability.Assignments.Kept, stability.Assignments.Total), 33);
}

TEST_F(Stability, ATieLeadsTogetherAndAnyChangeOfWeightBreaksIt)
{
    // A shared lead is kept only if the same alternatives still share it, so a trial with just one
    // of them leading does not stay.
    const TStability stability = Analyse(Tie());
    EXPECT_EQ(AlternativesIn(stability.Leader), (std::vector<int>{1, 2}));
    ExpectTrial(stability.Importance[0].Trials[0], 1, false, {2});
    ExpectTrial(stability.Importance[0].Trials[1], 2, true, {1, 2});
    ExpectTrial(stability.Importance[0].Trials[2], 3, false, {1});
    // The tie holds only where both weights are equal: three of the nine assignments.
    EXPECT_EQ(stability.Assignments.Kept, 3u);
    // Four ratings with two steps each make eight, less the two that would go from 3 to 4; each of
    // the remaining six breaks the tie.
    EXPECT_EQ(stability.Changes.size(), 6u);
}

TEST_F(Stability, ANearTieKeepsItsSumsInExtendedPrecisionAndLeadsTogetherAsWritten)
{
    const TParsedTask task(NearTie().Snapshot());
    ASSERT_TRUE(task.Complete());
    // The fixture's teeth: as a double, grade 2's middle is 2.
    ASSERT_EQ(static_cast<double>(TextToReal(TwoPlusTiny)), 2.0);
    // The middles differ by one unit in the last place of a double, so this fails if a product is
    // rounded before the sum.
    EXPECT_EQ(task.Results()[0].Middle, 2 + 0x1p-51);
    EXPECT_EQ(task.Results()[1].Middle, 2.0);
    // Both centres are written 2.33333333333333: the two lead together.
    EXPECT_EQ(RealToText(Centroid(task.Results()[0])), RealToText(Centroid(task.Results()[1])));
    const TStability stability = Analyse(NearTie());
    EXPECT_EQ(AlternativesIn(stability.Leader), std::vector<int>({1, 2}));
    // C2 at grade 4 gives A1 the exact 2: still the same first place.
    ExpectTrial(stability.Importance[1].Trials[3], 4, true, {1, 2});
}

TEST_F(Stability, ARowThatDoesNotReadLeavesItsTrialsWithoutLeader)
{
    const TStability stability = Analyse(UnreadableRow());
    for (const TCriterionImportance& importance : stability.Importance) {
        // Trials run in ascending grade order, so the last one is grade 4.
        const TImportanceTrial& fourth = importance.Trials.back();
        EXPECT_EQ(fourth.Grade, 4);
        EXPECT_FALSE(fourth.Outcome.HasLeader);
        EXPECT_FALSE(fourth.Stays);
        EXPECT_EQ(fourth.Outcome.Failure, "'8,0' is not a valid floating point value");
    }
    // A1's C1 step up to grade 4 has no leader and is left out.
    for (const TLeaderChange& change : stability.Changes)
        EXPECT_NE(change.Becomes, 4);
    // Seven of the 16 assignments use grade 4 somewhere and cannot calculate. They still count in
    // the total, while the three kept are those of the task with three grades.
    EXPECT_EQ(stability.Assignments.Kept, 3u);
    EXPECT_EQ(stability.Assignments.Total, 16u);

    const TStability overflowing = Analyse(OverflowingGrade());
    // Here the importance of C1 becomes grade 4 and meets A2's rating of 3, giving an upper bound
    // of 6 × 3E307.
    EXPECT_EQ(overflowing.Importance[0].Trials.back().Outcome.Failure, "Floating point overflow");
}

TEST_F(Stability, TriesTheGradesOfAWholeGradeCountAndTheGradeAsTyped)
{
    // The count is read by the integer rules, so a leading space and a hexadecimal form are fine
    // while 3.0 is not. Of the counts tried, 1 to 6 are accepted; 0, -1 and 7 give no grades and
    // therefore no analysis.
    const struct {
        const char* gradeCount;
        std::optional<int> grades;
    } cases[] = {
        {"3", 3},  {" 2", 2},  {"$6", 6},   {"1", 1}, {"0", {}},
        {"7", {}}, {"-1", {}}, {"3.0", {}}, {"", {}}, {"drei", {}},
    };
    for (const auto& c : cases) {
        TaskTables tables = LeaderChanges();
        tables.gradeCount = c.gradeCount;
        const TParsedTask task(tables.Snapshot());
        EXPECT_EQ(task.GradeCountText(), c.gradeCount);
        EXPECT_EQ(task.Grades(), c.grades) << c.gradeCount;
        const std::optional<TStability> stability = AnalyseStability(task);
        ASSERT_EQ(stability.has_value(), c.grades.has_value()) << c.gradeCount;
        if (!stability)
            continue;
        // C1's importance 3 is tried also where it lies beyond the count.
        std::vector<int> tried;
        for (const TImportanceTrial& trial : stability->Importance[0].Trials)
            tried.push_back(trial.Grade);
        std::vector<int> expected;
        for (int g = 1; g <= *c.grades; ++g)
            expected.push_back(g);
        if (*c.grades < 3)
            expected.push_back(3);
        EXPECT_EQ(tried, expected) << c.gradeCount;
        // Up to a count of 3 the last trial is the typed grade itself, which must stay. Beyond
        // that it is a grade these tables have no row for.
        EXPECT_TRUE(stability->Importance[0].Trials.back().Stays || *c.grades > 3);
        for (const TLeaderChange& change : stability->Changes)
            EXPECT_LE(change.Becomes, *c.grades);
        // The assignments use only grades within the count: a count of 2 gives 4, although 3 was
        // tried as well.
        EXPECT_EQ(stability->Assignments.Total, static_cast<std::uint64_t>(*c.grades * *c.grades));
    }
}
