// The built-in pictures, decoded at the size they are shown and kept for the life of the process.
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <string_view>

namespace forms {

class Pictures {
public:
    /// The one cache that every screen shares.
    static Pictures& shared();

    /// The picture squeezed into `size` logical pixels (a stretched picture), decoded straight
    /// to the device pixels of a screen with `devicePixelRatio`.
    QImage stretched(std::string_view name, QSize size, qreal devicePixelRatio);

    /// The picture at its own pixel size.
    QImage natural(std::string_view name);

    /// The picture decoded at the smallest of the decoder's own scales (1/8, 2/8, …, 8/8) that
    /// is at least `width` device pixels wide: one decode serves every smaller use of it, such
    /// as the faces of all the buttons.
    QImage covering(std::string_view name, int width);

    /// The picture's own size, read from its header.
    static QSize pixelSize(std::string_view name);

    /// Bytes of decoded pixels held, for the memory report.
    qint64 decodedBytes() const;

private:
    QImage cached(const QString& key, std::string_view name, QSize decodedSize);
    QHash<QString, QImage> m_images;
};

/// The resource path of a built-in picture.
QString picturePath(std::string_view name);

} // namespace forms
