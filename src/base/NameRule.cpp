/*
 * Decides whether a text may serve as a name and gives the first fault found as a Russian phrase,
 * or an empty text. NameFault and GradeNameFault both start with ControlFault, then apply their
 * own tests for blankness and for a name already taken; the grades' rule also tries the name as a
 * number through QtNumberText.
 */
#include "NameRule.h"

#include "ControlCharacters.h"
#include "QtNumberText.h"
#include "fuzzy/Errors.h"

namespace {

QString CodePoint(QChar c)
{
    // A line feed, 10, gives "a", then "000a", and so "U+000A".
    return QStringLiteral("U+") + QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

// The control characters' part of the rule, shared by every kind of name.
QString ControlFault(const QString& name)
{
    for (const QChar c : name) {
        switch (ControlKind(c)) {
        case TControlKind::LineBreak:
            return QStringLiteral("в имени разрыв строки ") + CodePoint(c);
        case TControlKind::Direction:
            return QStringLiteral("в имени знак направления письма ") + CodePoint(c);
        case TControlKind::Other:
            return QStringLiteral("в имени управляющий символ ") + CodePoint(c);
        case TControlKind::None:
            break;
        }
    }
    return {};
}

template <typename Read>
bool Reads(Read read, const QString& text)
{
    // Only a conversion error means "not a number"; another exception passes on to the caller.
    try {
        read(text);
        return true;
    } catch (const fuzzy::EConvertError&) {
        return false;
    }
}

// Whether a cell reads the text as a number, whichever separator is current.
bool ReadsAsNumber(const QString& text)
{
    const auto real = [](const QString& t) { return QtNumberText::ToReal(t); };
    // Point and comma change places, so "1.5" is also tried as "1,5" and the answer is the same
    // under either separator.
    QString swapped = text;
    for (QChar& c : swapped)
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    return Reads([](const QString& t) { return QtNumberText::ToInteger(t); }, text) || Reads(real, text) ||
           Reads(real, swapped);
}

} // namespace

QString NameFault(const QString& name, const QStringList& others)
{
    if (QString fault = ControlFault(name); !fault.isEmpty())
        return fault;
    const QString seen = name.simplified();
    if (seen.isEmpty())
        return QStringLiteral("имя пусто");
    for (const QString& other : others)
        if (other.simplified() == seen)
            return QStringLiteral("такое имя уже есть");
    return {};
}

QString GradeNameKey(const QString& name)
{
    // Trimmed by hand because trimmed() would also take off tabs, no-break spaces and other white
    // space.
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name[first] == u' ')
        ++first;
    while (last > first && name[last - 1] == u' ')
        --last;
    // Folding comes first, so replacing the small letter also covers "Ё": " Ёлка " becomes "елка".
    QString key = name.mid(first, last - first).toCaseFolded();
    key.replace(u'ё', u'е');
    return key;
}

QString GradeNameFault(const QString& name, const QStringList& others)
{
    if (name.isEmpty())
        return {};
    if (QString fault = ControlFault(name); !fault.isEmpty())
        return fault;
    if (name.trimmed().isEmpty())
        return QStringLiteral("имя из одних пробелов");
    if (name.size() > GradeNameLimit)
        return QStringLiteral("имя длиннее %1 знаков").arg(GradeNameLimit);
    if (ReadsAsNumber(name))
        return QStringLiteral("имя читается как число");
    const QString key = GradeNameKey(name);
    // Unnamed grades are passed over, as several may be empty at once.
    for (const QString& other : others)
        if (!other.isEmpty() && GradeNameKey(other) == key)
            return QStringLiteral("такое имя уже есть");
    return {};
}
