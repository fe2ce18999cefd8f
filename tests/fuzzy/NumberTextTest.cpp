/*
 * Checks the conversions between text and numbers: integers, extended reals, the decimal
 * separator, and the test for two values being written alike. Expected values come from literals,
 * from exact decimal expansions built here with separate integer arithmetic, or from comparing two
 * routes to the same answer. The separator is a process-wide setting that both reading and writing
 * use, so the fixture puts the point back around each test and a test that needs another one sets
 * it first. Failed conversions are checked through the whole message, which quotes the rejected
 * text unchanged.
 */
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace fuzzy;

namespace {

// Every test states the separator it reads with.
class NumberText : public ::testing::Test {
protected:
    // The setting outlives a test, so it is reset before and after; otherwise a comma left by one
    // test would change what the next one reads.
    void SetUp() override { SetDecimalSeparator("."); }
    void TearDown() override { SetDecimalSeparator("."); }
};

// Runs the conversion and returns the message of its EConvertError. When nothing is thrown it
// returns a sentence no expected message equals, so a wrongly accepted text shows up as a readable
// mismatch. Other exception types pass through and fail the test.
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

// The exact decimal text of mantissa x 2^exponent, written out in full with
// a point: schoolbook arithmetic on base-10^9 digits, nothing shared with the
// conversion under test.
std::string ExactText(unsigned __int128 mantissa, int exponent)
{
    // Nine decimal digits fit in 32 bits, and a digit times a small factor plus the carry fits
    // easily in 64.
    constexpr std::uint32_t base = 1000000000;
    // The mantissa must not be zero: the loop would then store no digit and the text would have
    // none before padding.
    std::vector<std::uint32_t> digits; // lowest first
    for (; mantissa != 0; mantissa /= base)
        digits.push_back(static_cast<std::uint32_t>(mantissa % base));
    // Multiplies the whole number in place, carrying from the lowest digit upwards; a carry left
    // at the end becomes a new highest digit.
    const auto multiply = [&digits](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& digit : digits) {
            carry += static_cast<std::uint64_t>(digit) * factor;
            digit = static_cast<std::uint32_t>(carry % base);
            carry /= base;
        }
        if (carry != 0)
            digits.push_back(static_cast<std::uint32_t>(carry));
    };
    // m x 2^-n = m x 5^n / 10^n.
    for (int i = 0; i < std::abs(exponent); ++i)
        multiply(exponent > 0 ? 2 : 5);
    std::string text;
    // Only the highest digit is written without padding. The others need their leading zeros, or 1
    // followed by 5 would read 15 instead of 1000000005.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const std::string part = std::to_string(*digit);
        text += digit == digits.rbegin() ? part : std::string(9 - part.size(), '0') + part;
    }
    if (exponent >= 0)
        return text;
    // The digits now hold m × 5^n, so the last n of them are decimals. For 1 × 2^-2 they are 25
    // with n = 2; one zero is put in front to give 025, and the point goes in after it: 0.25.
    const auto point = static_cast<std::size_t>(-exponent);
    if (text.size() <= point)
        text.insert(0, point - text.size() + 1, '0');
    text.insert(text.size() - point, ".");
    return text;
}

// A text just below the exact text of a value, which ends in a nonzero digit.
std::string JustBelow(std::string text)
{
    // Lowers the last digit and appends a 9, so 0.25 becomes 0.249 and 18 becomes 17.9. A final 0
    // would need a borrow that is not done here, hence the condition above.
    --text.back();
    return text.find('.') == std::string::npos ? text + ".9" : text + "9";
}

// The halfway cases and extremes are worked out for a 64-bit mantissa; tests that depend on it
// skip themselves where long double has another format.
constexpr bool HasExtendedMantissa = std::numeric_limits<Extended>::digits == 64;

} // namespace

TEST_F(NumberText, AcceptsIntegerTexts)
{
    // Hexadecimal texts may fill all 32 bits and are taken as the bit pattern, so $FFFFFFFF is -1
    // and its negation is 1. Decimal texts must lie in the signed range. Leading zeros do not
    // count towards the length in either form.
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
    // Spaces are allowed in front only, and a tab nowhere. A number out of range gives the same
    // message as a malformed one: $100000000 needs 33 bits, and 2147483648 is one above the
    // largest value.
    const char* cases[] = {
        "", " ", "+", "-", "5 ", "5.0", "- 5", "+-5", "--5", "\t5", "5\t", "1e3", "1,000", "1 000",
        "$", "x", "0x", "$100000000", "$1G", "0x-1", "2147483648", "-2147483649",
        "99999999999999999999", "\xD0\x9E\xD1\x82",
    };
    for (const char* text : cases)
        EXPECT_EQ(IntegerMessage(text), "'" + std::string(text) + "' is not a valid integer value");
    // The length is given explicitly because the constructor taking only a pointer would stop at
    // the NUL and leave a valid 5.
    const std::string withNul("5\0", 2);
    EXPECT_EQ(IntegerMessage(withNul), "'" + withNul + "' is not a valid integer value");
}

