#include "startup.h"

#include "arithmetic/form8.h"
#include "arithmetic/form9.h"
#include "controls.h"
#include "form.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "look.h"
#include "pictures.h"
#include "riddles/form4.h"
#include "riddles/form5.h"
#include "riddles/form6.h"
#include "riddles/form7.h"
#include "screens.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>

#include <dlfcn.h>
#include <latch>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <typeindex>

namespace zabava {

namespace {

using forms::PictureUse;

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

struct KnownScreen {
    std::type_index screen;
    const forms::ScreenDesign* design;
    std::vector<PictureUse> pictures;
    std::vector<std::type_index> next;
};

template <class Screen> KnownScreen knownScreen(std::vector<std::type_index> next) {
    return {typeid(Screen), &Screen::designTable, forms::picturesShownBy(Screen::designTable),
            std::move(next)};
}

// Each screen's design and pictures, and the screens its handlers can lead to.
const std::vector<KnownScreen>& knownScreens() {
    static const std::vector<KnownScreen> all = {
        knownScreen<Form1>({typeid(Form2)}),
        knownScreen<Form2>({typeid(Form3)}),
        knownScreen<Form3>({typeid(Form4), typeid(Form8)}),
        knownScreen<Form4>({typeid(Form5)}),
        knownScreen<Form5>({typeid(Form6)}),
        knownScreen<Form6>({typeid(Form7)}),
        knownScreen<Form7>({typeid(Form3)}),
        knownScreen<Form8>({typeid(Form9), typeid(Form3)}),
        knownScreen<Form9>({}),
    };
    return all;
}

const KnownScreen* known(std::type_index screen) {
    for (const KnownScreen& entry : knownScreens())
        if (entry.screen == screen)
            return &entry;
    return nullptr;
}

// Once a screen's first frame is out, the pictures of the screens it can lead to are decoded
// on worker threads, and every other decoded picture is let go of: a child takes longer to
// read a screen and click than the workers take to decode the next ones. The windows of the
// screens out of view are dealt with in the same way, and the captions of the next screens not
// yet made are drawn once off screen, so that their fonts and letters are ready too.
class ScreensAhead : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* form = dynamic_cast<forms::Form*>(watched))
                m_comingOnView.push_back(form);
        } else if (event->type() == QEvent::Paint && !m_comingOnView.empty() &&
                   watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            for (auto it = m_comingOnView.begin(); it != m_comingOnView.end(); ++it)
                if (*it == window) {
                    m_comingOnView.erase(it);
                    // Posted from the first paint, it runs once that whole frame is out.
                    QTimer::singleShot(0, this,
                                       [form = QPointer<QWidget>(window)] { onView(form); });
                    break;
                }
        }
        return false;
    }

private:
    static void onView(const QPointer<QWidget>& form) {
        if (!form || !form->isVisible())
            return;
        const KnownScreen* shown = known(typeid(*form));
        if (!shown)
            return;
        std::vector<PictureUse> ahead;
        for (std::type_index next : shown->next)
            if (const KnownScreen* following = known(next))
                ahead.insert(ahead.end(), following->pictures.begin(), following->pictures.end());
        std::vector<PictureUse> kept = shown->pictures;
        kept.insert(kept.end(), ahead.begin(), ahead.end());
        const qreal ratio = form->devicePixelRatioF();
        forms::Pictures::shared().keepOnly(kept, ratio);
        forms::Pictures::shared().prepare(ahead, ratio);
        // Of the screens out of view, those it leads to get their windows' pixels ready, and
        // the others let go of theirs.
        const std::vector<forms::Form*>& made = forms::Screens::current().made();
        for (forms::Form* screen : made) {
            if (std::find(shown->next.begin(), shown->next.end(), typeid(*screen)) !=
                shown->next.end())
                screen->prepareWindow();
            else
                screen->releaseWindow();
        }
        // Those it leads to that have not been made yet will draw letters never drawn before.
        for (std::type_index next : shown->next)
            if (std::none_of(made.begin(), made.end(),
                             [next](forms::Form* screen) { return typeid(*screen) == next; }))
                if (const KnownScreen* following = known(next))
                    forms::drawCaptionsAhead(*following->design, ratio);
    }

    std::vector<QPointer<QWidget>> m_comingOnView;
};

