// Random play: a seeded driver plays the real game for a long time, the way a restless child
// might. It clicks anywhere on the screen on view (mostly on its controls), presses Tab, Enter,
// Space, Esc and letters, answers the input boxes with right answers, near misses, nothing and
// odd text, and closes every box in every way a box closes. After every step it checks what
// must always hold. When the game ends, it starts a new one and goes on.
//
// ZABAVA_SEED (a number, or "random") and ZABAVA_STEPS choose the play; a failure names both,
// and the step it failed at, so that it can be played again. ZABAVA_TRACE prints every step.
#include "game.h"

#include "arithmetic/form8.h"
#include "arithmetic/form9.h"
#include "riddles/form4.h"
#include "riddles/form5.h"
#include "riddles/form6.h"
#include "riddles/form7.h"
#include "shell/controls.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/form3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <typeindex>
#include <typeinfo>

namespace {

using forms::Form;

// The ten questions as the child sees them: the right answers and the verdicts' titles.
const std::array<const char*, 10> rightAnswers{"12", "4",  "41", "5",  "30",
                                               "24", "28", "10", "28", "66"};
// Indexed like rightAnswers, by the question counted from 0: question 3 is the fourth box, whose
// verdict must be titled "четвертый вопрос". Both arrays need the same order and length, because
// seeBox and answerGiven look things up in them with the same number.
const std::array<const char*, 10> verdictTitles{
    "первый вопрос", "второй вопрос",  "третий вопрос",  "четвертый вопрос", "пятый вопрос",
    "шестой вопрос", "седьмой вопрос", "восьмой вопрос", "девятый вопрос",   "десятый вопрос"};

// The two label texts differ by nothing but the final colon, and the checks compare them exactly.
// That colon is how checkOutsideHandlers tells a Form8 whose "узнать оценку" was pressed from one
// still as designed.
const QString designLabel = QStringLiteral("Количество правильных ответов");
const QString askedLabel = QStringLiteral("Количество правильных ответов:");
const QString designCount = QStringLiteral("оценка");

// Every warning Qt prints during the play; the driver fails on the first.
QMutex warningsLock;
// Guarded by warningsLock, since Qt may call a message handler from any thread. noteMessage
// appends here; checkAlways takes the first entry and clears the rest.
QStringList warnings;
// Stays null until qInstallMessageHandler has returned, although noteMessage is already installed
// by then; hence the null test before it is called.
QtMessageHandler previousHandler = nullptr;

// Debug and info messages are passed on without being recorded. The lock is held just for the
// append and is released before the previous handler runs, so a slow handler, or one that logs
// something itself, cannot block on it.
void noteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        QMutexLocker locker(&warningsLock);
        warnings << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// A screen's class name, for the checks and the record.
QString nameOf(const Form* form) {
    // Matches the exact dynamic type: an object of a class derived from Form4 would not be found
    // as "Form4". A screen added to the game needs an entry here, and the limit of 9 in
    // checkAlways and the 9 in randomPlay must grow with it.
    static const std::array<std::pair<std::type_index, const char*>, 9> names{{
        {typeid(Form1), "Form1"},
        {typeid(Form2), "Form2"},
        {typeid(Form3), "Form3"},
        {typeid(Form4), "Form4"},
        {typeid(Form5), "Form5"},
        {typeid(Form6), "Form6"},
        {typeid(Form7), "Form7"},
        {typeid(Form8), "Form8"},
        {typeid(Form9), "Form9"},
    }};
    // Must come before the lookup, because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    if (!form)
        return QStringLiteral("nothing");
    for (const auto& [type, name] : names)
        if (type == typeid(*form))
            return QString::fromLatin1(name);
    return QStringLiteral("a screen of no known class");
}

// What the arithmetic test must show, followed from the boxes as the driver answers them.
struct TestModel {
    // True from the moment the box "вопрос 1" is seen until the tenth verdict is closed. The model
    // has no other sign that a run has begun.
    bool inRun = false;
    int question = 0; ///< the question being asked, from 0
    int rights = 0;   ///< right answers in this run so far
    // True between the closing of an input box and the closing of its verdict. It decides which
    // kind of box may come next: a message box when true, an input box when false.
    bool awaitingVerdict = false;
    // Worked out in answerGiven from what the field held, and used twice: for the verdict's
    // expected text, then for the count when that verdict closes.
    bool answerRight = false;
    // Empty until a run has been finished in this game. It is kept apart from rights, which goes
    // back to 0 when the next run opens its first question.
    std::optional<int> finishedRights; ///< the right answers of the last finished run
    // Can lag behind finishedRights: after a new run Text1 goes on showing the old count until the
    // button is pressed again.
    std::optional<int> shown;          ///< the count the last "узнать оценку" showed
    bool typedInto = false;            ///< the child edited Text1 since
    int runsFinished = 0;
};

// How the driver meant an input box to close, when the way leaves no doubt.
enum class Meant { Unknown, Accept, Reject };

// Plays on two levels. play() takes steps on the screen, but a click or key there may start a
// handler that runs a modal box, and then the call does not come back until the box is closed.
// Meanwhile m_boxTimer keeps firing in the box's own event loop, and boxTick plays the box. The
// boxes' finished signals move the model on, and the checks compare the game with it. Both levels
// draw from one generator and advance one step counter.
class Driver {
public:
    Driver(quint64 seed, qint64 steps)
        : m_seed(seed)
        , m_limit(steps)
        , m_random(seed) {
        // An interval of 0 fires on each pass of whatever event loop is running, so a box gets its
        // next step as soon as pending events are dealt with.
        m_boxTimer.setInterval(0);
        QObject::connect(&m_boxTimer, &QTimer::timeout, [this] { boxTick(); });
    }

