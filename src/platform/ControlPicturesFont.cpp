/*
 * Loads a font from the program's resources.
 */
#include "ControlPicturesFont.h"

#include <QFontDatabase>
#include <QStringList>

QString InstallControlPicturesFont()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/FreeSans.ttf"));
    // A failed load gives -1, which has no families, so value(0) is empty.
    return QFontDatabase::applicationFontFamilies(id).value(0);
}
