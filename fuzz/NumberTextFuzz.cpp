// Number text: no crash, and the grammar's results agree with plain
// independent readings of the same text.
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

using namespace fuzzy;

namespace {

// Aborts so that the fuzzer records the input that broke the property. The text is a view without
// a terminating null, so its length is passed as the precision of %.*s.
[[noreturn]] void Fail(const char* property, std::string_view text)
{
    fprintf(stderr, "property failed: %s for text '%.*s'\n", property, static_cast<int>(text.size()), text.data());
    abort();
}

// True for an empty text. ReferenceInteger therefore tests for emptiness itself, while
// NormaliseReal relies on this to accept an exponent letter with no digits after it.
bool AllOf(std::string_view text, bool (*test)(char))
{
    for (const char c : text)
        if (!test(c))
            return false;
    return true;
}

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A plain reading of the integer grammar with the standard library.
std::optional<std::int32_t> ReferenceInteger(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // A prefix counts only when something follows it, so "$1F" is read in base 16. A lone "$", "x"
    // or "X" is rejected here, and a lone "0x" stays in base 10 and fails the digit test below.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix) && text.size() > prefix.size()) {
            base = 16;
            text.remove_prefix(prefix.size());
            break;
        }
        if (text == prefix && prefix.size() == 1)
            return std::nullopt;
    }
    if (text.empty() || !AllOf(text, base == 16 ? IsHex : IsDecimal))
        return std::nullopt;
    // Leading zeros go first, down to one last digit, so that the length test below measures the
    // size of the number and not its padding.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    // Twelve digits fit in 64 bits even in base 16, so from_chars cannot overflow. Thirteen
    // significant digits are beyond 32 bits in either base.
    if (text.size() > 12)
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (base == 16) {
        if (value > 0xFFFFFFFFll)
            return std::nullopt;
        // Hexadecimal text names a 32-bit pattern, and a minus negates it modulo 2^32: "$FFFFFFFF"
        // gives -1 and "-$FFFFFFFF" gives 1.
        const std::uint32_t pattern = static_cast<std::uint32_t>(value);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    // Negated in 64 bits before the range test, so "-2147483648" is accepted while "2147483648" is
    // not.
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// A rejected text leaves the value empty, so the one comparison at the end covers both whether the
// text is accepted and which number it gives.
void CheckInteger(std::string_view text)
{
    std::optional<std::int32_t> value;
    try {
        value = TextToInteger(text);
    } catch (const EConvertError& error) {
        if (error.Message() != "'" + std::string(text) + "' is not a valid integer value")
            Fail("integer message", text);
    }
    if (value != ReferenceInteger(text))
        Fail("integer agrees with the reference reading", text);
}

// The real grammar read another way: blanks trimmed, then split at the
// separator and the exponent letter; returns the text rewritten for
// std::from_chars, or nothing where the grammar rejects it.
std::optional<std::string> NormaliseReal(std::string_view text, const std::string& separator)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::string out;
    // A plus is dropped because std::from_chars takes no leading plus. With "," as separator,
    // "-,5e+3" ends up as "-0.5e3".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-')
            out += '-';
        text.remove_prefix(1);
    }
    std::size_t digits = 0;
    while (digits < text.size() && IsDecimal(text[digits]))
        ++digits;
    std::string mantissa(text.substr(0, digits));
    text.remove_prefix(digits);
    bool separated = false;
    if (text.starts_with(separator)) {
        separated = true;
        text.remove_prefix(separator.size());
        std::size_t fraction = 0;
        while (fraction < text.size() && IsDecimal(text[fraction]))
            ++fraction;
        mantissa += '.';
        mantissa += text.substr(0, fraction);
        text.remove_prefix(fraction);
    }
    // A separator alone is enough for a mantissa and reads as zero. A sign followed by a blank
    // stops here, having neither digits nor separator.
    if (digits == 0 && !separated)
        return std::nullopt;
    // Only blanks at the end are trimmed, so "1 e5" still begins with a blank here and is rejected
    // as leftover text.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string exponent = "0";
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        std::string sign;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            sign = text.front() == '-' ? "-" : "";
            text.remove_prefix(1);
        }
        if (!AllOf(text, IsDecimal))
            return std::nullopt;
        // Digits are read only while the value stays below 500.
        int value = 0;
        // "4999" is used up whole, because 499 still lets one more digit in. "5000" reaches 500
        // with a digit left over and is rejected. The value thus never exceeds 4999, and leading
        // zeros cost nothing.
        std::size_t used = 0;
        while (used < text.size() && value < 500)
            value = value * 10 + (text[used++] - '0');
        if (used < text.size())
            return std::nullopt;
        exponent = sign + std::to_string(value);
        text = {};
    }
    if (!text.empty())
        return std::nullopt;
    if (mantissa == "." || mantissa.empty())
        mantissa = "0";
    if (mantissa.front() == '.')
        mantissa.insert(0, "0");
    return out + mantissa + "e" + exponent;
}

