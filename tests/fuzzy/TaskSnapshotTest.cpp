/*
 * Checks the way from typed texts to calculated triangles without a window. A TaskTables holds the
 * texts, Snapshot() copies them into a TTaskSnapshot, and a TParsedTask built from that copy
 * reports its results, whether it is complete and, if not, the message of the failure that stopped
 * it. Results computed before a failure are kept beside the message.
 */
#include "fuzzy/TaskSnapshot.h"
#include "fuzzy/Convolution.h"
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"
#include "fuzzy/ParsedTask.h"
#include "support/TaskTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace fuzzy;

namespace {

class TaskSnapshot : public ::testing::Test {
protected:
    // The separator is set outside any object, so it is set anew before each test; "0.5" and its
    // like need the point.
    void SetUp() override { SetDecimalSeparator("."); }
};

// Scale rows run from, to, middle. Importances and ratings are scale row numbers, so rating 1
// stands for the triangle (0, 0.5, 1).
TaskTables Typical()
{
    return TaskTables({{"0", "1", "0.5"}, {"1", "2", "1.5"}, {"2", "3", "2.5"}}, {"2", "1"},
                      {{"1", "2"}, {"2", "2"}, {"3", "1"}}, "3");
}

} // namespace

// Where the command stopped, and the message its box showed.
TEST_F(TaskSnapshot, KnowsWhetherTheCommandGaveEveryAlternativeItsTriangle)
{
    // Row 1 holds the importances and alternative n sits in row n + 1, so column 1, row 3 is the
    // first rating of A2.
    const auto retyped = [](int column, int row, const char* text) {
        return Typical().Retyped(column, row, text);
    };
    const auto counts = [](const char* alternatives, const char* criteria) {
        TaskTables tables = Typical();
        tables.alternativeCount = alternatives;
        tables.criteriaCount = criteria;
        return tables;
    };
    // Alternative 1's curve stops advancing; A2 is never computed.
    const TaskTables wide(
        {{"0", "4000000", "2000000"}, {"3000000", "7000000", "5000000"}, {"6000000", "10000000", "8000000"}},
        {"3", "2"}, {{"2", "3"}, {"3", "1"}}, "3");
    // In wide, A1 gets the triangle (3.6e13, 8e13, 1.4e14). From 2^46 = 70368744177664 on, doubles
    // lie 1/64 apart and a step of 0.005 rounds away. The computed field counts triangles, not
    // finished curves, hence 1 for that case.
    const struct {
        const char* name;
        TaskTables tables;
        std::size_t computed;
        const char* failure; // none: complete
    } cases[] = {
        {"complete", Typical(), 3, nullptr},
        {"rating of A2", retyped(1, 3, "two"), 1, "'two' is not a valid integer value"},
        {"importance", retyped(2, 1, "-1"), 0, "List index out of bounds (-1)"},
        {"grade beyond the scale", retyped(2, 4, "5"), 2, "'' is not a valid floating point value"},
        {"alternative count", counts("x", "2"), 0, "'x' is not a valid integer value"},
        {"criteria count", counts("3", "2.0"), 0, "'2.0' is not a valid integer value"},
        {"no alternatives", counts("0", "junk"), 0, nullptr},
        {"a seventh alternative", counts("7", "2"), 3, "'' is not a valid integer value"},
        {"a third criterion", counts("3", "3"), 0, "'' is not a valid integer value"},
        {"no criteria: the first curve divides by zero", counts("3", "0"), 1, "Floating point division by zero"},
        {"the last curve may fail", counts("1", "0"), 1, nullptr},
        {"too many points", wide, 1, "Too many points for one curve: X stops advancing at 70368744177664"},
    };
    for (const auto& c : cases) {
        const TParsedTask task(c.tables.Snapshot());
        EXPECT_EQ(task.Complete(), c.failure == nullptr) << c.name;
        EXPECT_EQ(task.Failure(), c.failure ? c.failure : "") << c.name;
        EXPECT_EQ(task.Results().size(), c.computed) << c.name;
    }
}

TEST_F(TaskSnapshot, SeesNoTypingAfterTheClick)
{
    TaskTables tables = Typical();
    const TTaskSnapshot snapshot = tables.Snapshot();
    // Each edit would show in a task that still read the tables: another rating, a scale cell that
    // does not parse, one alternative instead of three.
    tables.reference.Set(1, 2, "3");
    tables.scale.Set(1, 1, "junk");
    tables.alternativeCount = "1";
    const TParsedTask task(snapshot);
    ASSERT_TRUE(task.Complete());
    ASSERT_EQ(task.Results().size(), 3u);
    EXPECT_EQ(task.Results()[0].From, 0);
    // Ratings 1 and 2 have the middles 0.5 and 1.5, importances 2 and 1 have 1.5 and 0.5. The
    // products are summed without dividing by the weights: 1.5.
    EXPECT_EQ(task.Results()[0].Middle, 0.5 * 1.5 + 1.5 * 0.5);
    EXPECT_EQ(task.Text(1, 2), "1");
}

// Copied: the cells the command reads and the scale rows a trial can name,
// nothing beyond the seventh criterion or alternative.
TEST_F(TaskSnapshot, CopiesWhatTheCommandAndTheTrialsRead)
{
    TaskTables tables = Typical();
    tables.reference.Set(3, 2, "9");
    tables.alternativeCount = "1000";
    tables.criteriaCount = "1000";
    const TTaskSnapshot snapshot = tables.Snapshot();
    // Counts of 1000 must not widen the copy: seven columns by eight rows, the importances and
    // seven alternatives.
    for (const auto& [col, row] : tables.reference.reads) {
        EXPECT_GE(col, 1);
        EXPECT_LE(col, 7);
        EXPECT_GE(row, 1);
        EXPECT_LE(row, 8);
    }
    EXPECT_EQ(tables.reference.reads.size(), 7u * 8u);
    EXPECT_EQ(snapshot.Reference().Cell(3, 2), "9");
    EXPECT_EQ(snapshot.Reference().Cell(8, 2), "");
    std::set<int> scaleRows;
    for (const auto& [col, row] : tables.scale.reads)
        scaleRows.insert(row);
    // Rows 4 to 6 are copied although no cell names them, row 9 because of the rating typed above.
    EXPECT_EQ(scaleRows, (std::set<int>{1, 2, 3, 4, 5, 6, 9}));
    for (int col : {1, 2, 3})
        EXPECT_EQ(snapshot.Scale().Cell(col, 2), tables.scale.Cell(col, 2));
    EXPECT_THROW(snapshot.Scale().Cell(1, -1), EListError);
    EXPECT_EQ(snapshot.AlternativeCount(), "1000");
}
