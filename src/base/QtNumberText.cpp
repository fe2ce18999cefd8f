/*
 * Carries text between QString and the UTF-8 strings of the fuzzy number functions, which do the
 * reading and writing; only Rounded formats through Qt itself.
 */
#include "QtNumberText.h"

#include "fuzzy/NumberText.h"

namespace QtNumberText {

std::string CoreText(const QString& text)
{
    return text.toStdString();
}

std::int32_t ToInteger(const QString& text)
{
    return fuzzy::TextToInteger(CoreText(text));
}

fuzzy::Extended ToReal(const QString& text)
{
    return fuzzy::TextToReal(CoreText(text));
}

QString FromReal(fuzzy::Extended value)
{
    return QString::fromStdString(fuzzy::RealToText(value));
}

QString Rounded(double value, int digits)
{
    // QString::number writes a point whatever the locale: 0.12345 to 3 digits is "0.123", then
    // "0,123" under a comma.
    return QString::number(value, 'g', digits).replace(QLatin1Char('.'), DecimalSeparator());
}

QString DecimalSeparator()
{
    return QString::fromStdString(fuzzy::DecimalSeparator());
}

QString ChangeSeparator(const QString& text, const QString& from, const QString& to)
{
    return QString::fromStdString(fuzzy::ChangeSeparator(CoreText(text), CoreText(from), CoreText(to)));
}

} // namespace QtNumberText
