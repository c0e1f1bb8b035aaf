/*
 * Runs the game's modal boxes through a replaceable object. MessageBox and InputBox forward to
 * boxesInUse, which points to the real windows until setBoxes puts another object there. The real
 * ones take the screen on view as parent, block in exec() while events keep running, and then make
 * that screen active again.
 */
#include "boxes.h"

#include "form.h"
#include "screens.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <limits>
#include <stdexcept>
#include <string>

namespace forms {

namespace {

// Only these five values are accepted. Any other, even a sum such as 49, throws before the box is
// built.
QMessageBox::Icon iconForStyle(int style) {
    switch (style) {
    case 0:
        return QMessageBox::NoIcon;
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    }
    throw std::invalid_argument("unknown message box style " + std::to_string(style));
}

/// The prompt above the field, OK and Cancel beside it, as a child knows such boxes.
class InputDialog : public QDialog {
public:
    InputDialog(const QString& prompt, const QString& title, QWidget* parent)
        : QDialog(parent) {
        setWindowTitle(title);
        auto* label = new QLabel(prompt, this);
        // Plain text keeps a prompt with markup characters from being read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMinimumWidth(240);
        m_field = new QLineEdit(this);
        // QLineEdit's default limit of 32767 characters would cut a longer answer.
        m_field->setMaxLength(std::numeric_limits<int>::max());
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                             Qt::Vertical, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QGridLayout(this);
        layout->addWidget(label, 0, 0);
        layout->addWidget(buttons, 0, 1);
        layout->addWidget(m_field, 1, 0, 1, 2);
        layout->setRowStretch(0, 1);
        // Keeps the dialog at the size its layout asks for, so it can't be resized.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        m_field->setFocus();
    }

    QString text() const { return m_field->text(); }

private:
    // Owned by the dialog as its Qt parent, so text() still works after exec() returns, while the
    // dialog exists.
    QLineEdit* m_field;
};

class WindowBoxes final : public Boxes {
public:
    void messageBox(const QString& text, int style, const QString& title) override {
        // Fetched once, before the box opens, so that the same screen is made active afterwards.
        QWidget* screen = boxParent();
        QMessageBox box(iconForStyle(style), title, text, QMessageBox::Ok, screen);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        giveBackActivation(screen);
    }

    QString inputBox(const QString& prompt, const QString& title) override {
        QWidget* screen = boxParent();
        InputDialog box(prompt, title, screen);
        // Cancel, Escape and closing the window all give an empty text, as does OK on an empty
        // field.
        const QString answer = box.exec() == QDialog::Accepted ? box.text() : QString();
        giveBackActivation(screen);
        return answer;
    }

private:
    // The screen behind a box is active again once the box has gone, with its own focus, as a
    // window manager would leave it; without one, no window would take the keys.
    static void giveBackActivation(QWidget* screen) {
        // There may have been no screen, or it may have been hidden while the box was open.
        if (screen && screen->isVisible())
            screen->activateWindow();
    }

    // Centred over the screen on view, if any.
    static QWidget* boxParent() {
        return Screens::exists() ? Screens::current().onView() : nullptr;
    }
};

WindowBoxes windowBoxes;
Boxes* boxesInUse = &windowBoxes;

} // namespace

void setBoxes(Boxes* boxes) {
    // Only the pointer is kept, so a replacement must stay alive until setBoxes is called again.
    boxesInUse = boxes ? boxes : &windowBoxes;
}

void MessageBox(const QString& text, int style, const QString& title) {
    // The title is filled in here, so a replacement Boxes receives it too.
    boxesInUse->messageBox(text, style, title.isEmpty() ? QApplication::applicationName() : title);
}

QString InputBox(const QString& prompt, const QString& title) {
    return boxesInUse->inputBox(prompt, title);
}

} // namespace forms
