#pragma once

#include "fuzzy/Extended.h"

#include <QString>

#include <cstdint>
#include <string>

// The one crossing between Qt's texts and the core's number text: what a
// cell or an edit holds is read, and numbers are written, here only.
namespace QtNumberText {

// The text as the core reads it (UTF-8).
std::string CoreText(const QString& text);

// Read as the core reads cell text; both throw fuzzy::EConvertError.
std::int32_t ToInteger(const QString& text);
fuzzy::Extended ToReal(const QString& text);

// Written as the cells write numbers: 15 significant digits, the current
// decimal separator.
QString FromReal(fuzzy::Extended value);

// Fewer digits, for listening rather than reading back: general format
// with `digits` significant digits and the current decimal separator.
QString Rounded(double value, int digits);

QString DecimalSeparator();

// The text with its decimal separator rewritten from `from` to `to` when it
// reads as a real number with `from`; other texts come back as they are.
QString ChangeSeparator(const QString& text, const QString& from, const QString& to);

} // namespace QtNumberText
