/*
 * Gives each test function its own GameRun and lets tests reach screens by name and click them. A
 * fixed table pairs each name with two functions, one fetching the screen through forms::screen
 * and one asking Screens whether it is made; screenNames(), screenNamed() and isMade() read that
 * table. The lookups act on the current runtime, so they belong between init() and cleanup().
 */
#include "gametest.h"

#include "arithmetic/form8.h"
#include "arithmetic/form9.h"
#include "riddles/form4.h"
#include "riddles/form5.h"
#include "riddles/form6.h"
#include "riddles/form7.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/form3.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace testing {

void GameTest::initTestCase() {
    prepareApplication();
}

void GameTest::init() {
    m_run = std::make_unique<GameRun>();
}

void GameTest::cleanup() {
    // Destroying the runtime takes its screens along; the check after it retries while events run,
    // so windows whose deletion is deferred get time to go.
    m_run.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

namespace {

struct ScreenClass {
    QString name;
    forms::Form& (*make)();
    bool (*made)(const forms::Screens&);
};

// Neither lambda captures anything, so both convert to the plain function pointers ScreenClass
// holds.
template <class F> ScreenClass screenClass(const char* name) {
    return {QString::fromLatin1(name), []() -> forms::Form& { return forms::screen<F>(); },
            [](const forms::Screens& screens) { return screens.isMade<F>(); }};
}

const QList<ScreenClass>& screenClasses() {
    static const QList<ScreenClass> all = {
        screenClass<Form1>("Form1"), screenClass<Form2>("Form2"), screenClass<Form3>("Form3"),
        screenClass<Form4>("Form4"), screenClass<Form5>("Form5"), screenClass<Form6>("Form6"),
        screenClass<Form7>("Form7"), screenClass<Form8>("Form8"), screenClass<Form9>("Form9"),
    };
    return all;
}

const ScreenClass& screenClass(const QString& name) {
    for (const ScreenClass& candidate : screenClasses())
        if (candidate.name == name)
            return candidate;
    // A misspelt name throws instead of falling back to some other screen.
    throw std::invalid_argument("no screen class " + name.toStdString());
}

class HideWatcher : public QObject {
public:
    explicit HideWatcher(std::function<void()> onHide)
        : m_onHide(std::move(onHide)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            m_onHide();
        // False lets the event go on to the widget, so watching doesn't change how it hides.
        return false;
    }

private:
    std::function<void()> m_onHide;
};

} // namespace

QStringList screenNames() {
    QStringList names;
    for (const ScreenClass& each : screenClasses())
        names << each.name;
    return names;
}

forms::Form& screenNamed(const QString& name) {
    return screenClass(name).make();
}

bool isMade(const QString& name) {
    return screenClass(name).made(forms::Screens::current());
}

// The caller owns the watcher and must keep it: destroying it also ends the filter, so a dropped
// result watches nothing.
std::unique_ptr<QObject> whenHidden(QWidget& widget, std::function<void()> onHide) {
    auto watcher = std::make_unique<HideWatcher>(std::move(onHide));
    widget.installEventFilter(watcher.get());
    return watcher;
}

// Needs a top-level widget whose native window exists already, since windowHandle() is null before
// that.
void clickAt(QWidget& window, QPoint point) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
}

// A control of 80 by 20 at (100, 50) in its window has its centre at (39, 9), so the click lands
// at (139, 59).
void clickOn(QWidget& control) {
    clickAt(*control.window(), control.mapTo(control.window(), control.rect().center()));
}

} // namespace testing
