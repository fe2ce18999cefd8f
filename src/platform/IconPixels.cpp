// Build step: writes the pixels of one PNG rendering of the icon as the
// window's icon holds them, premultiplied 32-bit ARGB in this machine's
// byte order, row after row, so that the program starts without decoding
// PNGs. Usage: icon_pixels INPUT.png OUTPUT
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels INPUT.png OUTPUT\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1]), "png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon_pixels: cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    for (int y = 0; y < image.height(); ++y)
        output.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(image.width()) * 4);
    return output.error() == QFileDevice::NoError && output.flush() ? 0 : 1;
}
