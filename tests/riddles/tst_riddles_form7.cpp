// The riddles-solved screen: Нелли's thanks, and the two buttons back to the riddles and out of
// the game, by mouse and keys.
#include "gametest.h"

#include "modal.h"
#include "riddles/form4.h"
#include "riddles/form5.h"
#include "riddles/form6.h"
#include "riddles/form7.h"
#include "shell/form3.h"

#include "shell/controls.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace forms;

class Form7Test : public testing::GameTest {
    Q_OBJECT

    Form7& showForm7() {
        Form7& form = screen<Form7>();
        form.Show();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&form)); }();
        return form;
    }

    // A key as the keyboard gives it: to the window, which hands it to the focused control.
    static void press(Form& form, const QString& key) {
        if (key == "Enter")
            QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        else if (key == "keypad-Enter")
            QTest::keyClick(form.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        else if (key == "Space")
            QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        else if (key == "Tab")
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        else if (key == "Backtab")
            QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        else if (key == "Esc")
            QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        else
            QFAIL(qPrintable("no key " + key));
    }

private slots:

    // The thanks keep both blanks after the first sentence, stand in white on the picture and
    // fit in their box in their font.
    void thanks() {
        Form7& form = showForm7();
        QLabel& label = form.label("Label1");
        QCOMPARE(label.text(),
                 QStringLiteral("Нелли благодарна за помощь!  Отгадай еще несколько загадок."));
        QVERIFY(label.text().contains(QStringLiteral("помощь!  Отгадай")));
        QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(label.font().pixelSize(), 26);
        QVERIFY(label.font().bold());
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!label.autoFillBackground());
        QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(label.wordWrap());

        const QRect wrapped =
            QFontMetrics(label.font())
                .boundingRect(QRect(0, 0, label.width(), 10000), Qt::TextWordWrap, label.text());
        QVERIFY2(wrapped.height() <= label.height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(wrapped.height()).arg(label.height())));
        QVERIFY(wrapped.width() <= label.width());
        QVERIFY(label.heightForWidth(label.width()) <= label.height());
    }

    void buttons_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Command1") << "Command1"
                                  << "К загадкам!";
        QTest::newRow("Command2") << "Command2"
                                  << "Выход.";
    }

    // Each button's caption, in the design font, fits on the button's face.
    void buttons() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        Form7& form = showForm7();
        auto* button = qobject_cast<PictureButton*>(&form.control(control.toStdString()));
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(button->font().pixelSize(), 26);
        QVERIFY(button->font().bold());
        const QFontMetrics metrics(button->font());
        QVERIFY(metrics.horizontalAdvance(caption) <= button->faceRect().width());
        QVERIFY(metrics.height() <= button->faceRect().height());
    }

    void keys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("outcome"); // "chooser", "end" or "stay"
        QTest::newRow("Enter") << QStringList{"Enter"} << "chooser";
        QTest::newRow("keypad Enter") << QStringList{"keypad-Enter"} << "chooser";
        QTest::newRow("Space") << QStringList{"Space"} << "chooser";
        QTest::newRow("Tab Enter") << QStringList{"Tab", "Enter"} << "end";
        QTest::newRow("Tab Space") << QStringList{"Tab", "Space"} << "end";
        QTest::newRow("Tab Tab Enter") << QStringList{"Tab", "Tab", "Enter"} << "chooser";
        QTest::newRow("Backtab Space") << QStringList{"Backtab", "Space"} << "end";
        QTest::newRow("Esc") << QStringList{"Esc"} << "stay";
        QTest::newRow("Esc Esc Enter") << QStringList{"Esc", "Esc", "Enter"} << "chooser";
        QTest::newRow("Tab Esc") << QStringList{"Tab", "Esc"} << "stay";
    }

    // "К загадкам!" has the focus first; Enter and Space press the focused button, whichever
    // it is; Esc does nothing.
    void keys() {
        QFETCH(QStringList, keys);
        QFETCH(QString, outcome);
        Form7& form = showForm7();
        QCOMPARE(QApplication::focusWidget(), &form.control("Command1"));
        testing::ModalScript boxes;
        for (const QString& key : keys) {
            QVERIFY(form.isVisible());
            press(form, key);
        }
        QApplication::processEvents();
        QCOMPARE(boxes.seen().size(), 0);
        if (outcome == "chooser") {
            QCOMPARE(run().onView(), QList<QWidget*>{&screen<Form3>()});
            QVERIFY(!form.isVisible());
            QVERIFY(!run().endStatus());
        } else if (outcome == "end") {
            QCOMPARE(run().onView(), QList<QWidget*>{});
            QVERIFY(!run().screens().isMade<Form3>());
            QTRY_COMPARE(run().endStatus(), std::optional<int>(0));
        } else {
            QCOMPARE(run().onView(), QList<QWidget*>{&form});
            QVERIFY(!run().screens().isMade<Form3>());
            QTest::qWait(20);
            QVERIFY(!run().endStatus());
        }
    }

    // Tab and Shift+Tab go between the two buttons and nowhere else.
    void tabOrder() {
        Form7& form = showForm7();
        QStringList stops;
        for (const char* key : {"Tab", "Tab", "Tab", "Backtab", "Backtab", "Backtab"}) {
            press(form, QString::fromLatin1(key));
            stops << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                  : QString());
        }
        QCOMPARE(stops, (QStringList{"Command2", "Command1", "Command2", "Command1", "Command2",
                                     "Command1"}));
    }

    // "Выход." with the mouse: Form7 goes, nothing else comes, and the game ends with 0.
    void exitByMouse() {
        Form7& form = showForm7();
        testing::clickOn(form.control("Command2"));
        QCOMPARE(run().onView(), QList<QWidget*>{});
        QCOMPARE(run().screens().made().size(), 1u);
        QTRY_COMPARE(run().endStatus(), std::optional<int>(0));
    }

    // The whole game as a program: from the title screen through the riddles, one wrong guess
    // on the way, out by "Выход."; the process ends by itself with status 0.
    void exitEndsTheProgram() {
        const testing::ChildRun run = testing::play("riddles-exit");
        QVERIFY2(!run.crashed, run.err.constData());
        QCOMPARE(QString::fromUtf8(run.out), QStringLiteral("on view: Form1\n"
                                                            "on view: Form2\n"
                                                            "on view: Form3\n"
                                                            "on view: Form4\n"
                                                            "box Забава: неправильно\n"
                                                            "on view: Form4\n"
                                                            "on view: Form5\n"
                                                            "on view: Form6\n"
                                                            "on view: Form7\n"
                                                            "on view: nothing\n"));
        QCOMPARE(run.exitCode, 0);
    }
};

QTEST_MAIN(Form7Test)
#include "tst_riddles_form7.moc"