// Fontconfig reads its configuration and caches the first time anyone asks it for a font,
// which Qt does when the built-in fonts are added. That needs no application object, so it can
// be done on a thread of its own while the application object is being made. (Fontconfig comes
// with Qt's own libraries; where it is absent there is nothing to do.)
std::thread warmFontconfig() {
    return std::thread([] {
        void* found = dlsym(RTLD_DEFAULT, "FcInit");
        if (!found)
            return;
        int (*init)() = nullptr;
        static_assert(sizeof init == sizeof found);
        std::memcpy(&init, &found, sizeof init);
        init();
    });
}

// Before a screen can draw its first letters, the built-in fonts must be in Qt's font database,
// and Qt must read in the list of every font on the system and match the screen's fonts against
// it; it keeps that list and those matches for the whole application, whichever thread asked.
// While the window thread makes the title screen, a thread of its own puts the built-in fonts in
// and reads Qt's own Russian texts (then counts `ready` down), looks up the title's fonts, and
// makes the faces and caption layers of its buttons, which the buttons take as they are.
std::jthread readyTheTitle(const forms::ScreenDesign& design, forms::QtTranslations& texts,
                           std::latch& ready) {
    return std::jthread([&design, &texts, &ready] {
        forms::loadBuiltInFonts();
        texts.read();
        ready.count_down();
        for (const forms::ControlDesign& control : design.controls)
            if (!control.caption.empty())
                QFontMetrics(forms::font(control)).horizontalAdvance(forms::text(control.caption));
        forms::makeButtonsAhead(design, 1.0);
    });
}

// Qt ends the program with a fatal error, and a core dump, when the display it was told to use
// is not there. While the application object is made, such an error becomes a clear message
// and exit status 1 instead.
QtMessageHandler qtMessages = nullptr;

void reportMissingDisplay(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        qtMessages(type, context, message);
        return;
    }
    std::fprintf(stderr,
                 "Забава: нет экрана, на котором можно показать игру (DISPLAY=%s, "
                 "WAYLAND_DISPLAY=%s).\n%s\n",
                 qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData(),
                 message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::vector<forms::PictureUse> picturesShownOn(const std::type_info& screen) {
    const KnownScreen* entry = known(screen);
    return entry ? entry->pictures : std::vector<forms::PictureUse>{};
}

void nameTheGame() {
    QApplication::setApplicationName(QStringLiteral("Забава"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
}

int runGame(char* program, const std::function<void()>& started) {
    if (!choosePlatform())
        return 1;
    // Pictures are large and come and go; from the system's own pages they go back to it the
    // moment they are let go of, instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    // Fontconfig sets itself up on a thread of its own while the application object is made.
    // The title screen's pictures are built in already decoded for a pixel ratio of 1 (the
    // screen's is not known yet); should it not be 1, the title screen decodes its own when it
    // paints.
    std::thread fontconfig = warmFontconfig();
    forms::Pictures::shared().prepare(picturesShownOn(typeid(Form1)), 1.0);

    // The game takes no command line: Qt sees the program's name alone.
    int argc = 1;
    char* argv[] = {program, nullptr};
    nameTheGame();
    qtMessages = qInstallMessageHandler(reportMissingDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    fontconfig.join();
    forms::prepareApplication();
    forms::QtTranslations texts(app);
    std::latch ready(1);
    const std::jthread titleAhead = readyTheTitle(Form1::designTable, texts, ready);

    ScreensAhead ahead;
    app.installEventFilter(&ahead);
    forms::Screens screens;
    Form1& title = forms::screen<Form1>();
    // Made without drawing or measuring a letter; shown, it draws them.
    ready.wait();
    texts.install();
    title.setVisible(true);
    if (started)
        started();
    const int status = QApplication::exec();
    app.removeEventFilter(&ahead);
    return status;
}

} // namespace zabava
