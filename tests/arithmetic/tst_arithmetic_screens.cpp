// The arithmetic test played for real: the chooser's right button, the real input and message
// boxes, the count display, the buttons of the test screen and the farewell, by mouse and keys.
#include "gametest.h"
#include "modal.h"

#include "arithmetic/form8.h"
#include "arithmetic/form9.h"
#include "shell/form3.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace forms;
using testing::BoxSeen;
using testing::ModalScript;

namespace {

const QStringList rightAnswers{"12", "4", "41", "5", "30", "24", "28", "10", "28", "66"};
const QString designLabel = QStringLiteral("Количество правильных ответов");
const QString shownLabel = QStringLiteral("Количество правильных ответов:");
const QString designText = QStringLiteral("оценка");
const QString right = QStringLiteral("правильно");
const QString wrong = QStringLiteral("неправильно");

// Types each answer into its input box (an empty one just presses Enter) and closes each
// verdict with OK.
void answerAll(ModalScript& script, const QStringList& answers) {
    for (int i = 0; i < 10; ++i)
        script.then(ModalScript::type(answers.value(i))).then(ModalScript::ok());
}

void click(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

} // namespace

class ScreensTest : public testing::GameTest {
    Q_OBJECT

    Form8& test() { return screen<Form8>(); }
    QLabel& countLabel() { return test().label("Label2"); }
    QLineEdit& countBox() { return test().textBox("Text1"); }

    // The chooser on view, as the child reaches it.
    Form3& chooser() {
        Form3& form = screen<Form3>();
        form.Show();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&form)); }();
        return form;
    }

    // The test screen on view by itself, without a run of the questions.
    Form8& testOnView() {
        Form8& form = test();
        form.Show();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&form)); }();
        return form;
    }

    // Plays one run from the chooser's right button with these answers.
    void playFromChooser(const QStringList& answers) {
        ModalScript script;
        answerAll(script, answers);
        click(chooser().control("Command2"));
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(script.seen().size(), 20);
    }

    void askForTheCount() { click(test().control("Command1")); }

