#include "ApplicationIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Where the build could run its own step, the pixels come ready to
        // use, which spares the start decoding 90 000 of them.
        const QResource pixels(QStringLiteral(":/icons/%1x%1/quorvane.argb").arg(size));
        if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression &&
            pixels.size() == qint64(size) * size * 4) {
            icon.addPixmap(QPixmap::fromImage(
                QImage(pixels.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied)));
            continue;
        }
        // Read as the PNG it is: a reader left to find the format loads
        // every image format plugin to ask it first, which costs the start
        // more than the reading.
        QImageReader reader(QStringLiteral(":/icons/%1x%1/quorvane.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