    // Plays until the steps run out or a check fails; returns the failure, or nothing.
    QString play() {
        // Started before the first game, so that a box opened at any point of the play finds
        // someone to answer it.
        m_boxTimer.start();
        newGame();
        // boxTick raises m_step too, so one turn of this loop can use up many steps and leave
        // m_step above m_limit. A box open at that moment is then closed without further dawdling
        // (see inputStep and messageStep).
        while (m_step < m_limit && m_failure.isEmpty()) {
            ++m_step;
            screenStep();
            settle();
            if (m_failure.isEmpty())
                checkOutsideHandlers();
            // Comes after the checks, since newGame throws away the run they have to look at.
            if (m_failure.isEmpty() && m_run->endStatus()) {
                ++m_gamesEnded;
                newGame();
            }
        }
        m_boxTimer.stop();
        // Can itself set m_failure, when windows are left over, so the result is read after it.
        endGame();
        return m_failure;
    }

    qint64 steps() const { return m_step; }
    int gamesEnded() const { return m_gamesEnded; }
    int runsFinished() const { return m_runsFinished; }
    int boxesSeen() const { return m_boxesSeen; }
    int notActivated() const { return m_notActivated; }
    const QSet<QString>& screensSeen() const { return m_screensSeen; }

private:
    // ---- the game's runtime ----

    void newGame() {
        // The old game must be gone before the new one is built. Assigning to m_run alone would
        // construct the new GameRun first and destroy the old one afterwards, with both alive in
        // between.
        endGame();
        m_run = std::make_unique<testing::GameRun>();
        // A new game knows nothing of earlier runs: the count shown, the finished run and the hook
        // on Form8 all start afresh. The driver's own totals carry on across games.
        m_model = TestModel{};
        m_hooked = nullptr;
        // As start-up does: the title screen on view.
        forms::screen<Form1>().setVisible(true);
        note(QStringLiteral("a new game"));
        // Lets the show events be handled, so that the first step finds the title screen really on
        // view.
        settle();
    }

    void endGame() {
        if (!m_run)
            return;
        m_run.reset();
        // Objects given to deleteLater() live on until an event loop deletes them. Without this
        // flush they would be counted below as windows that outlived the game.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The list includes hidden windows as well, so a screen that was hidden but not destroyed
        // is caught too.
        const QWidgetList left = QApplication::topLevelWidgets();
        if (!left.isEmpty())
            fail(QStringLiteral("%1 windows outlived their game, the first %2")
                     .arg(left.size())
                     .arg(left.first()->metaObject()->className()));
    }

    static void settle() { QCoreApplication::processEvents(); }

