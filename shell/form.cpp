/*
 * Turns a screen's design table into a live window and lets the screen classes reach what is in
 * it. The constructor has make() build one widget per entry and keeps them in m_controls at the
 * same positions as in the design. control() relies on that to get from a name to a widget, and
 * label(), textBox() and onClick() all go through it. The design is held by reference, so it must
 * outlive the form.
 */
#include "form.h"

#include "controls.h"
#include "look.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>

#include <limits>
#include <stdexcept>
#include <string>

namespace forms {

namespace {

QRect pixelBox(const TwipsRect& box) {
    return QRect(pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height));
}

// The fallback counts only where the design gives no colour: a given 0 is black, not a missing
// value.
QColor colourOr(const std::optional<ColourValue>& value, ColourValue fallback) {
    return colour(value.value_or(fallback));
}

} // namespace

QString controlName(std::string_view name, int index) {
    return index < 0 ? text(name) : QStringLiteral("%1(%2)").arg(text(name)).arg(index);
}

Form::Form(const ScreenDesign& design)
    : QWidget(nullptr)
    , m_design(design)
    , m_controls(design.controls.size(), nullptr) {
    const QSize client(pixels(design.clientSize.width), pixels(design.clientSize.height));
    if (design.place)
        setGeometry(QRect(QPoint(pixels(design.place->left), pixels(design.place->top)), client));
    else
        resize(client);
    setWindowTitle(text(design.caption));
    // Beyond the controls the window shows its own colour, the button face.
    QPalette own = palette();
    own.setColor(QPalette::Window, colour(system_colour::buttonFace));
    setPalette(own);
    setAutoFillBackground(true);

    // Frames first, so that the controls they hold have a parent to go into.
    auto containerOf = [this](const ControlDesign& control) -> QWidget* {
        if (control.container.empty())
            return this;
        // Finds only a frame that has been made already, so a frame inside another must come after
        // it in the design; otherwise control() throws std::out_of_range. The container is looked
        // up without an index.
        return &this->control(control.container);
    };
    for (std::size_t i = 0; i < design.controls.size(); ++i)
        if (design.controls[i].kind == ControlKind::Frame)
            m_controls[i] = make(design.controls[i], containerOf(design.controls[i]));
    for (std::size_t i = 0; i < design.controls.size(); ++i)
        if (design.controls[i].kind != ControlKind::Frame)
            m_controls[i] = make(design.controls[i], containerOf(design.controls[i]));
    // Stack them as listed: raising from the bottom up leaves the first one on top.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        (*it)->raise();

    // The focus order; the first control has the focus when the screen first comes on view.
    std::vector<std::pair<int, QWidget*>> focusable;
    for (std::size_t i = 0; i < design.controls.size(); ++i)
        if (design.controls[i].focusOrder > 0)
            focusable.emplace_back(design.controls[i].focusOrder, m_controls[i]);
    // Pairs sort by focus number first. Equal numbers would fall back on comparing widget
    // addresses, so each control in a design needs its own.
    std::sort(focusable.begin(), focusable.end());
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1].second, focusable[i].second);
    if (!focusable.empty())
        focusable.front().second->setFocus();

    if (design.caption.empty()) {
        // An empty title would show the application's name in its place; a blank shows nothing.
        create();
        // create() has made the native window, without which windowHandle() is null. The title
        // goes to that window alone; the widget's own title stays empty.
        windowHandle()->setTitle(QStringLiteral(" "));
    }
}

