#include "WindowFont.h"

QFont WindowFont()
{
    QFont font;
    // Liberation Sans has the metrics of the usual Windows sans-serif. Linux
    // has no MS Sans Serif: asking for it first only cost a search of every
    // font before Liberation Sans was taken.
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
