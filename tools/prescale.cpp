// Decodes a JPEG picture at a smaller size, as the game's own decoder would at run time, and
// writes the pixels unchanged into a PNG file: the game builds such a copy in where one
// decode of the full picture would cost it more than the copy costs to read.
//
//   prescale PICTURE.jpg WIDTH HEIGHT OUT.png
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: prescale PICTURE.jpg WIDTH HEIGHT OUT.png\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setScaledSize(QSize(std::atoi(argv[2]), std::atoi(argv[3])));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "prescale: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[4]), "png");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) {
        std::fprintf(stderr, "prescale: %s: %s\n", argv[4], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