    // ---- the randomness ----

    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_random)); }
    // below(100) gives 0 to 99, so chance(30) is true for the 30 values from 0 to 29.
    bool chance(int percent) { return below(100) < percent; }
    // Both edges stay inside: with left 10 and width 5 the result is 10 to 14. An empty area
    // counts as one pixel wide and high, because below(0) would ask the distribution for the range
    // 0 to -1, which is undefined.
    QPoint pointIn(const QRect& area) {
        return {area.left() + below(qMax(1, area.width())),
                area.top() + below(qMax(1, area.height()))};
    }

    // ---- steps on a screen ----

    void screenStep() {
        Form* screen = m_run->screens().onView();
        if (!screen) {
            fail(QStringLiteral("nothing on view, yet the game goes on"));
            return;
        }
        // Clicks and keys go to the window rather than to a chosen widget. Qt then finds the
        // receiver by position or focus, as it does for real input, so disabled, covered and
        // unfocused controls behave as they would for a child.
        QWindow* window = screen->windowHandle();
        const QString where = nameOf(screen);
        // Which window has the keyboard decides where keys go and which button Enter presses;
        // the X server says so a moment after a window comes on view. The driver waits for it,
        // so that a seed plays the same way every time.
        if (!screen->isActiveWindow()) {
            // A window that does not become active within two seconds is counted and played
            // anyway; that alone does not fail the test.
            screen->activateWindow();
            if (!QTest::qWaitForWindowActive(window, 2000))
                ++m_notActivated;
        }
        // Of 100 draws, 0 to 34 click something that takes clicks, 35 to 44 any control, 45 to 59
        // anywhere on the screen, 60 to 98 press a key, and 99 alone closes the window. Closing is
        // kept rare so that a game lasts long enough to get somewhere.
        const int kind = below(100);
        if (kind < 60) {
            const QRect client = screen->rect();
            QRect area = client;
            QString what = QStringLiteral("anywhere");
            if (kind < 45) {
                // Mostly on something that takes clicks; now and then on any control.
                QList<QWidget*> targets;
                // A picture as large as the screen is left out of the first group, since a click
                // on it is no different from a click anywhere. It would otherwise draw clicks away
                // from the smaller pictures and the buttons.
                for (QWidget* control : screen->controls())
                    if (kind >= 35 || qobject_cast<QAbstractButton*>(control) ||
                        qobject_cast<QLineEdit*>(control) ||
                        (qobject_cast<forms::PictureBox*>(control) &&
                         control->size() != screen->size()))
                        targets << control;
                QWidget* target =
                    targets.isEmpty() ? nullptr : targets.at(below(int(targets.size())));
                // A hidden control, or a screen with no targets, leaves the area at the whole
                // screen, so the step still clicks somewhere.
                if (target && target->isVisible()) {
                    // The control's rectangle in the screen's coordinates, cut to the part that
                    // can be hit. If the control lies wholly outside, the result is empty and the
                    // point is taken from the whole screen instead.
                    area = QRect(target->mapTo(screen, QPoint(0, 0)), target->size())
                               .intersected(client);
                    what = target->objectName();
                }
            }
            const QPoint at = pointIn(area.isEmpty() ? client : area);
            // Recorded before the click, because the click may not return until several boxes have
            // come and gone. Noted afterwards, it would stand after their steps in the trail.
            note(QStringLiteral("%1: click on %2 at (%3,%4)")
                     .arg(where, what)
                     .arg(at.x())
                     .arg(at.y()));
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        } else if (kind < 99) {
            pressKey(window, where);
        } else {
            note(QStringLiteral("%1: the close box").arg(where));
            screen->close();
        }
    }

    // A key of those a child presses: Tab either way, Enter, Space, Esc, a letter or a digit.
    void pressKey(QWindow* window, const QString& where) {
        static const QString letters = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюяqwerty7");
        // Out of eight draws Tab has two, Shift+Tab, Enter, Space and Esc one each, and the
        // remaining two type a character. Return and the keypad's Enter share their draw evenly.
        switch (below(8)) {
        case 0:
        case 1:
            key(window, where, Qt::Key_Tab, QStringLiteral("\t"));
            break;
        case 2:
            key(window, where, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
            break;
        case 3:
            key(window, where, below(2) ? Qt::Key_Return : Qt::Key_Enter, QStringLiteral("\r"));
            break;
        case 4:
            key(window, where, Qt::Key_Space, QStringLiteral(" "));
            break;
        case 5:
            key(window, where, Qt::Key_Escape, QStringLiteral("\x1b"));
            break;
        default:
            typeCharacter(window, where, letters.at(below(int(letters.size()))));
        }
    }

    // The text is given apart from the key code because widgets look at both: a line edit inserts
    // the event's text, while buttons and dialogs go by the code. Callers pass an empty text for
    // keys that produce no character, such as Backtab or Home.
    void key(QWindow* window, const QString& where, Qt::Key code, const QString& text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        note(QStringLiteral("%1: key %2").arg(where, QKeySequence(code).toString()));
        QTest::sendKeyEvent(QTest::Click, window, code, text, modifiers);
    }

    void typeCharacter(QWindow* window, const QString& where, QChar character) {
        note(QStringLiteral("%1: types %2").arg(where, QString(character)));
        // Qt's codes for Latin letters and digits equal the ASCII code of the capital or digit, so
        // "q" is sent as Key_Q (0x51) and "7" as Key_7 (0x37). Cyrillic letters and punctuation go
        // as Key_unknown, and the event's text alone carries the character.
        const ushort code = character.toUpper().unicode();
        const Qt::Key key =
            code < 128 && character.isLetterOrNumber() ? Qt::Key(code) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, key, QString(character), Qt::NoModifier);
    }

    // ---- steps in a box ----

    void boxTick() {
        // Called all the time, also when no box is open, so the usual outcome is to return here.
        // With boxes on top of each other this is the one that takes input.
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        auto* dialog = qobject_cast<QDialog*>(box);
        // The failed handler is still waiting for its box, and play() cannot return before the
        // handler does. Rejecting box after box unwinds it without drawing further random numbers
        // or running more checks.
        if (!m_failure.isEmpty()) {
            // After a failure, out of every box as fast as possible.
            if (dialog)
                dialog->reject();
            else
                box->close();
            return;
        }
        if (box != m_box) {
            // Not before the box has the keyboard (see screenStep).
            if (!box->isActiveWindow()) {
                // The clock starts at the first tick that finds this box without the keyboard.
                // Waiting by returning, not by blocking, lets the event loop run and deliver the
                // activation.
                if (m_boxWaiting == nullptr || m_boxWaiting != box) {
                    m_boxWaiting = box;
                    m_boxWait.start();
                }
                if (!m_boxWait.hasExpired(2000))
                    return;
                // Two seconds have passed without the keyboard: the box is played all the same,
                // and counted.
                ++m_notActivated;
            }
            // From here on the box counts as known and seeBox will not run for it again. Both
            // closing handlers reset m_box, and the QPointer empties itself when the box is
            // deleted, so a later box at the same address is still taken for a new one.
            m_box = box;
            m_boxTicks = 0;
            ++m_boxesSeen;
            seeBox(box);
            if (!m_failure.isEmpty())
                return;
        }
        // Counts the steps played in this one box. More than a third of an input box's steps try
        // to close it, so 500 without success means that it does not close.
        if (++m_boxTicks > 500) {
            fail(QStringLiteral("a box stays open after 500 steps: %1").arg(box->windowTitle()));
            return;
        }
        ++m_step;
        if (qobject_cast<QMessageBox*>(box))
            messageStep(static_cast<QMessageBox*>(box));
        else
            inputStep(box);
        // The step may have closed the box, but the handler that opened it is still running. So
        // only the checks that hold inside a handler are made here; checkOutsideHandlers would
        // complain of the open run.
        if (m_failure.isEmpty())
            checkAlways();
    }

    // Runs once per box, before the first step in it, and decides from the model whether this box
    // may appear now. It also connects to the box's finished signal, through which the model
    // learns how the box ended.
    void seeBox(QWidget* box) {
        const QString title = box->windowTitle();
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            // The game's other message boxes carry the Warning icon or none, so a critical one is
            // taken as an error report whatever its text.
            if (message->icon() == QMessageBox::Critical) {
                fail(QStringLiteral("an unhandled error: %1").arg(message->text()));
                return;
            }
            if (m_model.inRun) {
                // In a run a message box is due only after an answer. Coming earlier, it means
                // that a question was skipped or that something else opened a box.
                if (!m_model.awaitingVerdict) {
                    fail(QStringLiteral("a message box \"%1\" where question %2 was due")
                             .arg(title)
                             .arg(m_model.question + 1));
                    return;
                }
                const QString verdict = m_model.answerRight ? QStringLiteral("правильно")
                                                            : QStringLiteral("неправильно");
                expect(title == QString::fromUtf8(verdictTitles[std::size_t(m_model.question)]),
                       QStringLiteral("the verdict's title is \"%1\"").arg(title));
                expect(message->text() == verdict,
                       QStringLiteral("the verdict says \"%1\", not \"%2\"")
                           .arg(message->text(), verdict));
                expect(message->icon() == QMessageBox::Warning,
                       QStringLiteral("the verdict has icon %1").arg(int(message->icon())));
                // The answer counts once the box is closed, not before.
                expectCount(m_model.rights, QStringLiteral("while the verdict is open"));
                // finished is emitted while the box is closing, before the game's handler goes on
                // from it. The model is therefore up to date when the next question's box opens
                // and its count is checked.
                QObject::connect(message, &QDialog::finished, [this] { verdictClosed(); });
            } else {
                // Outside a run just one message box is expected: the one for a wrong picture, and
                // only over the three screens named below.
                const QString pageName = nameOf(m_run->screens().onView());
                expect(title == QStringLiteral("Забава") &&
                           message->text() == QStringLiteral("неправильно") &&
                           message->icon() == QMessageBox::NoIcon,
                       QStringLiteral("an unexpected message box \"%1\": %2")
                           .arg(title, message->text()));
                expect(pageName == "Form4" || pageName == "Form5" || pageName == "Form6",
                       QStringLiteral("a wrong-picture box over %1").arg(pageName));
            }
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(box);
        auto* field = box->findChild<QLineEdit*>();
        if (!dialog || !field) {
            fail(QStringLiteral("an unexpected box \"%1\"").arg(title));
            return;
        }
        // The first question is the sign that a run has begun. A box with this title in the middle
        // of a run does not restart the model; it falls through to the title check and fails there
        // unless question 1 is due.
        if (!m_model.inRun && title == QStringLiteral("вопрос 1")) {
            expect(nameOf(m_run->screens().onView()) == "Form8" && m_run->onView().size() == 1,
                   QStringLiteral("the test starts with something else than Form8 alone on view"));
            hookForm8();
            m_model.inRun = true;
            m_model.question = 0;
            m_model.rights = 0;
        }
        if (!m_model.inRun || m_model.awaitingVerdict) {
            fail(QStringLiteral("an input box \"%1\" out of turn").arg(title));
            return;
        }
        expect(title == QStringLiteral("вопрос %1").arg(m_model.question + 1),
               QStringLiteral("question %1 has the title \"%2\"")
                   .arg(m_model.question + 1)
                   .arg(title));
        expect(field->text().isEmpty(),
               QStringLiteral("the field opens with \"%1\"").arg(field->text().left(40)));
        // The verdict before this question has been closed, so its answer must be counted by now.
        // For question 1 the expected count is 0: a new run must not carry over the last one's.
        expectCount(m_model.rights,
                    QStringLiteral("as question %1 opens").arg(m_model.question + 1));
        // Chosen once for the whole box; inputStep then enters it piece by piece, and the box may
        // well be closed before all of it is in.
        m_plan = chooseAnswer();
        m_planTyped = 0;
        // An optional that holds an empty string, meaning "known to be empty". That differs from
        // reset(), which means "not known" and switches off the comparison in answerGiven.
        m_fieldExpected = QString();
        m_meant = Meant::Unknown;
        // The field is a child of the box and so still exists while finished is emitted, and its
        // text can be read here.
        QObject::connect(dialog, &QDialog::finished, [this, field](int result) {
            answerGiven(result == QDialog::Accepted, field->text());
        });
    }

    // What the child will put in the field: right, nothing, a near miss, a stray word, odd
    // Unicode or a very long paste.
    QString chooseAnswer() {
        // Out of 100 draws 40 give the right answer, 10 nothing, 20 a near miss, 10 a word, 18 odd
        // characters and 2 the long paste. For the paste a two-digit answer is repeated 100000 / 2
        // + 1 = 50001 times, giving 100002 characters, which are cut to 100000.
        const QString right = QString::fromUtf8(rightAnswers[std::size_t(m_model.question)]);
        const int kind = below(100);
        if (kind < 40)
            return right;
        if (kind < 50)
            return QString();
        if (kind < 70) {
            // For "12" these are " 12", "12 ", "012", "+12", "12.0", "1", "122", "21", "-12" and
            // "12" with a tab. Some come out right after all: the first digit of "4" is "4", and
            // "66" turned round is "66". That does no harm, since answerGiven judges the field's
            // content and not the kind drawn here.
            const QStringList nearMisses{" " + right,
                                         right + " ",
                                         "0" + right,
                                         "+" + right,
                                         right + ".0",
                                         right.left(1),
                                         right + right.right(1),
                                         right.right(1) + right.left(1),
                                         "-" + right,
                                         right + "\t"};
            return nearMisses.at(below(int(nearMisses.size())));
        }
        if (kind < 80) {
            const QStringList words{QStringLiteral("двенадцать"), QStringLiteral("не знаю"),
                                    QStringLiteral("abc"), QStringLiteral("??")};
            return words.at(below(int(words.size())));
        }
        if (kind < 98) {
            // Keeps each digit's value and changes only its script: "1" becomes U+FF11 here and
            // U+0661 below. The subtraction relies on the right answers consisting of the digits 0
            // to 9 alone.
            QString fullWidth;
            for (QChar digit : right)
                fullWidth += QChar(0xFF10 + (digit.unicode() - u'0'));
            QString arabic;
            for (QChar digit : right)
                arabic += QChar(0x0660 + (digit.unicode() - u'0'));
            const QStringList odd{
                fullWidth,                                               // full-width digits
                arabic,                                                  // Arabic-Indic digits
                QStringLiteral("\u202E") + right,                        // right-to-left override
                QStringLiteral("\u05E9\u05DC\u05D5\u05DD ") + right,     // Hebrew, then the digits
                right.left(1) + QStringLiteral("\u0301") + right.mid(1), // a combining acute
                right + QStringLiteral("\u0308\u0308\u0308"),            // stacked combining marks
                right + QChar(0xD800),                                   // a lone high surrogate
                QChar(0xDC00) + right,                                   // a lone low surrogate
                right + QChar(u'\0'),                                    // a NUL after the answer
                QString(QChar(u'\0')),                                   // a NUL alone
                QStringLiteral("\U0001F600") + right,                    // an emoji
                right + QStringLiteral("\u200B"),                        // a zero-width space
            };
            return odd.at(below(int(odd.size())));
        }
        // A paste of 100,000 characters: the right answer over and over.
        return right.repeated(100000 / right.size() + 1).left(100000);
    }

    // Plays one step in a question's box. A draw below 35 enters more of the plan; once the plan
    // is used up, those draws fall through to the editing keys, which then take everything below
    // 50. 50 to 57 click in the box, 58 to 62 click behind it, and the rest try to close it.
    void inputStep(QWidget* box) {
        auto* dialog = static_cast<QDialog*>(box);
        auto* field = box->findChild<QLineEdit*>();
        QWindow* window = box->windowHandle();
        // When the steps have run out the draw is replaced by 100, which goes straight to closing,
        // so that the play can end.
        const int kind = m_step >= m_limit ? 100 : below(100);
        if (kind < 35 && m_planTyped < m_plan.size()) {
            const QString rest = m_plan.mid(m_planTyped);
            // Looks at what is still to be entered, not at the whole plan. A surrogate is half of
            // a character beyond U+FFFF and cannot be typed as a key press of its own, so such
            // text is pasted.
            bool printable = true;
            for (QChar character : rest)
                printable = printable && character.isPrint() && !character.isSurrogate();
            if (rest.size() > 12 || !printable || chance(30)) {
                // Pasted whole: odd characters come in this way, as they do from the clipboard.
                note(QStringLiteral("box: pastes %1 characters \"%2\"")
                         .arg(rest.size())
                         .arg(rest.left(12)));
                // Into the field, after what it holds.
                field->setFocus();
                // Moves the cursor to the end and drops any selection. insert() would otherwise
                // replace selected text or land in the middle, and the expected content would no
                // longer be the old text followed by the new.
                field->end(false);
                if (m_fieldExpected)
                    *m_fieldExpected += rest;
                field->insert(rest);
                m_planTyped = m_plan.size();
            } else {
                // One to three characters at a time, never more than are left, so that other steps
                // can come between the parts of one answer.
                const qsizetype count = qMin<qsizetype>(rest.size(), 1 + below(3));
                for (qsizetype i = 0; i < count; ++i) {
                    // Asked before the key is sent, because the focus may be on a button. The
                    // character then does not reach the field and is not expected there, yet it
                    // counts as used from the plan.
                    const bool intoField = box->focusWidget() == field;
                    typeCharacter(window, QStringLiteral("box"), rest.at(i));
                    if (m_fieldExpected && intoField)
                        *m_fieldExpected += rest.at(i);
                }
                m_planTyped += count;
            }
        } else if (kind < 50) {
            // Keys that move about or edit (Tab into the field selects what it holds): the
            // field's content is no longer known.
            m_fieldExpected.reset();
            switch (below(5)) {
            case 0:
                key(window, QStringLiteral("box"), Qt::Key_Tab, QStringLiteral("\t"));
                break;
            case 1:
                key(window, QStringLiteral("box"), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
                break;
            case 2:
                key(window, QStringLiteral("box"), Qt::Key_Backspace, QStringLiteral("\b"));
                break;
            case 3:
                key(window, QStringLiteral("box"), Qt::Key_Left, QString());
                break;
            default:
                key(window, QStringLiteral("box"), Qt::Key_Home, QString());
            }
        } else if (kind < 58) {
            // The point may hit OK, Cancel, the field or nothing at all. A click in the field
            // moves the cursor, so later typing could land anywhere, and the expected content is
            // given up.
            const QPoint at = pointIn(box->rect());
            note(QStringLiteral("box: click at (%1,%2)").arg(at.x()).arg(at.y()));
            m_fieldExpected.reset();
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        } else if (kind < 63) {
            clickBehind();
        } else {
            closeInput(dialog, window);
        }
    }

    // Tries one of six ways to close the box. m_meant has to be set before the click or key,
    // because the box emits finished, and answerGiven reads m_meant, before that call returns.
    void closeInput(QDialog* dialog, QWindow* window) {
        switch (below(6)) {
        case 0:
            note(QStringLiteral("box: OK"));
            m_meant = Meant::Accept;
            clickButton(dialog, QDialogButtonBox::AcceptRole);
            break;
        case 1:
            note(QStringLiteral("box: Cancel"));
            m_meant = Meant::Reject;
            clickButton(dialog, QDialogButtonBox::RejectRole);
            break;
        case 2:
            // Esc cancels a dialog wherever the focus is, so here the outcome is certain, unlike
            // with Enter and Space below.
            m_meant = Meant::Reject;
            key(window, QStringLiteral("box"), Qt::Key_Escape, QStringLiteral("\x1b"));
            break;
        case 3:
            note(QStringLiteral("box: the close box"));
            m_meant = Meant::Reject;
            dialog->close();
            break;
        case 4:
            // Enter presses the button with the focus, or OK from the field.
            m_meant = Meant::Unknown;
            key(window, QStringLiteral("box"), Qt::Key_Return, QStringLiteral("\r"));
            break;
        default:
            // Space presses a button with the focus; in the field it is a space.
            m_meant = Meant::Unknown;
            if (m_fieldExpected && dialog->focusWidget() == dialog->findChild<QLineEdit*>())
                *m_fieldExpected += u' ';
            key(window, QStringLiteral("box"), Qt::Key_Space, QStringLiteral(" "));
        }
    }

    // Three steps in four try to close the box. The others click in it, press Tab, type a letter
    // or click behind it, none of which has to close it; a click that happens to hit OK is fine
    // too, as the model follows the finished signal and not the step.
    void messageStep(QMessageBox* box) {
        QWindow* window = box->windowHandle();
        // As in inputStep, 100 once the steps have run out: on to the closing ways at once.
        const int kind = m_step >= m_limit ? 100 : below(100);
        if (kind < 10) {
            const QPoint at = pointIn(box->rect());
            note(QStringLiteral("message: click at (%1,%2)").arg(at.x()).arg(at.y()));
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        } else if (kind < 15) {
            key(window, QStringLiteral("message"), Qt::Key_Tab, QStringLiteral("\t"));
        } else if (kind < 20) {
            typeCharacter(window, QStringLiteral("message"), QChar(u'ж'));
        } else if (kind < 25) {
            clickBehind();
        } else {
            switch (below(5)) {
            case 0:
                note(QStringLiteral("message: OK"));
                clickButton(box, QDialogButtonBox::AcceptRole);
                break;
            case 1:
                key(window, QStringLiteral("message"), Qt::Key_Return, QStringLiteral("\r"));
                break;
            case 2:
                key(window, QStringLiteral("message"), Qt::Key_Escape, QStringLiteral("\x1b"));
                break;
            case 3:
                key(window, QStringLiteral("message"), Qt::Key_Space, QStringLiteral(" "));
                break;
            default:
                note(QStringLiteral("message: the close box"));
                box->close();
            }
        }
    }

    // A click on the screen behind a box: the box keeps it from the screen.
    void clickBehind() {
        // A handler may have hidden every screen while its box is open; the step then passes
        // without a click.
        Form* screen = m_run->screens().onView();
        if (!screen)
            return;
        const QPoint at = pointIn(screen->rect());
        note(QStringLiteral("behind the box: click on %1 at (%2,%3)")
                 .arg(nameOf(screen))
                 .arg(at.x())
                 .arg(at.y()));
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Finds the button by its role, not its caption, so the language of the buttons does not
    // matter. The click goes to the button's centre through the window, and the search stops right
    // there, because the box may be closing by then.
    void clickButton(QWidget* box, QDialogButtonBox::ButtonRole role) {
        for (auto* buttons : box->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == role) {
                    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                      button->mapTo(box, button->rect().center()));
                    return;
                }
        fail(QStringLiteral("the box \"%1\" has no button of role %2")
                 .arg(box->windowTitle())
                 .arg(int(role)));
    }

    // ---- what the boxes report ----

    void answerGiven(bool accepted, const QString& fieldText) {
        // Called as the input box finishes. OK must accept, while Cancel, Esc and the close box
        // must reject; after Enter, Space or a stray click either outcome is allowed.
        if (m_meant == Meant::Accept)
            expect(accepted, QStringLiteral("OK did not accept the box"));
        if (m_meant == Meant::Reject)
            expect(!accepted, QStringLiteral("a cancelling close accepted the box"));
        // Compared only when the box was accepted and nothing has made the content uncertain. It
        // shows that long pastes and odd characters reach the field unchanged.
        if (accepted && m_fieldExpected)
            expect(fieldText == *m_fieldExpected,
                   QStringLiteral("the field holds \"%1\" (%2 characters), not what was typed")
                       .arg(fieldText.left(40))
                       .arg(fieldText.size()));
        // A cancelled box counts as an empty answer, whatever the field held. No right answer is
        // empty, so cancelling is always wrong, even after the right number was typed.
        const QString answer = accepted ? fieldText : QString();
        // An exact comparison of strings, not of numbers: for "12" neither "012" nor " 12" nor
        // full-width digits count as right.
        m_model.answerRight =
            answer == QString::fromUtf8(rightAnswers[std::size_t(m_model.question)]);
        m_model.awaitingVerdict = true;
        m_box = nullptr;
    }

    void verdictClosed() {
        if (m_model.answerRight)
            ++m_model.rights;
        m_model.awaitingVerdict = false;
        // After the tenth verdict question goes from 9 to 10, one past the end of both tables.
        // That is why inRun is cleared in the same breath: the tables are read only during a run.
        if (++m_model.question == 10) {
            m_model.inRun = false;
            m_model.finishedRights = m_model.rights;
            ++m_runsFinished;
        }
        m_box = nullptr;
    }

    // ---- the checks ----

    void hookForm8() {
        // Asks first, because screen<Form8>() makes the screen if the game has not. The driver
        // would then add a screen of its own to the play it is watching.
        if (!m_run->screens().isMade<Form8>())
            return;
        Form8& form8 = forms::screen<Form8>();
        // Called after each step on a screen and at the start of each run, so it must not connect
        // twice to the same Form8. A new game has a new one, for which m_hooked is empty again.
        if (m_hooked == &form8)
            return;
        m_hooked = &form8;
        auto* ask = qobject_cast<QAbstractButton*>(&form8.control("Command1"));
        // Connected after the screen's own handler: it runs once the handler has run.
        QObject::connect(ask, &QAbstractButton::clicked, &form8, [this, &form8] {
            // Takes the count that the handler has just put on view. Clearing typedInto says that
            // Text1 has been overwritten, so its content can be checked again.
            m_model.shown = form8.rightAnswerCount();
            m_model.typedInto = false;
        });
        // textEdited is emitted for the user's edits and not for setText(), so the game writing
        // the count into the field does not look like typing. Both connections have Form8 as their
        // context and end with it.
        QObject::connect(&form8.textBox("Text1"), &QLineEdit::textEdited, &form8,
                         [this] { m_model.typedInto = true; });
    }

    void expectCount(int expected, const QString& when) {
        if (!m_run->screens().isMade<Form8>()) {
            fail(QStringLiteral("a question without Form8"));
            return;
        }
        const int count = forms::screen<Form8>().rightAnswerCount();
        expect(
            count == expected,
            QStringLiteral("RightAnswerCount is %1 %2, not %3").arg(count).arg(when).arg(expected));
    }

    // What holds at every step, in a handler or not.
    void checkAlways() {
        {
            // Held only while the list is read and cleared. It is released before fail(), since a
            // message logged while this thread still held the lock would make noteMessage wait for
            // it for ever.
            QMutexLocker locker(&warningsLock);
            if (!warnings.isEmpty()) {
                const QString first = warnings.first();
                warnings.clear();
                locker.unlock();
                fail(QStringLiteral("Qt warned: %1").arg(first));
                return;
            }
        }
        // As many classes as screens means that no class was made twice. The loop below covers the
        // other side: a Form created directly, past the game's own list.
        const std::vector<Form*>& made = m_run->screens().made();
        std::set<std::type_index> classes;
        for (Form* form : made)
            classes.insert(typeid(*form));
        expect(
            classes.size() == made.size() && made.size() <= 9,
            QStringLiteral("%1 screens made of %2 classes").arg(made.size()).arg(classes.size()));
        // Every screen that exists is one the game made through screen<F>().
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Form*>(top))
                expect(std::find(made.begin(), made.end(), form) != made.end(),
                       QStringLiteral("a second %1").arg(nameOf(form)));
        if (m_run->screens().isMade<Form8>()) {
            const int count = forms::screen<Form8>().rightAnswerCount();
            expect(count >= 0 && count <= 10, QStringLiteral("RightAnswerCount is %1").arg(count));
        }
    }

    // What holds whenever control is back in the event loop, outside every handler.
    void checkOutsideHandlers() {
        // Called from play() after the events have settled, when no handler can be waiting on a
        // box. Several checks may fail in one pass; fail() keeps the first.
        checkAlways();
        if (QWidget* box = QApplication::activeModalWidget())
            fail(QStringLiteral("a box \"%1\" is open outside a handler").arg(box->windowTitle()));
        const QList<QWidget*> onView = m_run->onView();
        expect(onView.size() <= 1, QStringLiteral("%1 screens on view").arg(onView.size()));
        // Looks at all top-level windows rather than the game's list, so that a forgotten box or a
        // control shown without a parent is found as well.
        for (QWidget* top : QApplication::topLevelWidgets())
            expect(!top->isVisible() || onView.contains(top),
                   QStringLiteral("a window on view that is not a screen: %1 \"%2\"")
                       .arg(top->metaObject()->className(), top->windowTitle()));
        for (QWidget* each : onView)
            m_screensSeen << nameOf(static_cast<Form*>(each));
        // Ties the two together in both directions: with no screen left the game must have ended
        // with status 0, and with a screen on view it must not have ended.
        if (onView.isEmpty())
            expect(m_run->endStatus() == 0,
                   QStringLiteral("nothing on view, but the game goes on"));
        else
            expect(!m_run->endStatus(), QStringLiteral("the game ended with %1 on view")
                                            .arg(nameOf(static_cast<Form*>(onView.first()))));
        if (!m_run->screens().isMade<Form8>())
            return;
        // Form8 may have been made by the handler that has just run. Hooking it now comes before
        // the next step, and so before its button can be pressed.
        hookForm8();
        Form8& form8 = forms::screen<Form8>();
        // All ten questions and verdicts are asked within one handler. Back in the event loop, the
        // run must therefore be over.
        expect(
            !m_model.inRun,
            QStringLiteral("question %1 is still due outside the test").arg(m_model.question + 1));
        if (m_model.finishedRights)
            expectCount(*m_model.finishedRights, QStringLiteral("after the test"));
        const QString label = form8.label("Label2").text();
        const QString text = form8.textBox("Text1").text();
        // Until the button is pressed both controls keep their design texts. Afterwards, with 7
        // shown, Text1 must read "7" until the child edits it or presses the button again, even if
        // another run has ended with a different count meanwhile.
        if (!m_model.shown) {
            expect(label == designLabel,
                   QStringLiteral("Label2 shows \"%1\" before \"узнать оценку\"").arg(label));
            expect(m_model.typedInto || text == designCount,
                   QStringLiteral("Text1 shows \"%1\" before \"узнать оценку\"").arg(text));
        } else {
            expect(label == askedLabel,
                   QStringLiteral("Label2 shows \"%1\" after \"узнать оценку\"").arg(label));
            expect(m_model.typedInto || text == QString::number(*m_model.shown),
                   QStringLiteral("Text1 shows \"%1\", the last \"узнать оценку\" showed %2")
                       .arg(text.left(40))
                       .arg(*m_model.shown));
        }
    }

    // ---- the record ----

    void note(const QString& what) {
        if (m_traceAll)
            std::printf("step %lld: %s\n", static_cast<long long>(m_step), qPrintable(what));
        // Keeps the last 40 notes, dropping the oldest. Several can bear the same step number,
        // when one step types several characters.
        m_trail.push_back(QStringLiteral("step %1: %2").arg(m_step).arg(what));
        if (m_trail.size() > 40)
            m_trail.pop_front();
    }

    // The description is built by the caller whether or not the check holds, so it must not rely
    // on anything that is missing in the good case.
    void expect(bool holds, const QString& what) {
        if (!holds)
            fail(what);
    }

    // The first failure wins, since later ones are often its consequences. Setting m_failure is
    // also the signal to stop: play() leaves its loop and boxTick rejects whatever boxes are open.
    void fail(const QString& what) {
        if (!m_failure.isEmpty())
            return;
        QStringList report;
        // Games are counted from 1 here: with none ended yet, this is game 1.
        report << QStringLiteral("%1 (seed %2, step %3 of %4, game %5)")
                      .arg(what)
                      .arg(m_seed)
                      .arg(m_step)
                      .arg(m_limit)
                      .arg(m_gamesEnded + 1);
        report << QStringLiteral("replay: ZABAVA_SEED=%1 ZABAVA_STEPS=%2").arg(m_seed).arg(m_step);
        report << QStringLiteral("the last steps:");
        for (const QString& line : m_trail)
            report << QStringLiteral("  ") + line;
        m_failure = report.join(u'\n');
    }

    // Being set is enough; the value does not matter.
    const bool m_traceAll = qEnvironmentVariableIsSet("ZABAVA_TRACE");
    const quint64 m_seed;
    const qint64 m_limit;
    // The one source of chance for the whole play. What a seed plays depends on the order and
    // number of draws, so adding, removing or moving a call of below() or chance() changes the
    // play of every seed. The distributions' results are also left to the standard library, so a
    // seed need not play alike with another one.
    std::mt19937_64 m_random;
    qint64 m_step = 0;
    QString m_failure;
    std::deque<QString> m_trail;

    std::unique_ptr<testing::GameRun> m_run;
    TestModel m_model;
    // Used for comparison only; it empties itself when the Form8 of an ended game is destroyed.
    QPointer<Form8> m_hooked;

    QTimer m_boxTimer;
    QPointer<QWidget> m_box;
    QPointer<QWidget> m_boxWaiting;
    QElapsedTimer m_boxWait;
    int m_notActivated = 0;
    int m_boxTicks = 0;
    QString m_plan;
    // How many characters of m_plan have been used, including those typed while the focus was
    // elsewhere.
    qsizetype m_planTyped = 0;
    // What the field must hold, or no value once an editing key or a click has made that
    // uncertain. It stays without one until the next input box opens.
    std::optional<QString> m_fieldExpected;
    Meant m_meant = Meant::Unknown;

    int m_gamesEnded = 0;
    int m_runsFinished = 0;
    int m_boxesSeen = 0;
    QSet<QString> m_screensSeen;
};

