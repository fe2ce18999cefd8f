#include "ApplicationIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Read as the PNG it is: a reader left to find the format loads
        // every image format plugin to ask it first, which costs the start
        // more than the reading.
        QImageReader reader(QStringLiteral(":/icons/%1x%1/quorvane.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
