#include "DecimalText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace fuzzy {
namespace {

constexpr int Precision = std::numeric_limits<Extended>::digits;
// The exponents of the lowest and highest bit of a normal value's leading bit.
constexpr int MinExponent = std::numeric_limits<Extended>::min_exponent - 1;
constexpr int MaxExponent = std::numeric_limits<Extended>::max_exponent - 1;
static_assert(Precision <= 64, "the mantissa is gathered in 64 bits");

constexpr std::uint32_t Billion = 1000000000;

// A non-negative integer of any size, in 32-bit limbs, lowest first.
class Natural {
public:
    explicit Natural(std::uint64_t value = 0)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    bool IsZero() const { return limbs_.empty(); }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            carry += static_cast<std::uint64_t>(limb) * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    // Divides in place; returns the remainder.
    std::uint32_t Divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    // Powers of ten are powers of five and a shift: the fives are done in
    // steps of 5^13, the largest that fits in a limb.
    void MultiplyByPowerOfFive(std::int64_t power)
    {
        for (; power >= 13; power -= 13)
            MultiplyAdd(FiveTo13, 0);
        MultiplyAdd(PowerOfFive(power), 0);
    }

    // Divides by 5^power; returns whether anything was left over.
    bool DivideByPowerOfFive(std::int64_t power)
    {
        bool inexact = false;
        for (; power >= 13; power -= 13)
            inexact |= Divide(FiveTo13) != 0;
        inexact |= Divide(PowerOfFive(power)) != 0;
        return inexact;
    }

    void ShiftLeft(std::int64_t bits)
    {
        if (IsZero() || bits == 0)
            return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    // Shifts right; returns whether a set bit was shifted out.
    bool ShiftRight(std::int64_t bits)
    {
        bool inexact = false;
        const auto whole =
            static_cast<std::size_t>(std::min<std::int64_t>(bits / 32, static_cast<std::int64_t>(limbs_.size())));
        for (std::size_t i = 0; i < whole; ++i)
            inexact |= limbs_[i] != 0;
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
        const int part = static_cast<int>(bits % 32);
        if (part != 0 && !limbs_.empty()) {
            inexact |= (limbs_[0] & ((1u << part) - 1)) != 0;
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - part) : 0;
                limbs_[i] = (limbs_[i] >> part) | high;
            }
        }
        Trim();
        return inexact;
    }

    std::int64_t BitLength() const
    {
        if (IsZero())
            return 0;
        std::int64_t length = static_cast<std::int64_t>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
            ++length;
        return length;
    }

    // The value, which must be below 2^64.
    std::uint64_t Low64() const
    {
        std::uint64_t value = 0;
        for (std::size_t i = std::min<std::size_t>(limbs_.size(), 2); i-- > 0;)
            value = (value << 32) | limbs_[i];
        return value;
    }

    std::string ToDecimal() const
    {
        Natural rest = *this;
        std::string text;
        while (!rest.IsZero()) {
            std::uint32_t chunk = rest.Divide(Billion);
            for (int i = 0; i < 9 && (chunk != 0 || !rest.IsZero()); ++i) {
                text += static_cast<char>('0' + chunk % 10);
                chunk /= 10;
            }
        }
        std::reverse(text.begin(), text.end());
        return text;
    }

private:
    static constexpr std::uint32_t FiveTo13 = 1220703125;

    static std::uint32_t PowerOfFive(std::int64_t power)
    {
        std::uint32_t value = 1;
        while (power-- > 0)
            value *= 5;
        return value;
    }

    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// Rounds (value + a little more when inexact) x 2^scale to the nearest
// Extended, ties to even, denormals included.
Extended Round(Natural value, std::int64_t scale, bool inexact, bool& overflow)
{
    const std::int64_t leading = value.BitLength() - 1 + scale;
    std::int64_t lowest = std::max<std::int64_t>(leading, MinExponent) - Precision + 1;
    const std::int64_t shift = lowest - scale;
    std::uint64_t mantissa;
    if (shift <= 0) {
        value.ShiftLeft(-shift);
        mantissa = value.Low64();
    } else {
        inexact |= value.ShiftRight(shift - 1);
        const bool half = (value.Low64() & 1) != 0;
        value.ShiftRight(1);
        mantissa = value.Low64();
        if (half && (inexact || (mantissa & 1) != 0)) {
            constexpr std::uint64_t all =
                Precision == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << Precision) - 1;
            if (mantissa == all) {
                mantissa = std::uint64_t{1} << (Precision - 1);
                ++lowest;
            } else {
                ++mantissa;
            }
        }
    }
    if (mantissa == 0)
        return 0;
    std::int64_t top = lowest;
    for (std::uint64_t rest = mantissa >> 1; rest != 0; rest >>= 1)
        ++top;
    if (top > MaxExponent) {
        overflow = true;
        return std::numeric_limits<Extended>::infinity();
    }
    // Exact: the mantissa fits and the result is representable.
    return std::ldexp(static_cast<Extended>(mantissa), static_cast<int>(lowest));
}

