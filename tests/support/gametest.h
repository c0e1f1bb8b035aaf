// The frame most game tests share: the application prepared once, a fresh game runtime for
// every test function, and no window left over afterwards. Derive a test class from GameTest
// and use run() in its test functions.
#pragma once

#include "game.h"

#include "shell/form.h"

#include <QObject>

#include <functional>
#include <memory>

namespace testing {

class GameTest : public QObject {
    Q_OBJECT

protected:
    GameRun& run() { return *m_run; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    std::unique_ptr<GameRun> m_run;
};

/// The game's nine screens by class name ("Form1" … "Form9").
QStringList screenNames();
/// The screen of that class, made now if it was not made before.
forms::Form& screenNamed(const QString& name);
/// Whether the screen of that class has been made.
bool isMade(const QString& name);

/// Calls `onHide` whenever `widget` goes out of view, for as long as the returned object lives.
std::unique_ptr<QObject> whenHidden(QWidget& widget, std::function<void()> onHide);

/// A left click at `point` of a window's client area, delivered by the window to whatever lies
/// there, as the mouse's clicks are.
void clickAt(QWidget& window, QPoint point);
/// A left click in the middle of a control, through its window.
void clickOn(QWidget& control);

} // namespace testing