// Whether the normalised text "[-]digits.digitse[-]n" names a value above 1.
bool MagnitudeIsLarge(const std::string& normalised)
{
    const std::size_t point = normalised.find('.');
    const std::size_t e = normalised.find('e');
    const std::size_t first = normalised.find_first_of("123456789");
    // With no nonzero digit in the mantissa, the search either finds nothing or lands in the
    // exponent, and the value is zero.
    if (first == std::string::npos || first > e)
        return false;
    // The power of ten that puts the first nonzero digit right after the point. For "0.05e3" the
    // point is at 1 and the digit at 3, giving -1; adding the exponent 3 gives 2, so the value,
    // 50, is large.
    const long position = first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point) + 1;
    return position + std::atol(normalised.c_str() + e + 1) > 0;
}

void CheckReal(std::string_view text)
{
    const std::string separator = DecimalSeparator();
    std::optional<Extended> value;
    try {
        value = TextToReal(text);
    } catch (const EConvertError& error) {
        if (error.Message() != "'" + std::string(text) + "' is not a valid floating point value")
            Fail("real message", text);
    }
    const std::optional<std::string> normalised = NormaliseReal(text, separator);
    if (!normalised) {
        if (value)
            Fail("real accepted only where the grammar allows", text);
        return;
    }
    long double expected = 0;
    const char* begin = normalised->data();
    // The magnitude is read without its minus and negated afterwards, which also turns zero into
    // negative zero for the sign comparisons below.
    const auto result = std::from_chars(begin + (*begin == '-'), begin + normalised->size(), expected);
    if (*begin == '-')
        expected = -expected;
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range both ways; only overflow is an error, underflow gives
        // zero or a denormal.
        if (value && (std::fabs(*value) >= LDBL_MIN || MagnitudeIsLarge(*normalised)))
            Fail("overflowing real rejected, underflowing real read as zero or a denormal", text);
        if (!value && !MagnitudeIsLarge(*normalised))
            Fail("underflowing real accepted", text);
        // The C library reads the same text to the nearest denormal or zero.
        if (value) {
            // The "C" locale makes strtold_l expect the point that the normalised text uses,
            // whatever locale the process runs in. It is created once and kept for later inputs.
            static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
            const long double nearest = strtold_l(normalised->c_str(), nullptr, c);
            if (*value != nearest || std::signbit(*value) != std::signbit(nearest))
                Fail("underflowing real is the nearest denormal or zero", text);
        }
        return;
    }
    if (!value)
        Fail("well-formed real accepted", text);
    // Negative and positive zero compare equal, so the sign bit is compared separately.
    if (*value != expected || std::signbit(*value) != std::signbit(expected))
        Fail("real is the nearest extended value", text);

    // Written back with 15 digits, it reads as a value within that rounding.
    const Extended back = TextToReal(RealToText(*value));
    // Rounding to 15 digits moves a value by at most 5e-15 of itself, the worst case being a
    // mantissa just above 1. The lower bound keeps the tolerance above zero for zero and the
    // smallest denormals.
    const Extended tolerance = std::max<Extended>(std::fabs(*value) * 5.01e-15L, LDBL_TRUE_MIN);
    // Negated rather than written with >, so that a NaN difference fails too.
    if (!(std::fabs(back - *value) <= tolerance))
        Fail("round trip through RealToText", text);

    // Written alike exactly where the texts are equal: with the values a
    // step away, and with the one its own text reads as.
    const Extended written = *value;
    // The last candidate lies between a tenth of a unit and one unit of the 15th digit away, so
    // its text may or may not differ.
    for (const Extended other : {std::nextafter(written, Extended(INFINITY)),
                                 std::nextafter(written, Extended(-INFINITY)), back, written + written * 1e-15L})
        if (WrittenAlike(written, other) != (RealToText(written) == RealToText(other)))
            Fail("written alike where the texts are equal", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const separators[] = {".", ",", "\xD9\xAB", ",,"};
    // The first byte picks the separator and the rest is the text, so a single byte tests the
    // empty text. The separator is set before CheckReal, which reads it back for its own reading.
    // Two of the choices are longer than one byte, so it has to be matched as a whole.
    SetDecimalSeparator(separators[data[0] % 4]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckInteger(text);
    CheckReal(text);
    return 0;
}
