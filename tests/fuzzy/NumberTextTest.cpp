#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

using namespace fuzzy;

namespace {

// Every test states the separator it reads with.
class NumberText : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
    void TearDown() override { SetDecimalSeparator("."); }
};

std::string ConvertMessage(auto convert, const std::string& text)
{
    try {
        convert(text);
    } catch (const EConvertError& error) {
        return error.Message(); // what() would stop at an embedded NUL

    }
    return "no error for '" + text + "'";
}

std::string IntegerMessage(const std::string& text)
{
    return ConvertMessage([](const std::string& t) { TextToInteger(t); }, text);
}

std::string RealMessage(const std::string& text)
{
    return ConvertMessage([](const std::string& t) { TextToReal(t); }, text);
}

} // namespace

TEST_F(NumberText, AcceptsIntegerTexts)
{
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"5", 5},
        {" 5", 5},
        {"   +5", 5},
        {"-5", -5},
        {"007", 7},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$1A", 26},
        {"x1a", 26},
        {"X1A", 26},
        {"0x1A", 26},
        {"0X1a", 26},
        {"-$1A", -26},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"$80000000", INT_MIN},
        {"$0000000000FF", 255},
        {"0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToInteger(c.text), c.value) << "text '" << c.text << "'";
}

TEST_F(NumberText, RejectsMalformedIntegerTextsWithTheTextAsFound)
{
    const char* cases[] = {
        "", " ", "+", "-", "5 ", "5.0", "- 5", "+-5", "--5", "\t5", "5\t", "1e3", "1,000", "1 000",
        "$", "x", "0x", "$100000000", "$1G", "0x-1", "2147483648", "-2147483649",
        "99999999999999999999", "\xD0\x9E\xD1\x82",
    };
    for (const char* text : cases)
        EXPECT_EQ(IntegerMessage(text), "'" + std::string(text) + "' is not a valid integer value");
    const std::string withNul("5\0", 2);
    EXPECT_EQ(IntegerMessage(withNul), "'" + withNul + "' is not a valid integer value");
}

TEST_F(NumberText, AcceptsRealTextsAsTheNearestExtendedValue)
{
    const struct {
        const char* separator;
        const char* text;
        Extended value;
    } cases[] = {
        {".", "0.5", 0.5L},
        {".", "5", 5},
        {".", " -1.5E2 ", -150},
        {".", ".", 0},
        {".", "-.", -0.0L},
        {".", ".5", 0.5L},
        {".", "1.", 1},
        {".", "1E", 1},
        {".", "1e+3", 1000},
        {".", "1.e-2", 0.01L},
        {".", "0.1", 0.1L},
        {".", "0.3", 0.3L},
        {".", "123456789012345678901234567890", 123456789012345678901234567890.0L},
        {".", "0E4999", 0},
        {".", "1E500", 1e500L},
        {".", "1E-4999", 0},
        {".", "1E0000000000000000003", 1000},
        {",", "0,5", 0.5L},
        {",", " -1,5E2 ", -150},
        {",", ",", 0},
        {"\xD9\xAB", "2\xD9\xAB" "5", 2.5L},
    };
    for (const auto& c : cases) {
        SetDecimalSeparator(c.separator);
        const Extended value = TextToReal(c.text);
        EXPECT_EQ(value, c.value) << "text '" << c.text << "'";
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << "text '" << c.text << "'";
    }
}

TEST_F(NumberText, KeepsValuesTooSmallForExtendedAsDenormals)
{
    const Extended tiny = TextToReal("1E-4940");
    EXPECT_GT(tiny, 0);
    EXPECT_LT(tiny, LDBL_MIN);
}

TEST_F(NumberText, RejectsMalformedRealTexts)
{
    const struct {
        const char* separator;
        const char* text;
    } cases[] = {
        {".", ""},      {".", " "},       {".", "+"},        {".", "E5"},      {".", "e"},
        {".", "-E1"},   {".", "- 1"},     {".", "1..2"},     {".", "1.5x"},    {".", "1E--2"},
        {".", "1E2.5"}, {".", "1E5000"},  {".", "0E-5000"},  {".", "1E4933"},  {".", "inf"},
        {".", "nan"},   {".", "0x1p3"},   {".", "1,000"},    {".", "1 000"},   {".", "\t1"},
        {".", "1\t"},   {".", "\xD0\x9E\xD1\x82"},          {",", "0.5"},     {",", "1,,5"},
    };
    for (const auto& c : cases) {
        SetDecimalSeparator(c.separator);
        EXPECT_EQ(RealMessage(c.text), "'" + std::string(c.text) + "' is not a valid floating point value");
    }
}

TEST_F(NumberText, UsesASeparatorSettingOfExactlyOneCharacter)
{
    const struct {
        const char* setting;
        const char* used;
    } cases[] = {
        {",", ","}, {".", "."}, {"\xD9\xAB", "\xD9\xAB"}, {"", "."}, {",,", "."}, {"ab", "."},
        {"\xD9", "."}, {"\xC0\xAC", "."},
    };
    for (const auto& c : cases) {
        SetDecimalSeparator(c.setting);
        EXPECT_EQ(DecimalSeparator(), c.used) << "setting '" << c.setting << "'";
    }

    SetDecimalSeparator(",,");
    EXPECT_EQ(TextToReal("0.5"), 0.5L);
    EXPECT_EQ(RealMessage("0,5"), "'0,5' is not a valid floating point value");
}

TEST_F(NumberText, WritesRealsInTheGeneralFormat)
{
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0L, "0"},
        {1.5L, "1.5"},
        {-1.5L, "-1.5"},
        {100, "100"},
        {0.1L, "0.1"},
        {0.1, "0.1"},
        {0.3, "0.3"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {0.001L, "0.001"},
        {0.0001L, "0.0001"},
        {0.00012345L, "0.00012345"},
        {0.00001L, "1E-5"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {1e300L, "1E300"},
        {-1.5e-300L, "-1.5E-300"},
        {1e4000L, "1E4000"},
        // The 16th digit rounds half up, carrying into the exponent.
        {1.000000000000005L, "1.00000000000001"},
        {0.9999999999999995L, "1"},
        {999999999999999.5L, "1E15"},
        {0.000099999999999999995L, "0.0001"},
        // Rounded to 18 digits first, so ...4999|96 becomes ...500 and rounds up.
        {1.00000000000000499996L, "1.00000000000001"},
        {1.0000000000000049L, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealToText(c.value), c.text) << "value " << static_cast<double>(c.value);
}

TEST_F(NumberText, WritesWithTheCurrentSeparator)
{
    SetDecimalSeparator(",");
    EXPECT_EQ(RealToText(1.5L), "1,5");
    EXPECT_EQ(RealToText(0.0001L), "0,0001");
    EXPECT_EQ(RealToText(1.5e-10L), "1,5E-10");
    EXPECT_EQ(RealToText(0.00001L), "1E-5");
    EXPECT_EQ(RealToText(1e15L), "1E15");
}

TEST_F(NumberText, RoundTripsWithinFifteenDigits)
{
    for (const Extended value : {0.5L, 1.0L / 7, 123.456L, -9.87654321e-100L, 3.0e250L}) {
        const Extended back = TextToReal(RealToText(value));
        EXPECT_LE(std::fabs(back - value), std::fabs(value) * 1e-14L) << static_cast<double>(value);
    }
}
