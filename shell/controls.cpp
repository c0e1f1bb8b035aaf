#include "controls.h"

#include "look.h"
#include "pictures.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include <mutex>

namespace forms {

namespace {

constexpr int bevelWidth = 2;
// How a button's caption stands on its face.
constexpr int buttonCaptionFlags = Qt::AlignCenter | Qt::TextSingleLine;

// A button's caption and its halo, drawn on a clear face: a halo of the button's own colour
// round the letters keeps the caption readable over any part of the picture. Made once for
// each caption, font, colours and face size, on whichever thread first asks, and kept.
QImage captionLayer(const QString& text, const QFont& font, const QColor& faceColour,
                    const QColor& textColour, QSize face, qreal ratio) {
    static std::mutex mutex;
    static QHash<QString, QImage> made;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5x%6@%7")
                            .arg(text, font.key(), faceColour.name(QColor::HexArgb),
                                 textColour.name(QColor::HexArgb))
                            .arg(face.width())
                            .arg(face.height())
                            .arg(ratio);
    {
        std::lock_guard lock(mutex);
        if (auto found = made.constFind(key); found != made.constEnd())
            return *found;
    }
    QImage layer(face * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setFont(font);
        const QRect all(QPoint(0, 0), face);
        QColor halo = faceColour.lighter(115);
        halo.setAlphaF(0.7f);
        painter.setPen(halo);
        for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1),
                                    QPoint(-1, -1), QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1)})
            painter.drawText(all.translated(offset), buttonCaptionFlags, text);
        painter.setPen(textColour);
        painter.drawText(all, buttonCaptionFlags, text);
    }
    std::lock_guard lock(mutex);
    made.insert(key, layer);
    return layer;
}

// The face of a button of `control`'s design, inside its bevel.
QSize faceSize(const ControlDesign& control) {
    return QSize(pixels(control.box.width) - 2 * bevelWidth,
                 pixels(control.box.height) - 2 * bevelWidth);
}

// The very caption layer a button of `control`'s design lays over its face.
QImage designedCaptionLayer(const ControlDesign& control, qreal devicePixelRatio) {
    return captionLayer(text(control.caption), font(control),
                        colour(control.backColour.value_or(system_colour::buttonFace)),
                        QGuiApplication::palette().color(QPalette::ButtonText), faceSize(control),
                        devicePixelRatio);
}

} // namespace

std::vector<PictureUse> picturesShownBy(const ScreenDesign& design) {
    std::vector<PictureUse> uses;
    for (const ControlDesign& control : design.controls) {
        if (control.picture.empty())
            continue;
        const QSize box(pixels(control.box.width), pixels(control.box.height));
        if (control.kind == ControlKind::CommandButton)
            uses.push_back({PictureUse::Kind::Covering, control.picture,
                            QSize(box.width() - 2 * bevelWidth, 0)});
        else if (control.stretch)
            uses.push_back({PictureUse::Kind::Stretched, control.picture, box});
        else
            uses.push_back({PictureUse::Kind::Natural, control.picture, {}});
    }
    return uses;
}

Qt::Alignment labelAlignment(const ControlDesign& control) {
    return Qt::AlignTop |
           (control.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

void drawCaptionsAhead(const ScreenDesign& design, qreal devicePixelRatio) {
    QImage scratch;
    for (const ControlDesign& control : design.controls) {
        // The first text box Qt makes costs several times what a later one does, and a text box
        // lays out its text, empty or not, in its font as soon as it is made. One made here, off
        // screen and dropped at once, takes both ahead of need.
        if (control.kind == ControlKind::TextBox) {
            QLineEdit field;
            field.setFont(font(control));
            field.setText(text(control.caption));
        }
        if (control.caption.empty())
            continue;
        if (control.kind == ControlKind::CommandButton) {
            designedCaptionLayer(control, devicePixelRatio);
            continue;
        }
        const QString caption = text(control.caption);
        const QRect box(0, 0, pixels(control.box.width), pixels(control.box.height));
        // A label's text as QLabel lays it out; a frame's or a text box's on one line.
        const int flags = control.kind == ControlKind::Label
                              ? int(labelAlignment(control)) | Qt::TextWordWrap | Qt::TextExpandTabs
                              : int(Qt::TextSingleLine);
        const QSize size = box.size() * devicePixelRatio;
        if (scratch.width() < size.width() || scratch.height() < size.height())
            scratch = QImage(size.expandedTo(scratch.size()), QImage::Format_RGB32);
        scratch.setDevicePixelRatio(devicePixelRatio);
        QPainter painter(&scratch);
        painter.setFont(font(control));
        painter.drawText(box, flags, caption);
    }
}

void makeButtonsAhead(const ScreenDesign& design, qreal devicePixelRatio) {
    for (const ControlDesign& control : design.controls) {
        if (control.kind != ControlKind::CommandButton)
            continue;
        if (!control.picture.empty())
            Pictures::shared().face(control.picture, faceSize(control), devicePixelRatio);
        if (!control.caption.empty())
            designedCaptionLayer(control, devicePixelRatio);
    }
}

PictureButton::PictureButton(std::string_view picture, const QColor& faceColour, QWidget* parent)
    : QAbstractButton(parent)
    , m_picture(picture)
    , m_faceColour(faceColour) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

QRect PictureButton::faceRect() const {
    return rect().adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool sunken = isDown();
    painter.fillRect(rect(), m_faceColour);

    QRect face = faceRect();
    painter.save();
    painter.setClipRect(face);
    if (sunken)
        painter.translate(1, 1);
    // The picture scaled to this face once, not at every paint.
    if (!m_picture.empty())
        painter.drawImage(face.topLeft(),
                          Pictures::shared().face(m_picture, face.size(), devicePixelRatioF()));
    // A light wash of the button's own colour tints the picture; the caption stands on it.
    QColor wash = m_faceColour;
    wash.setAlphaF(m_hovered && isEnabled() ? 0.22f : 0.34f);
    painter.fillRect(face, wash);

    painter.drawImage(face.topLeft(), captionLayer(text(), font(), m_faceColour,
                                                   palette().color(QPalette::ButtonText),
                                                   face.size(), devicePixelRatioF()));
    painter.restore();

    qDrawWinButton(&painter, rect(), palette(), sunken, nullptr);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = face.adjusted(2, 2, -2, -2);
        option.backgroundColor = m_faceColour;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // A focused button answers Enter as it does Space; no button is a default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

PictureBox::PictureBox(std::string_view picture, bool stretch, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_stretch(stretch) {
    setAttribute(Qt::WA_OpaquePaintEvent, stretch);
}

void PictureBox::paintEvent(QPaintEvent*) {
    // The box keeps no picture of its own: the cache holds it while the screen may show it, and
    // lets it go once the screen is out of the way.
    const QImage image = m_stretch
                             ? Pictures::shared().stretched(m_picture, size(), devicePixelRatioF())
                             : Pictures::shared().natural(m_picture);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), image);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

Frame::Frame(const QString& caption, const QColor& textColour, const QColor& backColour,
             QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_textColour(textColour)
    , m_backColour(backColour) {}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_backColour);
    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;
    qDrawShadeRect(&painter, rect().adjusted(0, lineTop, 0, 0), palette(), true, 1, 0);
    if (!m_caption.isEmpty()) {
        const QRect text(8, 0, metrics.horizontalAdvance(m_caption) + 4, metrics.height());
        painter.fillRect(text, m_backColour);
        painter.setPen(m_textColour);
        painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}

} // namespace forms
