#include "pictures.h"

#include "look.h"

#include <picture_sizes.h>

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace forms {

namespace {

QSize devicePixels(QSize size, qreal devicePixelRatio) {
    return QSize(int(std::ceil(size.width() * devicePixelRatio)),
                 int(std::ceil(size.height() * devicePixelRatio)));
}

// The middle band of `source` with the proportions of `target`: the picture covers the face
// without being distorted.
QRectF coveringSource(const QImage& source, const QSizeF& target) {
    const QSizeF sourceSize = source.deviceIndependentSize() * source.devicePixelRatio();
    QSizeF band = target.scaled(sourceSize, Qt::KeepAspectRatio);
    return QRectF(
        QPointF((sourceSize.width() - band.width()) / 2, (sourceSize.height() - band.height()) / 2),
        band);
}

// The pixels of a picture that is built in already decoded at `size`, as 32-bit RGB, or a null
// image. The image uses the binary's own bytes where they lie on a pixel boundary.
QImage builtInCopy(std::string_view name, QSize size) {
    if (!size.isValid())
        return {};
    const QResource copy(QStringLiteral(":/decoded/%1@%2x%3.rgb32")
                             .arg(text(name))
                             .arg(size.width())
                             .arg(size.height()));
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    if (!copy.isValid() || copy.compressionAlgorithm() != QResource::NoCompression ||
        copy.size() != bytesPerLine * size.height())
        return {};
    const QImage pixels(copy.data(), size.width(), size.height(), bytesPerLine,
                        QImage::Format_RGB32);
    return reinterpret_cast<quintptr>(copy.data()) % alignof(quint32) ? pixels.copy() : pixels;
}

} // namespace

/// One decode of one picture at one size: queued for a worker, under way, or done.
struct Pictures::Decoding {
    enum class State { Queued, Running, Done };
    std::string name;
    QSize size;
    State state = State::Queued;
    QImage image;
    QString error;
};

QString picturePath(std::string_view name) {
    return QStringLiteral(":/pictures/") + text(name) + QStringLiteral(".jpg");
}

Pictures& Pictures::shared() {
    static Pictures pictures;
    return pictures;
}

Pictures::Pictures() = default;

Pictures::~Pictures() {
    stopPreparing();
}

QSize Pictures::pixelSize(std::string_view name) {
    for (const BuiltInPictureSize& picture : builtInPictureSizes)
        if (picture.name == name)
            return QSize(picture.width, picture.height);
    throw std::runtime_error("no built-in picture " + std::string(name));
}

Pictures::Request Pictures::request(const PictureUse& use, qreal devicePixelRatio) {
    const QString name = text(use.name);
    switch (use.kind) {
    case PictureUse::Kind::Stretched: {
        const QSize device = devicePixels(use.size, devicePixelRatio);
        return {QStringLiteral("%1@%2x%3").arg(name).arg(device.width()).arg(device.height()),
                std::string(use.name), device};
    }
    case PictureUse::Kind::Natural:
        return {name, std::string(use.name), QSize()};
    case PictureUse::Kind::Covering: {
        const QSize full = pixelSize(use.name);
        const int width = int(std::ceil(use.size.width() * devicePixelRatio));
        int eighths = 1;
        while (eighths < 8 && (full.width() * eighths + 7) / 8 < width)
            ++eighths;
        // The decoder rounds each side up when it scales by eighths; ask for exactly that.
        const QSize decoded((full.width() * eighths + 7) / 8, (full.height() * eighths + 7) / 8);
        return {QStringLiteral("%1/%2").arg(name).arg(eighths), std::string(use.name),
                eighths == 8 ? QSize() : decoded};
    }
    }
    throw std::invalid_argument("unknown picture use");
}

void Pictures::decode(const std::shared_ptr<Decoding>& decoding, bool onDemand) {
    QImageReader reader(picturePath(decoding->name));
    if (decoding->size.isValid())
        reader.setScaledSize(decoding->size);
    QImage image = reader.read();
    const QString error = image.isNull() ? reader.errorString() : QString();
    {
        std::lock_guard lock(m_mutex);
        decoding->image = std::move(image);
        decoding->error = error;
        decoding->state = Decoding::State::Done;
        if (onDemand)
            ++m_decodedOnDemand;
    }
    m_decoded.notify_all();
}

std::shared_ptr<Pictures::Decoding> Pictures::slot(const Request& request) {
    std::shared_ptr<Decoding>& slot = m_decodings[request.key];
    if (!slot) {
        slot = std::make_shared<Decoding>();
        slot->name = request.name;
        slot->size = request.size;
        // A picture built in already decoded at this size is done the moment it is asked for.
        if (QImage copy = builtInCopy(request.name, request.size); !copy.isNull()) {
            slot->image = std::move(copy);
            slot->state = Decoding::State::Done;
        }
    }
    return slot;
}

QImage Pictures::cached(const Request& request) {
    std::unique_lock lock(m_mutex);
    const std::shared_ptr<Decoding> decoding = slot(request);
    if (decoding->state == Decoding::State::Queued) {
        // No worker has started on it: waiting for one would only take longer.
        decoding->state = Decoding::State::Running;
        lock.unlock();
        decode(decoding, true);
        lock.lock();
    } else {
        m_decoded.wait(lock, [&] { return decoding->state == Decoding::State::Done; });
    }
    if (decoding->image.isNull()) {
        // A failed decode is not kept: the next request tries again and fails the same way.
        if (auto found = m_decodings.find(request.key);
            found != m_decodings.end() && *found == decoding)
            m_decodings.erase(found);
        throw std::runtime_error("cannot decode the picture " + decoding->name + ": " +
                                 decoding->error.toStdString());
    }
    return decoding->image;
}

QImage Pictures::picture(const PictureUse& use, qreal devicePixelRatio) {
    QImage image = cached(request(use, devicePixelRatio));
    if (use.kind == PictureUse::Kind::Stretched)
        image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage Pictures::stretched(std::string_view name, QSize size, qreal devicePixelRatio) {
    return picture({PictureUse::Kind::Stretched, name, size}, devicePixelRatio);
}

QImage Pictures::natural(std::string_view name) {
    return picture({PictureUse::Kind::Natural, name, {}}, 1.0);
}

QImage Pictures::covering(std::string_view name, int width) {
    return picture({PictureUse::Kind::Covering, name, QSize(width, 0)}, 1.0);
}

QImage Pictures::face(std::string_view name, QSize face, qreal devicePixelRatio) {
    const QString key = QStringLiteral("%1#%2x%3@%4")
                            .arg(text(name))
                            .arg(face.width())
                            .arg(face.height())
                            .arg(devicePixelRatio);
    {
        std::lock_guard lock(m_mutex);
        if (auto found = m_faces.constFind(key); found != m_faces.constEnd())
            return found->image;
    }
    const PictureUse use{PictureUse::Kind::Covering, name,
                         QSize(devicePixels(face, devicePixelRatio).width(), 0)};
    const Request decode = request(use, 1.0);
    const QImage picture = cached(decode);
    // Drawn as the button drew it straight from the picture, so that a face looks the same
    // whether it is made here once or scaled at every paint.
    QImage made(devicePixels(face, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    made.fill(Qt::transparent);
    made.setDevicePixelRatio(devicePixelRatio);
    {
        QPainter painter(&made);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(face)), picture,
                          coveringSource(picture, QSizeF(face)));
    }
    std::lock_guard lock(m_mutex);
    m_faces.insert(key, {made, decode.key});
    return made;
}

void Pictures::prepare(const std::vector<PictureUse>& uses, qreal devicePixelRatio) {
    std::vector<std::shared_ptr<Decoding>> queued;
    for (const PictureUse& use : uses) {
        Request wanted;
        try {
            wanted = request(use, devicePixelRatio);
        } catch (const std::exception&) {
            // A picture that is not built in is reported when a screen asks for it.
            continue;
        }
        std::lock_guard lock(m_mutex);
        if (m_decodings.contains(wanted.key))
            continue;
        std::shared_ptr<Decoding> decoding = slot(wanted);
        if (decoding->state == Decoding::State::Queued)
            queued.push_back(std::move(decoding));
    }
    if (queued.empty())
        return;
    // Qt loads its JPEG plugin the first time it reads a JPEG. Read once here, on the asking
    // thread, the plugin is in before any worker needs it, and is never loaded while the
    // application object is being made.
    static const bool jpegReady = QImageReader(picturePath(queued.front()->name)).canRead();
    Q_UNUSED(jpegReady);
    if (!m_workers) {
        m_workers = std::make_unique<QThreadPool>();
        // Two workers decode a screen's pictures in a fraction of the time a child looks at a
        // screen, and leave the other cores to the window thread.
        m_workers->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
        // The workers must be done before Qt's own objects go.
        qAddPostRoutine([] { Pictures::shared().stopPreparing(); });
    }
    for (const std::shared_ptr<Decoding>& decoding : queued)
        m_workers->start([this, decoding] {
            {
                std::lock_guard lock(m_mutex);
                if (decoding->state != Decoding::State::Queued)
                    return;
                decoding->state = Decoding::State::Running;
            }
            decode(decoding, false);
        });
}

void Pictures::keepOnly(const std::vector<PictureUse>& uses, qreal devicePixelRatio) {
    QSet<QString> kept;
    for (const PictureUse& use : uses) {
        try {
            kept.insert(request(use, devicePixelRatio).key);
        } catch (const std::exception&) {
        }
    }
    std::lock_guard lock(m_mutex);
    for (auto it = m_decodings.begin(); it != m_decodings.end();) {
        // Decodes still queued or under way are finished and kept until the next call.
        if (!kept.contains(it.key()) && (*it)->state == Decoding::State::Done)
            it = m_decodings.erase(it);
        else
            ++it;
    }
    for (auto it = m_faces.begin(); it != m_faces.end();) {
        if (!kept.contains(it->covering))
            it = m_faces.erase(it);
        else
            ++it;
    }
}

void Pictures::waitForPrepared() {
    if (m_workers)
        m_workers->waitForDone();
}

void Pictures::stopPreparing() {
    if (!m_workers)
        return;
    m_workers->clear();
    m_workers->waitForDone();
    m_workers.reset();
    // What was queued and never started is decoded on demand when asked for.
}

qint64 Pictures::decodedBytes() const {
    std::lock_guard lock(m_mutex);
    qint64 bytes = 0;
    for (const std::shared_ptr<Decoding>& decoding : m_decodings)
        bytes += decoding->image.sizeInBytes();
    for (const Face& face : m_faces)
        bytes += face.image.sizeInBytes();
    return bytes;
}

int Pictures::decodedOnDemand() const {
    std::lock_guard lock(m_mutex);
    return m_decodedOnDemand;
}

} // namespace forms
