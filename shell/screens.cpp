/*
 * Registers the one Screens object, destroys its screens newest first, and decides when the
 * program ends. Hiding a screen queues a check that ends with status 0 if none is visible; an
 * exception leaving a handler is reported, then ends with status 1. Both use the function given to
 * the constructor.
 */
#include "screens.h"

#include "form.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>

namespace forms {

namespace {

Screens* currentScreens = nullptr;

void reportUnhandledError(const QString& what) {
    const QString message = QStringLiteral("Непредвиденная ошибка: %1").arg(what);
    std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationName()),
                 message.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok);
    // Error text may contain characters such as "<"; plain text shows them literally.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // With no Screens object there is no m_end to call.
    if (Screens::exists())
        Screens::current().end(1);
    else
        QCoreApplication::exit(1);
}

} // namespace

Screens::Screens(std::function<void(int status)> end)
    : m_end(end ? std::move(end) : [](int status) { QCoreApplication::exit(status); }) {
    Q_ASSERT(!currentScreens);
    currentScreens = this;
}

Screens::~Screens() {
    // Cleared first, so exists() is already false while the screens' destructors run.
    currentScreens = nullptr;
    // Screens go in the reverse order of their making.
    while (!m_order.empty()) {
        Form* last = m_order.back();
        // Popped before the form is destroyed, so m_order keeps no dangling pointer.
        m_order.pop_back();
        for (auto it = m_screens.begin(); it != m_screens.end(); ++it)
            if (it->second.get() == last) {
                m_screens.erase(it);
                break;
            }
    }
}

Screens& Screens::current() {
    Q_ASSERT(currentScreens);
    return *currentScreens;
}

bool Screens::exists() {
    return currentScreens != nullptr;
}

Form* Screens::onView() const {
    for (Form* form : m_order)
        if (form->isVisible())
            return form;
    return nullptr;
}

void Screens::end(int status) {
    m_end(status);
}

void Screens::noteHidden() {
    if (m_checkQueued)
        return;
    m_checkQueued = true;
    // Queued so that a handler can hide one screen and show the next without ending the game
    // between them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_checkQueued = false;
            if (!onView())
                end(0);
        },
        Qt::QueuedConnection);
}

void runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        reportUnhandledError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportUnhandledError(QStringLiteral("неизвестная ошибка"));
    }
}

} // namespace forms
