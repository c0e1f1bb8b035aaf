// Decodes a JPEG picture at a given size, as the game's own decoder would at run time, and
// writes the pixels just as they lie in memory, 32-bit RGB lines one after the other: the game
// builds such a copy in and shows it without decoding anything.
//
//   prescale PICTURE.jpg WIDTH HEIGHT OUT.rgb32
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: prescale PICTURE.jpg WIDTH HEIGHT OUT.rgb32\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setScaledSize(QSize(std::atoi(argv[2]), std::atoi(argv[3])));
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "prescale: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    // Lines of 32-bit pixels are never padded, so the bytes are the pixels and nothing else.
    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes() ||
        !out.flush()) {
        std::fprintf(stderr, "prescale: %s: %s\n", argv[4], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
