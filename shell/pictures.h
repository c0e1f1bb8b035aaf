// The built-in pictures, decoded at the size they are shown. A picture can be decoded ahead of
// need on worker threads, so that a screen coming on view finds its pictures ready; the window
// thread decodes one itself only when it asks before anyone else has started on it. A few are
// built in already decoded at the size they are asked for, and need no decode at all.
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class QThreadPool;

namespace forms {

/// One picture as a screen shows it, named as the picture boxes and buttons ask for it.
struct PictureUse {
    enum class Kind {
        Stretched, ///< squeezed into a box of `size` logical pixels
        Natural,   ///< at its own pixel size
        Covering,  ///< under button faces at most `size.width()` logical pixels wide
    };
    Kind kind = Kind::Natural;
    std::string_view name;
    QSize size;
};

class Pictures {
public:
    /// The one cache that every screen shares.
    static Pictures& shared();

    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    /// The picture squeezed into `size` logical pixels (a stretched picture), decoded straight
    /// to the device pixels of a screen with `devicePixelRatio`.
    QImage stretched(std::string_view name, QSize size, qreal devicePixelRatio);

    /// The picture at its own pixel size.
    QImage natural(std::string_view name);

    /// The picture decoded at the smallest of the decoder's own scales (1/8, 2/8, …, 8/8) that
    /// is at least `width` device pixels wide: one decode serves every smaller use of it, such
    /// as the faces of all the buttons.
    QImage covering(std::string_view name, int width);

    /// What a button face of `face` logical pixels shows: the middle band of the covering
    /// picture with the face's proportions, smoothly scaled over the whole face. Made once for
    /// each face size and kept.
    QImage face(std::string_view name, QSize face, qreal devicePixelRatio);

    /// The picture as `use` shows it on a screen with `devicePixelRatio`.
    QImage picture(const PictureUse& use, qreal devicePixelRatio);

    /// Starts decoding `uses` on worker threads and returns at once. A picture already decoded,
    /// or under way, is not decoded again.
    void prepare(const std::vector<PictureUse>& uses, qreal devicePixelRatio);

    /// Lets go of every decoded picture except those of `uses` and the button faces made from
    /// them; one let go of is decoded again when it is next asked for.
    void keepOnly(const std::vector<PictureUse>& uses, qreal devicePixelRatio);

    /// Waits until every decode started by prepare() has finished.
    void waitForPrepared();

    /// Drops the decodes that have not started and waits for those under way. Runs by itself
    /// when the application object goes; prepare() may be called again afterwards.
    void stopPreparing();

    /// The picture's own size, as the build read it from the list of built-in pictures.
    static QSize pixelSize(std::string_view name);

    /// Bytes of decoded pixels held, for the memory report.
    qint64 decodedBytes() const;

    /// How many decodes the asking thread had to make itself since the cache was made, because
    /// no worker had started on them.
    int decodedOnDemand() const;

private:
    struct Decoding;
    struct Request {
        QString key;
        std::string name;
        QSize size; ///< invalid: the picture's own size
    };

    static Request request(const PictureUse& use, qreal devicePixelRatio);
    /// The decode of `request`, made now if there was none: queued, or done at once where the
    /// picture is built in already decoded at that size. Called with the mutex held.
    std::shared_ptr<Decoding> slot(const Request& request);
    QImage cached(const Request& request);
    void decode(const std::shared_ptr<Decoding>& decoding, bool onDemand);

    mutable std::mutex m_mutex;
    std::condition_variable m_decoded;
    QHash<QString, std::shared_ptr<Decoding>> m_decodings;
    struct Face {
        QImage image;
        QString covering; ///< the key of the decode it was made from
    };
    QHash<QString, Face> m_faces;
    std::unique_ptr<QThreadPool> m_workers;
    int m_decodedOnDemand = 0;
};

/// The resource path of a built-in picture.
QString picturePath(std::string_view name);

} // namespace forms