// Unset, or not a number, gives seed 1, so an ordinary run plays the same game each time. "random"
// draws a seed from the system, and the summary and any failure print the number drawn.
quint64 seedFromEnvironment() {
    const QByteArray given = qgetenv("ZABAVA_SEED");
    if (given == "random")
        return QRandomGenerator::system()->generate64();
    bool ok = false;
    const quint64 seed = given.toULongLong(&ok);
    return ok ? seed : 1;
}

} // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testing::prepareApplication();
        // Installed before the play begins, so that warnings from the making of the first screen
        // count too.
        previousHandler = qInstallMessageHandler(noteMessage);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void randomPlay() {
        const quint64 seed = seedFromEnvironment();
        bool ok = false;
        qint64 steps = qEnvironmentVariable("ZABAVA_STEPS").toLongLong(&ok);
        // A missing, unreadable, zero or negative count falls back to 2000, which stays below the
        // 5000 at which the test demands to have been everywhere.
        if (!ok || steps <= 0)
            steps = 2000;
        Driver driver(seed, steps);
        const QString failure = driver.play();
        QStringList screens = driver.screensSeen().values();
        // QSet has no fixed order; sorting makes the summaries of two runs comparable.
        screens.sort();
        // Printed before the verdict, so that the seed and the figures are there after a failure
        // as well.
        std::printf("random play: seed %llu, %lld steps, %d games ended, %d test runs finished, "
                    "%d boxes, %d windows never got the keyboard; screens on view: %s\n",
                    static_cast<unsigned long long>(seed), static_cast<long long>(driver.steps()),
                    driver.gamesEnded(), driver.runsFinished(), driver.boxesSeen(),
                    driver.notActivated(), qPrintable(screens.join(' ')));
        std::fflush(stdout);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // A long play that never got far proves little: it must have been everywhere.
        if (steps >= 5000) {
            // Nine is the number of classes that nameOf knows. A screen of an unknown class would
            // add a name of its own to the set and upset the count.
            QCOMPARE(driver.screensSeen().size(), 9);
            QVERIFY(driver.runsFinished() > 0);
            QVERIFY(driver.gamesEnded() > 0);
        }
    }
};

QTEST_MAIN(RandomPlayTest)
#include "tst_random_play.moc"
