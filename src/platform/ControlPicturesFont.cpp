#include "ControlPicturesFont.h"

#include <QFontDatabase>

QString InstallControlPicturesFont()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/FreeMono.ttf"));
    return QFontDatabase::applicationFontFamilies(id).value(0);
}
