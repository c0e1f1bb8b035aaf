#include "pictures.h"

#include <QImageReader>

#include <cmath>
#include <stdexcept>

namespace forms {

QString picturePath(std::string_view name) {
    return QStringLiteral(":/pictures/") + QString::fromUtf8(name.data(), qsizetype(name.size())) +
           QStringLiteral(".jpg");
}

Pictures& Pictures::shared() {
    static Pictures pictures;
    return pictures;
}

QSize Pictures::pixelSize(std::string_view name) {
    QImageReader reader(picturePath(name));
    const QSize size = reader.size();
    if (!size.isValid())
        throw std::runtime_error("no built-in picture " + std::string(name));
    return size;
}

QImage Pictures::cached(const QString& key, std::string_view name, QSize decodedSize) {
    if (auto found = m_images.constFind(key); found != m_images.constEnd())
        return *found;
    QImageReader reader(picturePath(name));
    if (decodedSize.isValid())
        reader.setScaledSize(decodedSize);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("cannot decode the picture " + std::string(name) + ": " +
                                 reader.errorString().toStdString());
    m_images.insert(key, image);
    return image;
}

QImage Pictures::stretched(std::string_view name, QSize size, qreal devicePixelRatio) {
    const QSize device(int(std::ceil(size.width() * devicePixelRatio)),
                       int(std::ceil(size.height() * devicePixelRatio)));
    const QString key = QStringLiteral("%1@%2x%3")
                            .arg(QString::fromUtf8(name.data(), qsizetype(name.size())))
                            .arg(device.width())
                            .arg(device.height());
    QImage image = cached(key, name, device);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage Pictures::natural(std::string_view name) {
    return cached(QString::fromUtf8(name.data(), qsizetype(name.size())), name, QSize());
}

QImage Pictures::covering(std::string_view name, int width) {
    const QSize full = pixelSize(name);
    int eighths = 1;
    while (eighths < 8 && (full.width() * eighths + 7) / 8 < width)
        ++eighths;
    // The decoder rounds each side up when it scales by eighths; ask for exactly that.
    const QSize decoded((full.width() * eighths + 7) / 8, (full.height() * eighths + 7) / 8);
    const QString key = QStringLiteral("%1/%2")
                            .arg(QString::fromUtf8(name.data(), qsizetype(name.size())))
                            .arg(eighths);
    return cached(key, name, eighths == 8 ? QSize() : decoded);
}

qint64 Pictures::decodedBytes() const {
    qint64 bytes = 0;
    for (const QImage& image : m_images)
        bytes += image.sizeInBytes();
    return bytes;
}

} // namespace forms
