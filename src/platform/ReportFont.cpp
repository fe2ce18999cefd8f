/*
 * Gives the report's family as a fixed name, registering nothing.
 */
#include "ReportFont.h"

QString ReportFontFamily()
{
    return QStringLiteral("Liberation Sans");
}