private slots:

    // The test screen is on view and the chooser gone before the first question opens; once
    // the run is over the test screen is still on view, alone, with Text1 focused.
    void chooserStartsTheTest() {
        Form3& from = chooser();
        QVERIFY(!run().screens().isMade<Form8>());
        bool testOnViewAtFirstBox = false;
        bool chooserOnViewAtFirstBox = true;
        QWidget* boxParent = nullptr;
        ModalScript script;
        script.then(ModalScript::checkThen(
            [&](QWidget* box) {
                testOnViewAtFirstBox = run().screens().isMade<Form8>() && test().isVisible();
                chooserOnViewAtFirstBox = from.isVisible();
                boxParent = box->parentWidget();
            },
            ModalScript::type("12")));
        script.then(ModalScript::ok());
        for (int i = 1; i < 10; ++i)
            script.then(ModalScript::clickCancel()).then(ModalScript::ok());
        click(from.control("Command2"));

        QVERIFY(testOnViewAtFirstBox);
        QVERIFY(!chooserOnViewAtFirstBox);
        QCOMPARE(boxParent, &test());
        QVERIFY(script.finished());
        QCOMPARE(script.seen().size(), 20);
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(run().onView(), QList<QWidget*>{&test()});
        // Test moves no focus: Text1 is still the screen's focused control.
        QCOMPARE(test().focusWidget(), &countBox());
        QVERIFY(!run().endStatus());
    }

    // Each input box: its title, the prompt as written, an empty field, OK and Cancel in
    // Russian. Each verdict: the exclamation icon, the question's ordinal as its title, OK.
    void whatTheBoxesShow() {
        const char* prompts[] = {"(8+6)-2", "4*6-20",  "86+23-68", "25\\5",   "5\\1+5*5",
                                 "2*2*2*3", "19-3+12", "17+13-20", "5+5*5-2", "4*4*4+2"};
        const char* ordinals[] = {"первый", "второй",  "третий",  "четвертый", "пятый",
                                  "шестой", "седьмой", "восьмой", "девятый",   "десятый"};
        ModalScript script;
        answerAll(script, rightAnswers);
        click(chooser().control("Command2"));
        QCOMPARE(script.seen().size(), 20);
        for (int i = 0; i < 10; ++i) {
            const BoxSeen& input = script.seen()[2 * i];
            QVERIFY(input.isInput);
            QCOMPARE(input.title, QStringLiteral("вопрос %1").arg(i + 1));
            QCOMPARE(input.text, QString::fromUtf8(prompts[i]));
            QCOMPARE(input.textFormat, Qt::PlainText);
            QCOMPARE(input.field, QString());
            QCOMPARE(input.buttons, (QStringList{"OK", "Отмена"}));

            const BoxSeen& verdict = script.seen()[2 * i + 1];
            QVERIFY(!verdict.isInput);
            QCOMPARE(verdict.icon, QMessageBox::Warning);
            QCOMPARE(verdict.title, QString::fromUtf8(ordinals[i]) + " вопрос");
            QCOMPARE(verdict.text, right);
            QCOMPARE(verdict.buttons, QStringList{"OK"});
        }
    }

    void waysOfAnswering_data() {
        const auto typeThen = [](ModalScript::Step close) -> ModalScript::Step {
            return [close](QWidget* box) {
                QTest::keyClicks(box->findChild<QLineEdit*>(), "12");
                close(box);
            };
        };
        QTest::addColumn<ModalScript::Step>("answer");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("typed, Enter") << ModalScript::type("12") << right;
        QTest::newRow("pasted, Enter") << ModalScript::paste("12") << right;
        QTest::newRow("typed, OK clicked") << typeThen(ModalScript::clickOk()) << right;
        QTest::newRow("empty, OK clicked") << ModalScript::clickOk() << wrong;
        QTest::newRow("Cancel") << ModalScript::clickCancel() << wrong;
        QTest::newRow("Esc") << ModalScript::escape() << wrong;
        QTest::newRow("close box") << ModalScript::closeWindow() << wrong;
        QTest::newRow("typed, then Cancel") << typeThen(ModalScript::clickCancel()) << wrong;
        QTest::newRow("typed, then Esc") << typeThen(ModalScript::escape()) << wrong;
        QTest::newRow("typed, then close box") << typeThen(ModalScript::closeWindow()) << wrong;
        QTest::newRow("blank typed first") << ModalScript::type(" 12") << wrong;
        QTest::newRow("pasted with a blank after") << ModalScript::paste("12 ") << wrong;
    }

    // However the first box is left, a cancelled box is a wrong answer; the test goes on to
    // the second question all the same.
    void waysOfAnswering() {
        QFETCH(ModalScript::Step, answer);
        QFETCH(QString, verdict);
        ModalScript script;
        script.then(answer).then(ModalScript::ok());
        for (int i = 1; i < 10; ++i)
            script.then(ModalScript::type(rightAnswers[i])).then(ModalScript::ok());
        click(chooser().control("Command2"));
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(script.seen().size(), 20);
        QCOMPARE(script.seen()[1].text, verdict);
        QCOMPARE(script.seen()[1].title, QStringLiteral("первый вопрос"));
        QCOMPARE(script.seen()[2].title, QStringLiteral("вопрос 2"));
        for (int i = 1; i < 10; ++i)
            QCOMPARE(script.seen()[2 * i + 1].text, right);
        askForTheCount();
        QCOMPARE(countBox().text(), verdict == right ? QStringLiteral("10") : QStringLiteral("9"));
    }

    void waysOfClosingTheVerdict_data() {
        QTest::addColumn<ModalScript::Step>("close");
        QTest::newRow("OK") << ModalScript::ok();
        QTest::newRow("Enter") << ModalScript::enter();
        QTest::newRow("Esc") << ModalScript::escape();
        QTest::newRow("close box") << ModalScript::closeWindow();
    }

    // The verdict box closed in any way: the next question follows and the answer counts.
    void waysOfClosingTheVerdict() {
        QFETCH(ModalScript::Step, close);
        ModalScript script;
        for (const QString& answer : rightAnswers)
            script.then(ModalScript::type(answer)).then(close);
        click(chooser().control("Command2"));
        QCOMPARE(script.seen().size(), 20);
        QCOMPARE(script.unexpected(), 0);
        askForTheCount();
        QCOMPARE(countBox().text(), QStringLiteral("10"));
    }

    void showingTheCount_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none right") << QStringList{} << "0";
        QTest::newRow("all right") << rightAnswers << "10";
        QTest::newRow("three right") << QStringList{"12", "4", "41"} << "3";
        QTest::newRow("nine right") << (QStringList{"0"} << rightAnswers.mid(1)) << "9";
    }

    // Until "узнать оценку" the display keeps its design state; then the label gains one colon
    // and the box shows the count in digits alone. A second click changes nothing more.
    void showingTheCount() {
        QFETCH(QStringList, answers);
        QFETCH(QString, shown);
        playFromChooser(answers);
        QCOMPARE(countLabel().text(), designLabel);
        QCOMPARE(countBox().text(), designText);

        askForTheCount();
        QCOMPARE(countLabel().text(), shownLabel);
        QCOMPARE(countBox().text(), shown);

        askForTheCount();
        QCOMPARE(countLabel().text(), shownLabel);
        QCOMPARE(countBox().text(), shown);
        QCOMPARE(run().onView(), QList<QWidget*>{&test()});
    }

    // "Попробовать еще?" asks all ten again, on this screen; the box keeps the old count until
    // "узнать оценку" is clicked again.
    void tryingAgainKeepsTheOldCountOnView() {
        playFromChooser(rightAnswers);
        askForTheCount();
        QCOMPARE(countBox().text(), QStringLiteral("10"));

        QString shownDuringRetry;
        bool testOnViewDuringRetry = false;
        ModalScript script;
        script.then(ModalScript::checkThen(
            [&](QWidget*) {
                shownDuringRetry = countBox().text();
                testOnViewDuringRetry = run().onView() == QList<QWidget*>{&test()};
            },
            ModalScript::type("12")));
        script.then(ModalScript::ok());
        for (int i = 1; i < 10; ++i)
            script.then(ModalScript::clickCancel()).then(ModalScript::ok());
        click(test().control("Command4"));
        QVERIFY(script.finished());
        QCOMPARE(script.seen().size(), 20);
        QCOMPARE(script.seen()[0].title, QStringLiteral("вопрос 1"));
        QCOMPARE(shownDuringRetry, QStringLiteral("10"));
        QVERIFY(testOnViewDuringRetry);

        QCOMPARE(countLabel().text(), shownLabel);
        QCOMPARE(countBox().text(), QStringLiteral("10"));
        QCOMPARE(run().onView(), QList<QWidget*>{&test()});
        askForTheCount();
        QCOMPARE(countBox().text(), QStringLiteral("1"));
    }

    // The box takes any text; nothing else notices, and the count shown next is the real one.
    void typingIntoTheBoxChangesNothingElse() {
        playFromChooser({"12", "4", "41"});
        countBox().setFocus();
        countBox().selectAll();
        QTest::keyClicks(&countBox(), "99");
        QCOMPARE(countBox().text(), QStringLiteral("99"));
        QCOMPARE(countLabel().text(), designLabel);

        askForTheCount();
        QCOMPARE(countBox().text(), QStringLiteral("3"));
        countBox().setFocus();
        QTest::keyClick(&countBox(), Qt::Key_End);
        QTest::keyClicks(&countBox(), " / 10");
        QCOMPARE(countBox().text(), QStringLiteral("3 / 10"));
        QCOMPARE(countLabel().text(), shownLabel);
        QCOMPARE(run().onView(), QList<QWidget*>{&test()});
        QCOMPARE(run().screens().made().size(), 2u);
        askForTheCount();
        QCOMPARE(countBox().text(), QStringLiteral("3"));
    }

    // "Назад" brings the chooser back; a new start from it keeps what the display showed.
    void backToTheChooserAndStartAgain() {
        playFromChooser(rightAnswers);
        askForTheCount();
        click(test().control("Command3"));
        QCOMPARE(run().onView(), QList<QWidget*>{&screen<Form3>()});
        QVERIFY(!test().isVisible());
        QCOMPARE(countLabel().text(), shownLabel);
        QCOMPARE(countBox().text(), QStringLiteral("10"));
        QApplication::processEvents();
        QVERIFY(!run().endStatus());

        playFromChooser({});
        QCOMPARE(run().onView(), QList<QWidget*>{&test()});
        QCOMPARE(countLabel().text(), shownLabel);
        QCOMPARE(countBox().text(), QStringLiteral("10"));
        askForTheCount();
        QCOMPARE(countBox().text(), QStringLiteral("0"));
    }

    // "Дальше" puts the farewell in the test's place; "Выход." there ends the game with 0.
    void onToTheFarewellAndOut() {
        playFromChooser(rightAnswers);
        QVERIFY(!run().screens().isMade<Form9>());
        click(test().control("Command2"));
        Form9& farewell = screen<Form9>();
        QCOMPARE(run().onView(), QList<QWidget*>{&farewell});
        QVERIFY(QTest::qWaitForWindowActive(&farewell));
        QCOMPARE(QApplication::focusWidget(), &farewell.control("Command1"));
        QApplication::processEvents();
        QVERIFY(!run().endStatus());

        click(farewell.control("Command1"));
        QVERIFY(run().onView().isEmpty());
        QTRY_COMPARE(run().endStatus(), std::optional<int>(0));
    }

    // Tab runs Text1, узнать оценку, Дальше, Назад, Попробовать еще? and round again;
    // Shift+Tab goes back the same way.
    void focusOrder() {
        Form8& form = testOnView();
        const QList<QWidget*> order{&form.control("Text1"), &form.control("Command1"),
                                    &form.control("Command2"), &form.control("Command3"),
                                    &form.control("Command4")};
        QCOMPARE(QApplication::focusWidget(), order[0]);
        for (int step = 1; step <= 10; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[step % 5]);
        }
        for (int step = 1; step <= 5; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), order[(10 - step) % 5]);
        }
    }

    void keysPressTheFocusedButton_data() {
        QTest::addColumn<int>("tabs"); // from Text1 to the button
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        const std::pair<const char*, int> keys[] = {
            {"Enter", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
        for (const auto& [keyName, key] : keys) {
            QTest::addRow("узнать оценку, %s", keyName) << 1 << key << "count shown";
            QTest::addRow("Дальше, %s", keyName) << 2 << key << "farewell";
            QTest::addRow("Назад, %s", keyName) << 3 << key << "chooser";
            QTest::addRow("Попробовать еще?, %s", keyName) << 4 << key << "questions";
        }
    }

    void keysPressTheFocusedButton() {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QString, expected);
        Form8& form = testOnView();
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &form.control("Command" + std::to_string(tabs)));
        ModalScript script;
        if (expected == "questions")
            answerAll(script, {});
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QApplication::processEvents();

        if (expected == "count shown") {
            QCOMPARE(countLabel().text(), shownLabel);
            QCOMPARE(countBox().text(), QStringLiteral("0"));
            QCOMPARE(run().onView(), QList<QWidget*>{&form});
        } else if (expected == "farewell") {
            QCOMPARE(run().onView(), QList<QWidget*>{&screen<Form9>()});
        } else if (expected == "chooser") {
            QCOMPARE(run().onView(), QList<QWidget*>{&screen<Form3>()});
        } else {
            QCOMPARE(script.seen().size(), 20);
            QCOMPARE(script.seen()[0].title, QStringLiteral("вопрос 1"));
            QCOMPARE(script.seen()[19].text, wrong);
            QCOMPARE(run().onView(), QList<QWidget*>{&form});
            QCOMPARE(countLabel().text(), designLabel);
        }
        // One press, one run of the handler: no further box opened.
        QTest::qWait(20);
        QCOMPARE(script.seen().size(), expected == "questions" ? 20 : 0);
        QCOMPARE(script.unexpected(), 0);
        QVERIFY(!run().endStatus());
    }

    // Esc, and Enter in the text box, press nothing on any focus stop.
    void escapeDoesNothing() {
        Form8& form = testOnView();
        ModalScript script;
        for (int stop = 0; stop < 5; ++stop) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused, Qt::Key_Escape);
            if (focused == &countBox())
                QTest::keyClick(focused, Qt::Key_Return);
            QApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), focused);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QTest::qWait(20);
        QCOMPARE(script.seen().size(), 0);
        QCOMPARE(run().onView(), QList<QWidget*>{&form});
        QCOMPARE(run().screens().made().size(), 1u);
        QCOMPARE(countLabel().text(), designLabel);
        QCOMPARE(countBox().text(), designText);
        QVERIFY(!run().endStatus());
    }
};

QTEST_MAIN(ScreensTest)
#include "tst_arithmetic_screens.moc"
