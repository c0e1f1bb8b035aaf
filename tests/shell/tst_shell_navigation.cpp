// The way in: start-up, the title screen, the introduction and the chooser, by mouse and keys.
#include "gametest.h"

#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/form3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace forms;

class NavigationTest : public testing::GameTest {
    Q_OBJECT

    // Shows the title screen the way start-up does and waits until it is active.
    Form1& start() {
        Form1& title = screen<Form1>();
        title.setVisible(true);
        [&] { QVERIFY(QTest::qWaitForWindowActive(&title)); }();
        return title;
    }

    // Presses the focused control of the active screen the way the data row says.
    static void press(QWidget& button, const QString& how) {
        if (how == "click")
            QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        else if (how == "enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (how == "keypad enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == "space")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }

private slots:

    void startsWithTheTitleScreenAlone() {
        Form1& title = start();
        QCOMPARE(run().screens().made().size(), 1u);
        QVERIFY(!run().screens().isMade<Form2>());
        QVERIFY(!run().screens().isMade<Form3>());
        QCOMPARE(run().onView(), QList<QWidget*>{&title});
        QCOMPARE(title.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Забава"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
        QCOMPARE(title.geometry(), QRect(75, 31, 791, 440));
        QCOMPARE(QApplication::focusWidget(), &title.control("Command1"));
    }

    void wayThrough_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("keypad Enter") << "keypad enter";
        QTest::newRow("Space") << "space";
    }

    // Each button shows the next screen first, then hides its own: at the moment the old
    // screen goes, the new one is already on view; afterwards it is active and focused.
    void wayThrough() {
        QFETCH(QString, how);
        Form1& title = start();
        QVERIFY(!run().screens().isMade<Form2>());

        bool nextOnViewWhenHidden = false;
        // Each watcher goes with this function, so nothing of it outlives the test.
        std::vector<std::unique_ptr<QObject>> watchers;
        auto watchHide = [&](QWidget& old, auto nextOnView) {
            watchers.push_back(
                testing::whenHidden(old, [&, nextOnView] { nextOnViewWhenHidden = nextOnView(); }));
        };

        watchHide(title, [this] {
            return run().screens().isMade<Form2>() && screen<Form2>().isVisible();
        });
        press(title.control("Command1"), how);
        QVERIFY(nextOnViewWhenHidden);
        Form2& introduction = screen<Form2>();
        QVERIFY(QTest::qWaitForWindowActive(&introduction));
        QCOMPARE(run().onView(), QList<QWidget*>{&introduction});
        QCOMPARE(QApplication::focusWidget(), &introduction.control("Command1"));
        QVERIFY(!run().screens().isMade<Form3>());

        nextOnViewWhenHidden = false;
        watchHide(introduction, [this] {
            return run().screens().isMade<Form3>() && screen<Form3>().isVisible();
        });
        press(introduction.control("Command1"), how);
        QVERIFY(nextOnViewWhenHidden);
        Form3& chooser = screen<Form3>();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        QCOMPARE(run().onView(), QList<QWidget*>{&chooser});
        QCOMPARE(chooser.geometry(), QRect(208, 131, 911, 408));
        QCOMPARE(QApplication::focusWidget(), &chooser.control("Command1"));
        QCOMPARE(run().screens().made().size(), 3u);
        QVERIFY(!run().endStatus());
    }

    void onlyTheButtonsAnswer_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QStringList>("silent");
        QTest::newRow("title") << "Form1" << QStringList{"Label1", "Image1"};
        QTest::newRow("introduction")
            << "Form2" << QStringList{"Label1", "Label2", "Label3", "Image1"};
        QTest::newRow("chooser") << "Form3" << QStringList{"Label1", "Label2", "Image1"};
    }

    // Clicks on labels, pictures and the bare window, Esc and other keys change nothing.
    void onlyTheButtonsAnswer() {
        QFETCH(QString, screenName);
        QFETCH(QStringList, silent);
        Form& form = testing::screenNamed(screenName);
        form.setVisible(true);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const auto madeBefore = run().screens().made().size();
        QWidget* focused = QApplication::focusWidget();
        for (const QString& name : silent) {
            QWidget& control = form.control(name.toStdString());
            QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
            QTest::mouseDClick(&control, Qt::LeftButton, {}, control.rect().center());
        }
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(form.width() - 1, form.height() - 1));
        QTest::keyClick(focused, Qt::Key_Escape);
        QTest::keyClick(focused, Qt::Key_A);
        QApplication::processEvents();
        QCOMPARE(run().screens().made().size(), madeBefore);
        QCOMPARE(run().onView(), QList<QWidget*>{&form});
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(!run().endStatus());
    }

    // On the title screen and the introduction the button is the only stop; on the chooser Tab
    // goes left, right, left.
    void tabOrder() {
        Form1& title = start();
        QTest::keyClick(&title, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &title.control("Command1"));

        Form3& chooser = screen<Form3>();
        chooser.setVisible(true);
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        QCOMPARE(QApplication::focusWidget(), &chooser.control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &chooser.control("Command2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &chooser.control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &chooser.control("Command2"));
    }

    // No screen on view: the game ends with status 0, whether a screen was hidden or closed.
    void endsWhenNothingIsOnView() {
        Form1& title = start();
        QApplication::processEvents();
        QVERIFY(!run().endStatus());
        title.close();
        QTRY_COMPARE(run().endStatus(), std::optional<int>(0));
    }

    // A screen that is minimised is still there for the child: the game goes on.
    void minimisedIsStillOnView() {
        Form1& title = start();
        title.showMinimized();
        QApplication::processEvents();
        QTest::qWait(20);
        QVERIFY(!run().endStatus());
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_shell_navigation.moc"
