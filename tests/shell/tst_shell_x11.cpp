// What the X window system itself sees of the screens: where their client areas lie and what
// their title bars say. Runs on an X server of its own.
#include "gametest.h"
#include "modal.h"

#include "shell/boxes.h"
#include "shell/form.h"
#include "shell/form1.h"
#include "shell/form3.h"

#include <QApplication>
#include <QBackingStore>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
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

// What the X server shows in the window's client area, and what the window paints itself.
QImage onXServer(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage painted(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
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

    // A screen that comes back shows itself whole, as it did the first time: whether it kept
    // its window's pixels while out of view, let go of them, or had them made again ahead of
    // its coming back. (The test screen is left out: its text box's cursor blinks.)
    void screenComesBackWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("outOfView");
        const char* const ways[] = {"kept", "released", "prepared"};
        for (const QString& name : testing::screenNames())
            if (name != QStringLiteral("Form8"))
                for (int way = 0; way < 3; ++way)
                    QTest::addRow("%s %s", qPrintable(name), ways[way]) << name << way;
    }

    void screenComesBackWhole() {
        QFETCH(QString, name);
        QFETCH(int, outOfView);
        Form& screen = testing::screenNamed(name);
        Form& other = testing::screenNamed(
            name == QStringLiteral("Form1") ? QStringLiteral("Form2") : QStringLiteral("Form1"));
        screen.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(onXServer(screen), painted(screen));
        const QImage first = onXServer(screen);

        other.setVisible(true);
        screen.setVisible(false);
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        if (outOfView >= 1)
            screen.releaseWindow();
        if (outOfView == 2)
            screen.prepareWindow();
        QVERIFY(screen.backingStore());
        QCOMPARE(screen.backingStore()->size(), outOfView == 1 ? QSize(1, 1) : screen.size());

        screen.setVisible(true);
        other.setVisible(false);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(onXServer(screen), first);
        QCOMPARE(screen.backingStore()->size(), screen.size());
    }

    // The same in the whole game, where screens out of view let go of their windows' pixels and
    // get them back ahead of need, as it runs by itself; and what is done ahead of need makes no
    // screen before its first reference.
    void screensComeBackWholeInPlay() {
        const testing::ChildRun run =
            testing::play(QStringLiteral("come-back"), {QStringLiteral("QT_QPA_PLATFORM")});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QStringList expected{
            "Form1: whole, 1 made", "Form2: whole, 2 made", "Form3: whole, 3 made",
            "Form4: whole, 4 made", "Form5: whole, 5 made", "Form6: whole, 6 made",
            "Form7: whole, 7 made", "Form3: whole, 7 made", "Form3: whole, 8 made",
            "Form4: whole, 8 made", "Form5: whole, 8 made", "Form6: whole, 8 made",
            "Form7: whole, 8 made", "Form3: whole, 8 made", "Form3: whole, 8 made"};
        QCOMPARE(QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts), expected);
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
