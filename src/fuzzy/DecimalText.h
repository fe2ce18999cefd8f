#pragma once

#include "Extended.h"

#include <cstdint>
#include <string>
#include <string_view>

// Exact conversions between decimal digits and Extended values, done here
// rather than by the C runtime, whose rounding differs between platforms
// (MinGW's strtold rounds some denormal halfway texts away from even).
namespace fuzzy {

// The Extended value nearest to digits x 10^exponent, ties to even; digits
// are decimal digits, possibly none and with leading zeros. Values too small
// for Extended become denormals or zero. Where the value rounds beyond the
// largest finite value, sets overflow and returns infinity.
Extended NearestExtended(std::string_view digits, std::int64_t exponent, bool& overflow);

// The first count (1 ... 19) significant digits of the finite, non-zero
// value's magnitude, rounded to nearest with ties to even, and the decimal
// exponent E with |value| = 0.d1d2... x 10^E.
std::string SignificantDigits(Extended value, int count, int& exponent);

} // namespace fuzzy