// No value halfway between two Extended values, nor any Extended value, has
// more significant decimal digits than this (11,515 for the 64-bit mantissa,
// reached by the denormals), so digits beyond it only tell that the value is
// a little more than the digits kept.
constexpr std::size_t KeptDigits = 11600;

} // namespace

Extended NearestExtended(std::string_view digits, std::int64_t exponent, bool& overflow)
{
    overflow = false;
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    if (digits.empty())
        return 0;

    // Here 10^(count - 1 + exponent) <= value < 10^(count + exponent).
    const auto count = static_cast<std::int64_t>(digits.size());
    if (count - 1 + exponent > std::numeric_limits<Extended>::max_exponent10) {
        overflow = true;
        return std::numeric_limits<Extended>::infinity();
    }
    constexpr int belowHalfTheLeastDenormal =
        std::numeric_limits<Extended>::min_exponent10 - std::numeric_limits<Extended>::digits10 - 3;
    if (count + exponent < belowHalfTheLeastDenormal)
        return 0;

    bool inexact = false;
    if (digits.size() > KeptDigits) {
        // The last digit is not 0, so the value is above the digits kept.
        exponent += static_cast<std::int64_t>(digits.size() - KeptDigits);
        digits = digits.substr(0, KeptDigits);
        inexact = true;
    }

    Natural value;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        const std::string_view chunk = digits.substr(i, 9);
        std::uint32_t part = 0;
        std::uint32_t scale = 1;
        for (const char c : chunk) {
            part = part * 10 + static_cast<std::uint32_t>(c - '0');
            scale *= 10;
        }
        value.MultiplyAdd(scale, part);
    }

    if (exponent >= 0) {
        value.MultiplyByPowerOfFive(exponent);
        return Round(value, exponent, inexact, overflow);
    }
    // value / 5^-exponent x 2^exponent, with the dividend widened so that
    // the quotient keeps more bits than the mantissa and a rounding bit
    // (log2 5 < 2.322).
    const std::int64_t divisorBits = (-exponent * 2322 + 999) / 1000;
    const std::int64_t widening = std::max<std::int64_t>(0, Precision + 3 + divisorBits - value.BitLength());
    value.ShiftLeft(widening);
    inexact |= value.DivideByPowerOfFive(-exponent);
    return Round(value, exponent - widening, inexact, overflow);
}

std::string SignificantDigits(Extended value, int count, int& exponent)
{
    int binaryExponent = 0;
    const Extended fraction = std::frexp(std::fabs(value), &binaryExponent);
    // |value| = mantissa x 2^shift exactly.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, Precision));
    const int shift = binaryExponent - Precision;

    // A first guess of the decimal exponent from the binary one, corrected
    // until the digits come out one longer than asked for.
    exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120)) + 1;
    for (;;) {
        // floor(|value| x 10^(count + 1 - exponent)), and whether it was exact.
        Natural digits(mantissa);
        // 10^power = 5^power x 2^power.
        const int power = count + 1 - exponent;
        const int bits = shift + power;
        bool inexact = false;
        if (bits > 0)
            digits.ShiftLeft(bits);
        if (power > 0)
            digits.MultiplyByPowerOfFive(power);
        else
            inexact |= digits.DivideByPowerOfFive(-power);
        if (bits < 0)
            inexact |= digits.ShiftRight(-bits);

        std::string text = digits.ToDecimal();
        const auto wanted = static_cast<std::size_t>(count) + 1;
        if (text.size() > wanted) {
            ++exponent;
            continue;
        }
        if (text.size() < wanted) {
            --exponent;
            continue;
        }
        const char last = text.back();
        text.pop_back();
        const bool odd = (text.back() - '0') % 2 != 0;
        if (last > '5' || (last == '5' && (inexact || odd))) {
            std::size_t at = text.size();
            while (at > 0 && text[at - 1] == '9')
                text[--at] = '0';
            if (at == 0) {
                text.insert(text.begin(), '1');
                text.pop_back();
                ++exponent;
            } else {
                ++text[at - 1];
            }
        }
        return text;
    }
}

} // namespace fuzzy
