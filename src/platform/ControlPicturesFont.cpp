#include "ControlPicturesFont.h"

#include <QFontDatabase>

QStringList ControlPicturesFallback()
{
    static const QStringList families = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/FreeMono.ttf")));
    return families;
}
