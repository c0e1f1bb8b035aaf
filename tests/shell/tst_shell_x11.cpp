// What the X window system itself sees of the screens: where their client areas lie and what
// their title bars say. Runs on an X server of its own.
#include "gametest.h"
#include "modal.h"

#include "shell/boxes.h"
#include "shell/form.h"
#include "shell/form1.h"
#include "shell/form3.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace forms;

namespace {

QString xtool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window's name as the window manager would show it in the title bar.
QString titleOf(QWidget& window) {
    const QString out =
        xtool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                        QStringLiteral("_NET_WM_NAME")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("= \"(.*)\"\\s*$")).match(out);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<none: %1>").arg(out);
}

QRect clientArea(QWidget& window) {
    const QString out =
        xtool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.winId())});
    auto number = [&](const char* label) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label)))
                .match(out);
        return match.captured(1).toInt();
    };
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                 number("Height"));
}

const ScreenDesign untitledDesign{.caption = "", .clientSize = {3000, 1500}};

class Untitled final : public Form {
public:
    Untitled()
        : Form(untitledDesign) {}
};

} // namespace

class X11Test : public testing::GameTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        testing::prepareApplication();
    }

    void storedPlaces() {
        Form1& title = screen<Form1>();
        title.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        QTRY_COMPARE(clientArea(title), QRect(75, 31, 791, 440));
        QCOMPARE(titleOf(title), QStringLiteral("Form1"));

        Form3& chooser = screen<Form3>();
        chooser.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QTRY_COMPARE(clientArea(chooser), QRect(208, 131, 911, 408));
        QCOMPARE(titleOf(chooser), QStringLiteral("Form3"));
    }

    // Qt would put the application's name into an empty title; the title bar stays blank.
    void emptyCaptionShowsNoText() {
        Untitled& untitled = screen<Untitled>();
        QCOMPARE(untitled.windowTitle(), QString());
        untitled.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&untitled));
        QCOMPARE(titleOf(untitled).trimmed(), QString());
    }

    // Once a box has gone, the screen behind it is active again with its own focus, so that the
    // keys go on working without a click (no window manager gives the activation back here).
    void screenIsActiveAgainAfterABox() {
        Form1& title = screen<Form1>();
        title.setVisible(true);
        QVERIFY(QTest::qWaitForWindowActive(&title));
        testing::ModalScript script;
        script.then(testing::ModalScript::ok()).then(testing::ModalScript::clickCancel());
        MessageBox(QStringLiteral("неправильно"), box_style::okOnly);
        QVERIFY(QTest::qWaitForWindowActive(&title));
        QCOMPARE(QApplication::focusWidget(), &title.control("Command1"));
        InputBox(QStringLiteral("(8+6)-2"), QStringLiteral("вопрос 1"));
        QVERIFY(QTest::qWaitForWindowActive(&title));
        QCOMPARE(QApplication::focusWidget(), &title.control("Command1"));
        QCOMPARE(script.seen().size(), 2);
    }

    // A box's title bar carries its title and nothing else.
    void boxTitles() {
        QString seenTitle;
        testing::ModalScript script;
        script.then([&](QWidget* box) {
            seenTitle = titleOf(*box);
            testing::ModalScript::ok()(box);
        });
        MessageBox(QStringLiteral("неправильно"), 0);
        QCOMPARE(seenTitle, QStringLiteral("Забава"));
    }
};

QTEST_MAIN(X11Test)
#include "tst_shell_x11.moc"
