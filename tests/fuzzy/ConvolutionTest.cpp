/*
 * Checks the convolution of one alternative: for each criterion the triangles of its importance
 * grade and its rating grade are multiplied parameter by parameter, and the products are summed.
 * The reference table gives grade numbers, which pick rows of the scale table, so a bad cell in
 * either surfaces as a conversion or index error. The tables record their reads, which lets the
 * tests pin the order of the look-ups, and that order decides which error is reported.
 */
#include "fuzzy/Convolution.h"
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"
#include "support/MapCellSource.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace fuzzy;

namespace {

using Table = MapCellSource;

// Grade 1 = [0, 1] with middle 0.5, grade 2 = [1, 2] with middle 1.5.
Table Scale()
{
    // Keys are (column, row): row 0 is the header, row g holds grade g, and columns 1, 2 and 3 are
    // From, To and Middle.
    return Table({{{1, 0}, "\xD0\x9E\xD1\x82"}, {{2, 0}, "\xD0\x94\xD0\xBE"}, {{3, 0}, "Middle"},
                  {{1, 1}, "0"}, {{2, 1}, "1"}, {{3, 1}, "0.5"},
                  {{1, 2}, "1"}, {{2, 2}, "2"}, {{3, 2}, "1.5"}});
}

// Importances C1 -> 2, C2 -> 1; alternative 1 rated C1 -> 1, C2 -> 2.
Table Reference()
{
    // Row 1 holds the importances and row a + 1 the ratings of alternative a, with criterion c in
    // column c.
    return Table({{{1, 1}, "2"}, {{2, 1}, "1"}, {{1, 2}, "1"}, {{2, 2}, "2"}});
}

std::string Failure(const Table& reference, const Table& scale, int alternative, int criteria)
{
    try {
        ConvolveAlternative(reference, scale, alternative, criteria);
    } catch (const Exception& error) {
        return error.what();
    }
    return "no error";
}

class Convolution : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
};

} // namespace

TEST_F(Convolution, SumsImportanceTimesRatingParameterByParameter)
{
    // C1 multiplies grades 2 and 1, C2 grades 1 and 2, so each adds 0, 0.75 and 2 to From, Middle
    // and To.
    const TGrade result = ConvolveAlternative(Reference(), Scale(), 1, 2);
    EXPECT_EQ(result.From, 0);
    EXPECT_EQ(result.Middle, 1.5);
    EXPECT_EQ(result.To, 4);
}

TEST_F(Convolution, ReadsEveryCellAfreshInTheOrderOfTheLookUps)
{
    const Table reference = Reference();
    const Table scale = Scale();
    ConvolveAlternative(reference, scale, 1, 1);
    // For each scale column the rating cell is read before the importance cell, and both are read
    // again for the next column; nothing is kept between them.
    EXPECT_EQ(reference.reads, (std::vector<std::pair<int, int>>{
                                   {1, 2}, {1, 1}, {1, 2}, {1, 1}, {1, 2}, {1, 1}}));
    EXPECT_EQ(scale.reads, (std::vector<std::pair<int, int>>{
                               {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
}

TEST_F(Convolution, TakesTheMiddleColumnAsItStands)
{
    Table scale = Scale();
    scale.Set(3, 1, "0.25");
    // A midpoint worked out from From and To would be 0.5 for grade 1 and give 1.5; the cell's own
    // 0.25 gives 0.75.
    EXPECT_EQ(ConvolveAlternative(Reference(), scale, 1, 2).Middle, 0.25 * 1.5 + 1.5 * 0.25);
}

TEST_F(Convolution, SkipsTheLoopForNoCriteria)
{
    const Table reference = Reference();
    const Table scale = Scale();
    for (const int criteria : {0, -1, INT32_MIN}) {
        const TGrade result = ConvolveAlternative(reference, scale, 1, criteria);
        EXPECT_EQ(result.From, 0);
        EXPECT_EQ(result.Middle, 0);
        EXPECT_EQ(result.To, 0);
    }
    EXPECT_TRUE(reference.reads.empty());
    EXPECT_TRUE(scale.reads.empty());
}

TEST_F(Convolution, ReportsTheFirstFailingReadInOrder)
{
    auto scaleWithout = [](int col, int row) {
        Table scale = Scale();
        scale.Set(col, row, "");
        return scale;
    };
    auto referenceWith = [](int col, int row, std::string text) {
        Table reference = Reference();
        reference.Set(col, row, std::move(text));
        return reference;
    };
    // Where several cells are bad, the message shows which was read first. The middle column is
    // read last, so a case with only that column empty gets past From and To. Grade numbers are
    // used as scale rows unchecked: 0 meets the header text, a huge one an empty cell, and a
    // negative one an index error. Alternative INT32_MAX needs row INT32_MAX + 1, which wraps to
    // -2147483648.
    const struct {
        const char* name;
        Table reference;
        Table scale;
        int alternative;
        const char* message;
    } cases[] = {
        {"empty middle column", Reference(), [] {
             Table scale = Scale();
             scale.Set(3, 1, "");
             scale.Set(3, 2, "");
             return scale;
         }(), 1, "'' is not a valid floating point value"},
        {"rating before importance", [] {
             Table reference = Reference();
             reference.Set(1, 2, "one");
             reference.Set(1, 1, "two");
             return reference;
         }(), Scale(), 1, "'one' is not a valid integer value"},
        {"importance", referenceWith(1, 1, "2.0"), Scale(), 1, "'2.0' is not a valid integer value"},
        {"empty rating cell", Reference(), Scale(), 2, "'' is not a valid integer value"},
        {"grade 0 reads the header", referenceWith(1, 2, "0"), Scale(), 1,
         "'\xD0\x9E\xD1\x82' is not a valid floating point value"},
        {"grade beyond the scale", referenceWith(1, 2, "2147483647"), Scale(), 1,
         "'' is not a valid floating point value"},
        {"negative grade", referenceWith(2, 2, "-3"), Scale(), 1, "List index out of bounds (-3)"},
        {"last alternative wraps to a negative row", Reference(), Scale(), INT32_MAX,
         "List index out of bounds (-2147483648)"},
        {"malformed To", Reference(), scaleWithout(2, 2), 1, "'' is not a valid floating point value"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Failure(c.reference, c.scale, c.alternative, 2), c.message) << c.name;
}

TEST_F(Convolution, FailsWithOverflowBeyondTheDoubleRange)
{
    // Both grades get the value as From, so each product is its square: 1E400 still fits a
    // 64-bit-mantissa extended but not a double, while 1E6000 fits neither.
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"sum beyond double", "1E200"},
        {"product beyond extended", "1E3000"},
    };
    for (const auto& c : cases) {
        Table scale = Scale();
        scale.Set(1, 1, c.value);
        scale.Set(1, 2, c.value);
        EXPECT_EQ(Failure(Reference(), scale, 1, 2), "Floating point overflow") << c.name;
    }
}
