#include "WindowFont.h"

QFont WindowFont()
{
    QFont font;
    // Every Windows has Microsoft Sans Serif, the outline face of MS Sans
    // Serif with its metrics, which also scales with the screen (the bitmap
    // face does not); under Wine, Debian's Liberation Sans stands in.
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
