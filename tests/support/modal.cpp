/*
 * Answers modal boxes while the code that opened them is still blocked. A ModalScript must exist,
 * with its steps queued, before the box opens; its timer then fires in the box's own event loop,
 * where poll() finds the box, records it with describe() and runs the next step on it. The static
 * functions build such steps as closures that find the button or field when they run, not when
 * they are queued.
 */
#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testing {

namespace {

// Name of the dynamic property poll() sets on a box it has taken up.
const char* handledMark = "testing.handled";

QAbstractButton* buttonWithRole(QWidget* box, QDialogButtonBox::ButtonRole role) {
    for (auto* buttons : box->findChildren<QDialogButtonBox*>())
        for (auto* button : buttons->buttons())
            if (buttons->buttonRole(button) == role)
                return button;
    return nullptr;
}

// Marks the test as failed when there is no field, but still returns null, so callers have to
// check before typing.
QLineEdit* field(QWidget* box) {
    auto* edit = box->findChild<QLineEdit*>();
    if (!edit)
        QTest::qFail("the box has no field to type into", __FILE__, __LINE__);
    return edit;
}

} // namespace

// A QMessageBox is read through its own accessors; any other widget counts as an input box, with
// its first line edit as the field and its first label as the prompt.
BoxSeen describe(QWidget* box) {
    BoxSeen seen;
    seen.title = box->windowTitle();
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        seen.text = message->text();
        seen.icon = message->icon();
        seen.textFormat = message->textFormat();
    } else {
        seen.isInput = true;
        if (auto* edit = box->findChild<QLineEdit*>())
            seen.field = edit->text();
        if (auto* prompt = box->findChild<QLabel*>()) {
            seen.text = prompt->text();
            seen.textFormat = prompt->textFormat();
        }
    }
    for (auto* buttons : box->findChildren<QDialogButtonBox*>())
        for (auto* button : buttons->buttons())
            seen.buttons << button->text();
    return seen;
}

ModalScript::ModalScript() {
    // Polls every 5 milliseconds, so a box is picked up soon after it shows.
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start();
}

ModalScript::~ModalScript() = default;

ModalScript& ModalScript::then(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}

ModalScript& ModalScript::repeat(int count, const Step& step) {
    for (int i = 0; i < count; ++i)
        m_steps.push_back(step);
    return *this;
}

void ModalScript::poll() {
    QWidget* box = QApplication::activeModalWidget();
    // A box can stay the active modal widget over several polls; the mark keeps it from being
    // recorded twice or using up a second step.
    if (!box || !box->isVisible() || box->property(handledMark).toBool())
        return;
    // Marked before the step runs, because a step can process events and so let the timer call
    // poll() again.
    box->setProperty(handledMark, true);
    m_seen << describe(box);
    // Closing the extra box lets the blocked caller go on, so the test can report the count rather
    // than hang.
    if (m_steps.empty()) {
        ++m_unexpected;
        box->close();
        return;
    }
    // Taken off the queue before it is called: if the step leads to another box, the nested poll()
    // finds the following step in front.
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(box);
}

ModalScript::Step ModalScript::type(const QString& text) {
    return [text](QWidget* box) {
        QLineEdit* edit = field(box);
        if (!edit)
            return;
        // Key by key; a character beyond ASCII arrives as the text of a key the way an input
        // method delivers it.
        for (QChar character : text) {
            if (character.unicode() < 128 && character.isPrint())
                QTest::keyClick(edit, char(character.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

ModalScript::Step ModalScript::paste(const QString& text) {
    return [text](QWidget* box) {
        QLineEdit* edit = field(box);
        if (!edit)
            return;
        // insert() replaces a selection and sends no key events, so this covers text arriving in
        // one piece, unlike type().
        edit->insert(text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

ModalScript::Step ModalScript::clickOk() {
    return [](QWidget* box) {
        QAbstractButton* button = buttonWithRole(box, QDialogButtonBox::AcceptRole);
        // On failure QVERIFY returns from this lambda alone, not from the test function that
        // queued the step.
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

ModalScript::Step ModalScript::clickCancel() {
    return [](QWidget* box) {
        QAbstractButton* button = buttonWithRole(box, QDialogButtonBox::RejectRole);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

ModalScript::Step ModalScript::escape() {
    return [](QWidget* box) {
        // Keys go to the widget with the focus inside the box, as real ones would, or to the box
        // itself if none has it.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
    };
}

ModalScript::Step ModalScript::closeWindow() {
    return [](QWidget* box) { box->close(); };
}

ModalScript::Step ModalScript::ok() {
    return [](QWidget* box) {
        QAbstractButton* button = buttonWithRole(box, QDialogButtonBox::AcceptRole);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

ModalScript::Step ModalScript::enter() {
    return [](QWidget* box) {
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    };
}

ModalScript::Step ModalScript::checkThen(std::function<void(QWidget*)> check, Step step) {
    // Both functions are stored in the closure, so the step can outlive the caller's arguments and
    // be copied by repeat(). The check goes first because the step may close the box.
    return [check = std::move(check), step = std::move(step)](QWidget* box) {
        check(box);
        step(box);
    };
}

} // namespace testing
