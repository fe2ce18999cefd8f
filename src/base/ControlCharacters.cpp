/*
 * Sorts control characters into kinds and replaces them with visible symbols, one code unit for
 * one, so the text keeps its length and positions.
 */
#include "ControlCharacters.h"

TControlKind ControlKind(QChar c)
{
    const char16_t code = c.unicode();
    switch (code) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return TControlKind::LineBreak;
    case 0x061C:
    case 0x200E:
    case 0x200F:
    case 0x202A:
    case 0x202B:
    case 0x202C:
    case 0x202D:
    case 0x202E:
    case 0x2066:
    case 0x2067:
    case 0x2068:
    case 0x2069:
        return TControlKind::Direction;
    default:
        // 0x85 lies in this range too, but its case above has already made it a line break.
        return code < 0x20 || (code >= 0x7F && code <= 0x9F) ? TControlKind::Other : TControlKind::None;
    }
}

QString WithVisibleControls(QString text)
{
    for (QChar& c : text) {
        // The C0 test comes first, so a line feed becomes U+240A; U+2424 is left for 0x85, U+2028
        // and U+2029.
        const char16_t code = c.unicode();
        if (code < 0x20)
            c = QChar(0x2400 + code);
        else if (code == 0x7F)
            c = QChar(0x2421);
        else if (const TControlKind kind = ControlKind(c); kind == TControlKind::LineBreak)
            c = QChar(0x2424);
        else if (kind != TControlKind::None)
            c = QChar(0x2426);
    }
    return text;
}