// The switch does what differs by kind; name, font, box and focus are set after it for every kind.
// The parent owns the widget, and the box counts from the parent's top-left corner.
QWidget* Form::make(const ControlDesign& control, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::CommandButton: {
        auto* button = new PictureButton(
            control.picture, colourOr(control.backColour, system_colour::buttonFace), parent);
        button->setText(text(control.caption));
        widget = button;
        break;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        // Without this QLabel would guess the format and might read a caption with tags as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text(control.caption));
        label->setWordWrap(true);
        label->setAlignment(labelAlignment(control));
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText,
                         colourOr(control.foreColour, system_colour::buttonText));
        colours.setColor(QPalette::Window, colourOr(control.backColour, system_colour::buttonFace));
        label->setPalette(colours);
        label->setAutoFillBackground(!control.transparent);
        widget = label;
        break;
    }
    case ControlKind::Image: {
        auto* picture = new PictureBox(control.picture, control.stretch, parent);
        widget = picture;
        break;
    }
    case ControlKind::TextBox: {
        auto* field = new QLineEdit(parent);
        // Must precede setText(), since QLineEdit cuts text at its limit, 32767 characters by
        // default.
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setText(text(control.caption));
        field->setAlignment(control.alignment == Alignment::Centre ? Qt::AlignCenter
                                                                   : Qt::AlignLeft);
        QPalette colours = field->palette();
        colours.setColor(QPalette::Text, colourOr(control.foreColour, system_colour::windowText));
        colours.setColor(QPalette::Base,
                         colourOr(control.backColour, system_colour::windowBackground));
        field->setPalette(colours);
        widget = field;
        break;
    }
    case ControlKind::Frame:
        widget = new Frame(text(control.caption),
                           colourOr(control.foreColour, system_colour::buttonText),
                           colourOr(control.backColour, system_colour::buttonFace), parent);
        break;
    }
    widget->setObjectName(controlName(control.name, control.index));
    widget->setFont(forms::font(control));
    widget->setGeometry(pixelBox(control.box));
    if (control.focusOrder == 0)
        widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

void Form::setVisible(bool visible) {
    // Read before the base call, which changes the answer. Only a change from hidden to shown
    // activates the window.
    const bool wasVisible = isVisible();
    QWidget::setVisible(visible);
    if (visible && !wasVisible)
        activateWindow();
}

void Form::releaseWindow() {
    // There is no store until the native window exists. The store itself stays, shrunk to one
    // pixel, so prepareWindow() can enlarge it again.
    if (QBackingStore* store = backingStore(); store && !isVisible())
        store->resize(QSize(1, 1));
}

void Form::prepareWindow() {
    QBackingStore* store = backingStore();
    // A store already at the window's size has been prepared or never released, so a repeated call
    // costs nothing.
    if (!store || isVisible() || store->size() == size())
        return;
    store->resize(size());
    // Touched once now, the new pixels cost the coming paint no page faults. Qt paints the
    // whole window over them when it comes on view.
    const QRect all = rect();
    store->beginPaint(all);
    if (QPaintDevice* pixels = store->paintDevice()) {
        // The painter must be gone before endPaint(); this inner scope sees to that.
        QPainter painter(pixels);
        painter.fillRect(all, palette().window());
    }
    store->endPaint();
}

// Name and index must both match, so an array member is not found by its name alone. Slots still
// null while the constructor runs are passed over.
QWidget& Form::control(std::string_view name, int index) const {
    for (std::size_t i = 0; i < m_design.controls.size(); ++i)
        if (m_design.controls[i].name == name && m_design.controls[i].index == index &&
            m_controls[i])
            return *m_controls[i];
    throw std::out_of_range(std::string(m_design.caption) + " has no control " +
                            controlName(name, index).toStdString());
}

QLabel& Form::label(std::string_view name, int index) const {
    // A missing name throws inside control(); a control of another kind gives a null cast and
    // throws below.
    if (auto* found = qobject_cast<QLabel*>(&control(name, index)))
        return *found;
    throw std::out_of_range(controlName(name, index).toStdString() + " is not a label");
}

QLineEdit& Form::textBox(std::string_view name) const {
    if (auto* found = qobject_cast<QLineEdit*>(&control(name)))
        return *found;
    throw std::out_of_range(std::string(name) + " is not a text box");
}

void Form::onClick(std::string_view name, std::function<void()> handler) {
    QWidget& target = control(name);
    auto run = [handler = std::move(handler)] { runHandler(handler); };
    // With the form as context, the connection ends when the form is destroyed. A second onClick()
    // for the same control adds a handler and does not replace the first.
    if (auto* button = qobject_cast<QAbstractButton*>(&target))
        connect(button, &QAbstractButton::clicked, this, run);
    else if (auto* picture = qobject_cast<PictureBox*>(&target))
        connect(picture, &PictureBox::clicked, this, run);
    else
        throw std::invalid_argument(std::string(name) + " takes no clicks");
}

void Form::hideEvent(QHideEvent* event) {
    // A minimised window is still on view; only a real hide counts.
    if (!event->spontaneous() && Screens::exists())
        Screens::current().noteHidden();
    QWidget::hideEvent(event);
}

} // namespace forms
