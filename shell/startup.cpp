#include "startup.h"

#include "form1.h"
#include "look.h"
#include "screens.h"

#include <QApplication>

#include <cstdio>

namespace zabava {

namespace {

// On a Wayland desktop a window cannot choose its own place; through XWayland the title screen
// and the chooser keep theirs. Without XWayland the game still runs on Wayland itself.
// Returns false when there is no display at all to show the game on.
bool choosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        std::fputs("Забава: нет экрана, на котором можно показать игру "
                   "(не заданы ни DISPLAY, ни WAYLAND_DISPLAY).\n",
                   stderr);
        return false;
    }
    qputenv("QT_QPA_PLATFORM", x11 ? "xcb;wayland" : "wayland;xcb");
    return true;
}

} // namespace

int runGame(char* program, const std::function<void()>& started) {
    if (!choosePlatform())
        return 1;
    // The game takes no command line: Qt sees the program's name alone.
    int argc = 1;
    char* argv[] = {program, nullptr};
    QApplication::setApplicationName(QStringLiteral("Забава"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication app(argc, argv);
    forms::prepareApplication(app);

    forms::Screens screens;
    forms::screen<Form1>().setVisible(true);
    if (started)
        started();
    return QApplication::exec();
}

} // namespace zabava
