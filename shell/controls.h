// The controls that Qt's stock widgets do not draw as the designs want them.
#pragma once

#include "design.h"
#include "pictures.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <string>
#include <string_view>

namespace forms {

/// The pictures that a screen of `design` shows, each as its picture box or button face asks
/// for it: what to decode for the screen before it comes on view.
std::vector<PictureUse> picturesShownBy(const ScreenDesign& design);

/// How a label's text stands in its box: at the top, left or centred as designed, wrapped at
/// word ends.
Qt::Alignment labelAlignment(const ControlDesign& control);

/// Draws the captions of a screen of `design` once, off screen, in their fonts and boxes, as the
/// screen's controls draw them: the fonts are looked up and their letters rendered now, so that
/// the screen's first paint finds them ready.
void drawCaptionsAhead(const ScreenDesign& design, qreal devicePixelRatio);

/// Makes the face and the caption layer of every button of a screen of `design`, exactly as its
/// buttons will lay them down, so that their first paint finds them made. Safe on any thread
/// once the application's look is set up; the button picture is decoded here if it has not
/// been already.
void makeButtonsAhead(const ScreenDesign& design, qreal devicePixelRatio);

/// A graphical command button: the button picture fills its face under a translucent wash of the
/// button's colour, and the caption stands on it in the button-text colour. Enter presses it as
/// well as Space.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(std::string_view picture, const QColor& faceColour, QWidget* parent);

    /// The space inside the bevel, where the caption must fit.
    QRect faceRect() const;
    QColor faceColour() const { return m_faceColour; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::string m_picture;
    QColor m_faceColour;
    bool m_hovered = false;
};

/// A picture in a box: squeezed into the box when stretched, otherwise at its own pixel size
/// from the box's top-left corner. A click inside it is reported by clicked().
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(std::string_view picture, bool stretch, QWidget* parent);

    std::string_view picture() const { return m_picture; }
    bool stretches() const { return m_stretch; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string m_picture;
    bool m_stretch;
    bool m_pressed = false;
};

/// A group frame: its colour fills the box, an etched line runs round it and the caption sits on
/// the line at the top left. The controls it holds are its children.
class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(const QString& caption, const QColor& textColour, const QColor& backColour,
          QWidget* parent);

    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QColor m_textColour;
    QColor m_backColour;
};

} // namespace forms
