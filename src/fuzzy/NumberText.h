#pragma once

#include "Extended.h"

#include <cstdint>
#include <string>
#include <string_view>

// Conversions between cell text (UTF-8) and numbers. They never consult the
// C library's global locale: the only setting they read is the decimal
// separator kept here.
namespace fuzzy {

// Blanks, an optional sign, then decimal digits or a hexadecimal number
// after "$", "x", "X", "0x" or "0X". Throws EConvertError.
std::int32_t TextToInteger(std::string_view text);

// The nearest extended value of a decimal number written with the current
// separator. Throws EConvertError, also when the value overflows.
Extended TextToReal(std::string_view text);

// The text with its decimal separator rewritten from `from` to `to` when it
// reads as a real number with `from` as the separator (only the character
// the reading takes as the separator changes); any other text comes back as
// it is. Both are separator settings, as SetDecimalSeparator takes them.
std::string ChangeSeparator(std::string_view text, std::string_view from, std::string_view to);

// General format with 15 significant digits and the current separator.
std::string RealToText(Extended value);

// Whether RealToText writes the two values alike, whatever the separator.
// Quick where the values are near 0.01 ... 10^37: no text is written.
bool WrittenAlike(Extended a, Extended b);

// Takes a separator setting: exactly one character (code point) is used as
// it is, anything else gives ".".
void SetDecimalSeparator(std::string_view setting);
std::string DecimalSeparator();

// Reads the user's locale setting for the decimal separator.
void ReadDecimalSeparator();

} // namespace fuzzy
