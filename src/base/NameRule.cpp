#include "NameRule.h"

#include "ControlCharacters.h"

namespace {

QString CodePoint(QChar c)
{
    return QStringLiteral("U+") + QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

} // namespace

QString NameFault(const QString& name, const QStringList& others)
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
    const QString seen = name.simplified();
    if (seen.isEmpty())
        return QStringLiteral("имя пусто");
    for (const QString& other : others)
        if (other.simplified() == seen)
            return QStringLiteral("такое имя уже есть");
    return {};
}