TEST_F(NumberText, AcceptsRealTextsAsTheNearestExtendedValue)
{
    // A sign or digits may be missing around the separator, and a lone separator reads as zero. An
    // E without digits counts as exponent 0. The last text is split into two literals because a \x
    // escape takes every hexadecimal digit that follows, so the 5 would otherwise join it.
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
        // Set before each case, since the rows mix separators.
        SetDecimalSeparator(c.separator);
        const Extended value = TextToReal(c.text);
        EXPECT_EQ(value, c.value) << "text '" << c.text << "'";
        // Equality treats 0 and -0 as the same, so the sign is compared separately; the case "-."
        // must give a negative zero.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << "text '" << c.text << "'";
    }
}

TEST_F(NumberText, RoundsHalfwayTextsToEvenAlsoAmongDenormals)
{
    if (!HasExtendedMantissa)
        GTEST_SKIP() << "the cases are those of the 64-bit mantissa";
    // Odd multiples of 2^-16446 are therefore halves of this unit: 3 × 2^-16446 is 1.5 units, a
    // tie between 1 and 2 that goes to the even 2.
    const Extended unit = 0x1p-16445L; // the least denormal
    const unsigned __int128 one = 1;
    // The largest value is (2^64 - 1) × 2^16320, which is (2^65 - 2) × 2^16319. The next step
    // would be 2^65 × 2^16319, so this text lies exactly between them.
    const std::string largestHalfway = ExactText((one << 65) - 1, 16319); // above the largest value
    // Long enough to push a deciding digit far past the point where a reader with a fixed digit
    // buffer would stop looking.
    const std::string zeros(20000, '0');
    // Around 1 the spacing is 2^-63, so 1 + 2^-64 is a tie that falls back to 1, while 1 + 3 ×
    // 2^-64 goes up to 1 + 2^-62. From 2^64 on the spacing is 2, which makes 2^64 + 1 and 2^64 + 3
    // the same kind of tie. JustBelow and an appended 1 then move a text off the tie to either
    // side.
    const struct {
        std::string text;
        Extended value;
    } cases[] = {
        // Denormal halves: ties go to the even neighbour, also where that
        // carries into a new power of two (MinGW's strtold gives the least
        // normal value for those).
        {ExactText(1, -16446), 0},
        {ExactText(3, -16446), 2 * unit},
        {ExactText(5, -16446), 2 * unit},
        {ExactText(7, -16446), 4 * unit},
        {ExactText(9, -16446), 4 * unit},
        {ExactText(63, -16446), 32 * unit},
        {ExactText(1, -16446) + "1", unit},
        {JustBelow(ExactText(3, -16446)), unit},
        {ExactText(3, -16446) + "1", 2 * unit},
        {JustBelow(ExactText(7, -16446)), 3 * unit},
        {ExactText(7, -16446) + "1", 4 * unit},
        // Halfway between the largest denormal and the least normal value.
        {ExactText((one << 64) - 1, -16446), LDBL_MIN},
        {JustBelow(ExactText((one << 64) - 1, -16446)), LDBL_MIN - unit},
        // Normal halves.
        {ExactText((one << 64) + 1, -64), 1},
        {ExactText((one << 64) + 3, -64), 1 + 0x1p-62L},
        {"18446744073709551617", 0x1p64L},
        {"18446744073709551619", 0x1p64L + 4},
        {JustBelow(largestHalfway), LDBL_MAX},
        {ExactText((one << 64) - 1, 16320), LDBL_MAX},
        // Digits far beyond any that matter: a tie stays a tie unless a
        // nonzero digit follows somewhere.
        {ExactText(3, -16446) + zeros, 2 * unit},
        {ExactText(5, -16446) + zeros + "1", 3 * unit},
        {ExactText((one << 64) + 1, -64) + zeros, 1},
        {ExactText((one << 64) + 1, -64) + zeros + "1", 1 + 0x1p-63L},
        {"0." + std::string(30000, '3'), 1.0L / 3},
        {"1." + zeros + "1", 1},
        {"0." + zeros + "1", 0},
    };
    for (const auto& c : cases) {
        const Extended value = TextToReal(c.text);
        // The texts can run to tens of thousands of characters, so a failure shows only the length
        // and the last 30.
        EXPECT_EQ(value, c.value) << std::hexfloat << value << " for the text of " << c.text.size()
                                  << " characters ending "
                                  << c.text.substr(c.text.size() - std::min<std::size_t>(c.text.size(), 30));
    }
    EXPECT_EQ(TextToReal("-" + ExactText(3, -16446)), -2 * unit);
    // Rounding this tie to even would give 2^16384, which has no finite value, so it is an error,
    // while the text just below it still reads as LDBL_MAX.
    EXPECT_EQ(RealMessage(largestHalfway), "'" + largestHalfway + "' is not a valid floating point value");
}

