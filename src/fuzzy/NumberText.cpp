#include "NumberText.h"

#include "DecimalText.h"
#include "Errors.h"

#include <cmath>
#include <cstdint>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace fuzzy {
namespace {

// Returns a reference so that one function serves for reading and for setting. No lock guards the
// string: a change must not overlap with conversions on other threads.
std::string& CurrentSeparator()
{
    static std::string separator = ".";
    return separator;
}

[[noreturn]] void FailInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void FailReal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for a character that is no hexadecimal digit, so callers must test the sign before
// adding the result to a number.
int HexDigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::size_t SkipBlanks(std::string_view text, std::size_t i)
{
    // Only the plain space counts as a blank; tabs and other spaces are text.
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// The length of the UTF-8 sequence at the start of text when it encodes one
// valid code point, 0 otherwise.
std::size_t CodePointLength(std::string_view text)
{
    if (text.empty())
        return 0;
    // Plain char may be signed; as unsigned, bytes from 0x80 up compare and mask as intended.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length;
    char32_t value;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and then
        // 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest value that needs that many bytes. It rejects overlong forms,
    // such as C0 80, which decodes to 0 in two bytes; the test below also rejects surrogates and
    // values past the Unicode range.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::int32_t TextToInteger(std::string_view text)
{
    // Blanks are skipped in front only. A blank after the number is a stray character here and
    // fails, unlike in ReadReal.
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hexadecimal = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hexadecimal = true;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexadecimal = true;
        i += 2;
    }
    // Reached with nothing left after blanks, a sign or a prefix, so "-", "$" and "0x" fail here
    // instead of reading as 0.
    if (i == text.size())
        FailInteger(text);

    std::uint64_t value = 0;
    if (hexadecimal) {
        for (; i < text.size(); ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0)
                FailInteger(text);
            value = value * 16 + static_cast<unsigned>(digit);
            // Testing after each digit keeps value below 2^36 before it is rejected, so the 64-bit
            // arithmetic cannot wrap however long the text is, and leading zeros cost nothing.
            if (value > 0xFFFFFFFFu)
                FailInteger(text);
        }
        // A hexadecimal number is a 32-bit pattern: $FFFFFFFF is -1.
        std::uint32_t pattern = static_cast<std::uint32_t>(value);
        // Unsigned negation wraps without undefined behaviour: -$FFFFFFFF gives 1, and -$80000000
        // keeps its pattern.
        if (negative)
            pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }

    // The negative range reaches one further, so "-2147483648" reads while "2147483648" fails.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            FailInteger(text);
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
        if (value > limit)
            FailInteger(text);
    }
    // Negated in 64 bits, because 2147483648 has no positive 32-bit counterpart.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}

namespace {

// Reads real text with the given separator; where the separator stands, when
// the text has one, goes to separatorAt.
Extended ReadReal(std::string_view text, std::string_view separator, std::size_t& separatorAt)
{
    separatorAt = std::string_view::npos;
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    const std::size_t integerStart = i;
    i = SkipDigits(text, i);
    const std::string_view integerDigits = text.substr(integerStart, i - integerStart);

    bool hasSeparator = false;
    std::string_view fractionDigits;
    // The separator can take several bytes, hence the prefix test and the step by its size. It is
    // looked for once, so a second one is left over and fails the end test.
    if (text.substr(i).starts_with(separator)) {
        hasSeparator = true;
        separatorAt = i;
        i += separator.size();
        const std::size_t fractionStart = i;
        i = SkipDigits(text, i);
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    // A lone separator reads as zero; a sign or an exponent alone does not.
    if (integerDigits.empty() && !hasSeparator)
        FailReal(text);

    bool negativeExponent = false;
    int exponent = 0;
    // Digits after the E are not required: "1E" and "1E+" both read as 1.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Exponent digits are taken only until their value reaches 500; a
        // digit left over is then a stray character.
        while (i < text.size() && IsDigit(text[i]) && exponent < 500) {
            // The loop enters with at most 499, so the exponent ends at no more than 4999 and
            // cannot overflow an int.
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
    }
    i = SkipBlanks(text, i);
    if (i != text.size())
        FailReal(text);

    // The digits and the exponent are handed on as found: the conversion is
    // exact for any number of digits.
    std::string digits;
    digits.reserve(integerDigits.size() + fractionDigits.size());
    digits += integerDigits;
    digits += fractionDigits;
    // Joining the fraction to the integer digits shifts the point, which the exponent makes good:
    // "1.25E3" becomes the digits 125 with scale 3 - 2 = 1, that is 1250.
    const std::int64_t scale =
        (negativeExponent ? -exponent : exponent) - static_cast<std::int64_t>(fractionDigits.size());
    bool overflow = false;
    const Extended magnitude = NearestExtended(digits, scale, overflow);
    if (overflow)
        FailReal(text);
    // The sign is applied last, so "-0" gives a negative zero, which RealToText writes as "0".
    return negative ? -magnitude : magnitude;
}

// A separator setting as the conversions take it: exactly one character
// (code point) as it is, anything else gives ".".
std::string SeparatorOf(std::string_view setting)
{
    // The sequence has to fill the whole setting; otherwise a longer text would pass on the
    // strength of its first character.
    const std::size_t length = CodePointLength(setting);
    return length != 0 && length == setting.size() ? std::string(setting) : ".";
}

} // namespace

Extended TextToReal(std::string_view text)
{
    std::size_t separatorAt;
    return ReadReal(text, CurrentSeparator(), separatorAt);
}

std::string ChangeSeparator(std::string_view text, std::string_view from, std::string_view to)
{
    const std::string oldSeparator = SeparatorOf(from);
    std::size_t separatorAt;
    try {
        // Called as a test and for the position; the value is dropped. Text whose value overflows
        // fails as well and so comes back unchanged.
        ReadReal(text, oldSeparator, separatorAt);
    } catch (const EConvertError&) {
        return std::string(text);
    }
    if (separatorAt == std::string_view::npos)
        return std::string(text);
    std::string changed(text);
    // The position and length are in bytes, so the two separators may differ in size.
    changed.replace(separatorAt, oldSeparator.size(), SeparatorOf(to));
    return changed;
}

namespace {

// What RealToText writes of a finite value: its sign, its 15 significant
// digits as a whole number in [10^14, 10^15) and the decimal exponent E of
// value = 0.d1d2...d15 x 10^E.
struct TWrittenDigits {
    bool Negative = false;
    std::uint64_t Digits = 0;
    int Exponent = 0;
    bool operator==(const TWrittenDigits&) const = default;
};

constexpr std::uint64_t PowerOfTen(int n)
{
    std::uint64_t power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

// SignificantDigits(magnitude, 18) as a number, from one quotient of 128-bit
// integers: magnitude = mantissa x 2^shift exactly, over 10^(E - 18). False
// where those do not hold it: below 0.01 and from 10^37 up.
bool EighteenDigits(Extended magnitude, std::uint64_t& digits, int& exponent)
{
    using Wide = unsigned __int128;
    int binary = 0;
    const Extended fraction = std::frexp(magnitude, &binary);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = binary - 64;
    // A guess that may be one off either way; the quotient's size tells.
    exponent = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = exponent - 18;
        if (scale < -19 || scale > 19 || shift > 63 || shift < -120 || (scale <= 0 && shift > 0))
            return false;
        Wide quotient = 0;
        Wide remainder = 0;
        Wide denominator = 0;
        if (scale <= 0) {
            // Over a power of two: shifts alone. Below 10^18 the shift is
            // to the right.
            const Wide numerator = Wide(mantissa) * PowerOfTen(-scale);
            denominator = Wide(1) << -shift;
            quotient = numerator >> -shift;
            remainder = numerator & (denominator - 1);
        } else {
            Wide numerator = mantissa;
            denominator = PowerOfTen(scale);
            if (shift >= 0)
                numerator <<= shift;
            else
                denominator <<= -shift;
            quotient = numerator / denominator;
            remainder = numerator % denominator;
        }
        if (quotient < PowerOfTen(17)) {
            --exponent;
            continue;
        }
        if (quotient >= PowerOfTen(18)) {
            ++exponent;
            continue;
        }
        digits = static_cast<std::uint64_t>(quotient);
        const Wide rest = denominator - remainder;
        if (remainder > rest || (remainder == rest && digits % 2 == 1))
            ++digits; // 10^18 after a carry, which reads as SignificantDigits' 10^17 and E + 1
        return true;
    }
    return false;
}

TWrittenDigits WrittenDigits(Extended value)
{
    TWrittenDigits written;
    written.Negative = value < 0;
    std::uint64_t eighteen = 0;
    if (!EighteenDigits(std::fabs(value), eighteen, written.Exponent)) {
        eighteen = 0;
        for (const char digit : SignificantDigits(value, 18, written.Exponent))
            eighteen = eighteen * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    // Half up on the 16th digit, as RealToText cuts.
    written.Digits = eighteen / 1000 + (eighteen % 1000 >= 500 ? 1 : 0);
    if (written.Digits == PowerOfTen(15)) {
        written.Digits = PowerOfTen(14);
        ++written.Exponent;
    }
    return written;
}

} // namespace

bool WrittenAlike(Extended a, Extended b)
{
    if (a == b || (std::isnan(a) && std::isnan(b)))
        return true;
    if (!std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0)
        return false;
    return WrittenDigits(a) == WrittenDigits(b);
}

std::string RealToText(Extended value)
{
    // These three cases must go first: SignificantDigits takes only finite, non-zero values.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // 18 significant digits rounded to nearest, with value = 0.d1d2...d18 x 10^decimalExponent.
    int decimalExponent = 0;
    std::string digits = SignificantDigits(value, 18, decimalExponent);

    // Cut to 15 digits, rounding half up on the 16th.
    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        // The carry runs left over nines. With fifteen nines and then a 6, at ends at -1 and all
        // places are zero; the digits become "1" and the exponent rises by one, so 0.999... prints
        // as 1.
        int at = 14;
        while (at >= 0 && digits[static_cast<std::size_t>(at)] == '9')
            digits[static_cast<std::size_t>(at--)] = '0';
        if (at >= 0) {
            ++digits[static_cast<std::size_t>(at)];
        } else {
            digits = "1";
            ++decimalExponent;
        }
    }
    // The first digit is kept whatever it is, so the text below has at least one digit to show.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // Here value = 0.d1d2...dn x 10^decimalExponent.
    const std::string& separator = CurrentSeparator();
    const int count = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    // Fixed notation covers 0.0001 up to 15 integer digits: 0.0001234 has exponent -3 and is
    // written out, 0.00001234 has -4 and becomes 1.234E-5, and 10^15 has 16 and becomes 1E15.
    if (decimalExponent >= -3 && decimalExponent <= 15) {
        if (decimalExponent > 0) {
            // No fraction is left, so no separator is written: the digits 12 with exponent 4 give
            // 1200, while 12345 with exponent 2 gives 12, the separator and 345.
            if (count <= decimalExponent) {
                text += digits;
                text.append(static_cast<std::size_t>(decimalExponent - count), '0');
            } else {
                text += digits.substr(0, static_cast<std::size_t>(decimalExponent));
                text += separator;
                text += digits.substr(static_cast<std::size_t>(decimalExponent));
            }
        } else {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-decimalExponent), '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        // Moving the point behind the first digit takes one from the exponent, since 0.d1d2... is
        // a tenth of d1.d2...
        const int shown = decimalExponent - 1;
        if (shown < 0)
            text += '-';
        text += std::to_string(shown < 0 ? -shown : shown);
    }
    return text;
}

void SetDecimalSeparator(std::string_view setting)
{
    CurrentSeparator() = SeparatorOf(setting);
}

std::string DecimalSeparator()
{
    return CurrentSeparator();
}

void ReadDecimalSeparator()
{
#if defined(_WIN32)
    wchar_t wide[16] = {};
    const int wideLength = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, 16);
    std::string setting;
    // The length counts the terminating null, so 1 means no characters and 0 a failed call.
    // Passing wideLength - 1 keeps the null out of the setting, which would otherwise be longer
    // than one code point.
    if (wideLength > 1) {
        char narrow[64] = {};
        const int narrowLength =
            WideCharToMultiByte(CP_UTF8, 0, wide, wideLength - 1, narrow, sizeof narrow, nullptr, nullptr);
        if (narrowLength > 0)
            setting.assign(narrow, static_cast<std::size_t>(narrowLength));
    }
    SetDecimalSeparator(setting);
#else
    // The user's numeric locale from the environment, read without touching
    // the process-wide locale.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{}) {
        SetDecimalSeparator("");
        return;
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    // Copied before freelocale, since radix points to storage that belongs to the locale.
    const std::string setting = radix != nullptr ? radix : "";
    freelocale(user);
    SetDecimalSeparator(setting);
#endif
}

} // namespace fuzzy
