// What the tests share: a whole game runtime per test, scripted boxes for the logic that can run
// without windows, and child processes for what only a whole program shows (its exit status).
#pragma once

#include "shell/boxes.h"
#include "shell/screens.h"

#include <QByteArray>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace testing {

/// The application set up as the game sets it up (style, fonts, translations). Call once, from
/// initTestCase().
void prepareApplication();

/// The game's runtime for one test: screens are made on first reference and go with it. The
/// program's end is noted rather than carried out.
class GameRun {
public:
    GameRun();
    ~GameRun();

    forms::Screens& screens() { return m_screens; }
    /// The status the program would have ended with, if it has ended.
    std::optional<int> endStatus() const { return m_endStatus; }
    /// The screens now on view.
    QList<QWidget*> onView() const;

private:
    std::optional<int> m_endStatus;
    forms::Screens m_screens;
};

/// Boxes that answer from a script and note every call, for the logic that needs no windows.
class ScriptedBoxes final : public forms::Boxes {
public:
    struct Call {
        bool isInput = false;
        QString text; ///< the message, or the prompt
        QString title;
        int style = -1; ///< a message box's style
    };

    ScriptedBoxes();
    ~ScriptedBoxes() override;

    /// The answers for the coming input boxes, in order; once they run out, the boxes are
    /// cancelled (the empty text).
    std::deque<QString> answers;
    /// Runs inside every message box, while it is "open".
    std::function<void(const Call&)> duringMessage;
    QList<Call> calls;

    void messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title) override;
};

/// The result of a whole program run as a child process.
struct ChildRun {
    int exitCode = -1;
    bool crashed = false;
    QByteArray out;
    QByteArray err;
};

/// Runs the test program `zabava-play` with a scenario name; it plays the real game from the
/// title screen on and ends as the game ends.
ChildRun play(const QString& scenario, const QStringList& environment = {});

/// Runs the game itself, `zabava`.
ChildRun runGame(const QStringList& environment);

} // namespace testing