TEST_F(NumberText, KeepsValuesTooSmallForExtendedAsDenormals)
{
    // 1E-4940 lies between the least denormal, about 3.6E-4951, and the least normal value, about
    // 3.4E-4932, so it must not be flushed to zero.
    const Extended tiny = TextToReal("1E-4940");
    EXPECT_GT(tiny, 0);
    EXPECT_LT(tiny, LDBL_MIN);
}

TEST_F(NumberText, RejectsMalformedRealTexts)
{
    // 1E4933 is well formed but above the largest value, about 1.19E4932. An exponent of 5000 is
    // refused in either direction, even for a zero mantissa: 0E-5000 fails, while 0E4999 is
    // accepted by the test above. Names and hexadecimal forms that strtold would take are refused
    // too.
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
    // One character may be several bytes long. An empty setting, more than one character, or bytes
    // that do not form a whole valid UTF-8 character fall back to the point.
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

    // The fallback governs reading too: after a refused setting the point is read and the comma is
    // not.
    SetDecimalSeparator(",,");
    EXPECT_EQ(TextToReal("0.5"), 0.5L);
    EXPECT_EQ(RealMessage("0,5"), "'0,5' is not a valid floating point value");
}

TEST_F(NumberText, WritesRealsInTheGeneralFormat)
{
    // At most 15 significant digits are written and trailing zeros are dropped. Plain notation
    // holds from 0.0001 up to below 1E15; outside that the exponent form is used, with no plus
    // sign or padding. Rounding comes before that choice, which is why 999999999999999.5 is
    // written 1E15. Negative zero loses its sign.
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

TEST_F(NumberText, WritesTheExtremesOfExtended)
{
    if (!HasExtendedMantissa)
        GTEST_SKIP() << "the cases are those of the 64-bit mantissa";
    // Below LDBL_MIN the mantissa has fewer bits, yet 15 digits are still written, even for a
    // single unit. LDBL_MIN less one unit differs too far down to show, so both share a text.
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {LDBL_MAX, "1.18973149535723E4932"},
        {LDBL_MIN, "3.36210314311209E-4932"},
        {LDBL_MIN - LDBL_TRUE_MIN, "3.36210314311209E-4932"},
        {LDBL_TRUE_MIN, "3.64519953188247E-4951"},
        {-3 * LDBL_TRUE_MIN, "-1.09355985956474E-4950"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealToText(c.value), c.text) << std::hexfloat << c.value;
}

TEST_F(NumberText, WritesWithTheCurrentSeparator)
{
    SetDecimalSeparator(",");
    EXPECT_EQ(RealToText(1.5L), "1,5");
    EXPECT_EQ(RealToText(0.0001L), "0,0001");
    EXPECT_EQ(RealToText(1.5e-10L), "1,5E-10");
    // With a single digit there is no fraction, so no separator appears in either of these texts.
    EXPECT_EQ(RealToText(0.00001L), "1E-5");
    EXPECT_EQ(RealToText(1e15L), "1E15");
}

TEST_F(NumberText, RoundTripsWithinFifteenDigits)
{
    // Rounding to 15 digits moves a value by at most half a unit of the last one, a relative 5E-15
    // at worst, which stays under the 1E-14 allowed here.
    for (const Extended value : {0.5L, 1.0L / 7, 123.456L, -9.87654321e-100L, 3.0e250L}) {
        const Extended back = TextToReal(RealToText(value));
        EXPECT_LE(std::fabs(back - value), std::fabs(value) * 1e-14L) << static_cast<double>(value);
    }
}

// Values written alike are those whose texts are equal: around the places
// where the 15th digit turns (halves, a carry into the next power of ten,
// the 18 digits' own rounding deciding the 16th), within and beyond the
// range that is worked out without writing digits, and of either sign.
TEST_F(NumberText, WritesValuesAlikeExactlyWhereTheirTextsAreEqual)
{
    const char* const bases[] = {
        "0.7466666666666665", "2.000000000000005", "9.999999999999995", "1.00000000000000499999",
        "123456789012345.5", "1e15", "999999999999999500", "1.5e20", "3.4028236692093846e37", "0.01",
        "0.0099999999999999995", "0.099999999999999999999", "9.9999999999999999999", "9.9999999999999999999e17",
        "1e-3", "2.5e-300", "1e-4940", "1e4000", "-0.7466666666666665"};
    for (const char* base : bases) {
        const Extended start = TextToReal(base);
        // Steps back 32 neighbouring values so that the 64 steps forward pass through the base
        // with equal room on both sides. The direction is towards minus infinity for negative
        // bases as well.
        Extended value = start;
        for (int step = 0; step < 32; ++step)
            value = std::nextafter(value, Extended(-INFINITY));
        for (int step = 0; step < 64; ++step) {
            const Extended next = std::nextafter(value, Extended(INFINITY));
            // The texts themselves are the reference: WrittenAlike may take any shortcut as long
            // as it agrees with them, both for direct neighbours and for values up to 32 steps
            // from the base.
            EXPECT_EQ(WrittenAlike(value, next), RealToText(value) == RealToText(next)) << base << " " << step;
            EXPECT_EQ(WrittenAlike(start, value), RealToText(start) == RealToText(value)) << base << " " << step;
            // A unit of the 15th digit away, more or less: a value's digits
            // counted one too many or too few would tell here.
            for (const Extended relative : {3e-16L, 7e-16L, 1.3e-15L, 4e-15L, 9e-15L, 2e-14L}) {
                const Extended other = value + value * relative;
                EXPECT_EQ(WrittenAlike(value, other), RealToText(value) == RealToText(other)) << base << " " << step;
            }
            value = next;
        }
    }
    // Values far apart, and those that are not finite or zero.
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    // NaN does not equal itself, but its text does, and the text decides. Likewise the two zeros
    // are alike, while the smallest denormal has digits of its own and differs from 0.
    EXPECT_TRUE(WrittenAlike(nan, nan));
    EXPECT_FALSE(WrittenAlike(nan, 1));
    EXPECT_TRUE(WrittenAlike(inf, inf));
    EXPECT_FALSE(WrittenAlike(inf, -inf));
    EXPECT_TRUE(WrittenAlike(0.0L, -0.0L));
    EXPECT_FALSE(WrittenAlike(0, LDBL_TRUE_MIN));
    EXPECT_FALSE(WrittenAlike(1, -1));
    EXPECT_FALSE(WrittenAlike(2, 3));
}

TEST_F(NumberText, ChangesTheSeparatorOfRealTextsOnly)
{
    // The text is changed only if it reads as a real number under the old separator; everything
    // else in it, such as spaces, sign and a bare E, stays as typed. Thus 1,5,5 comes back
    // untouched instead of half converted.
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* changed;
    } cases[] = {
        {"1,50", ",", ".", "1.50"},
        {"1.50", ".", ",", "1,50"},
        {" -1,5E2 ", ",", ".", " -1.5E2 "},
        {",", ",", ".", "."},
        {"-,5e", ",", ".", "-.5e"},
        // No separator, or not a real number under the old one: as it is.
        {"15", ",", ".", "15"},
        {"1.50", ",", ".", "1.50"},
        {"1,5,5", ",", ".", "1,5,5"},
        {"1,5 x", ",", ".", "1,5 x"},
        {"", ",", ".", ""},
        {"\xD0\xBE\xD1\x82", ",", ".", "\xD0\xBE\xD1\x82"},
        {"0E5000,", ",", ".", "0E5000,"},
        // Separators of more than one byte, and settings that give ".".
        {"1\u066B5", "\u066B", ",", "1,5"},
        {"1,5", ",", "\u066B", "1\u066B5"},
        {"1.5", ",,", ",", "1,5"},
        {"1,5", ",", "", "1.5"},
        // A separator that is also a digit is never taken as one after digits.
        {"15", "5", ",", "15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangeSeparator(c.text, c.from, c.to), c.changed)
            << "'" << c.text << "' from '" << c.from << "' to '" << c.to << "'";
}
