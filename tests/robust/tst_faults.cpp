// What the game does on a machine where it cannot show itself: a display variable that names no
// server, or a Wayland socket that is not there. It must say so and end with status 1, not crash.
// (No display variable at all, and an error escaping a handler, are tested with the shell.)
#include "game.h"

#include <QFileInfo>
#include <QTest>

namespace {

// A display number no X server listens on: neither its socket nor its lock file exists.
QString freeDisplay() {
    for (int number = 99; number < 999; ++number)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    return QString();
}

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void displayThatIsNotThere_data() {
        const QString display = freeDisplay();
        QVERIFY(!display.isEmpty());
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("named");
        // The game chooses the platform itself: QT_QPA_PLATFORM is not set.
        QTest::newRow("DISPLAY names no X server")
            << QStringList{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY=" + display} << display;
        QTest::newRow("WAYLAND_DISPLAY names no compositor")
            << QStringList{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY=zabava-no-compositor"}
            << QStringLiteral("zabava-no-compositor");
        QTest::newRow("both name nothing") << QStringList{"QT_QPA_PLATFORM", "DISPLAY=" + display,
                                                          "WAYLAND_DISPLAY=zabava-no-compositor"}
                                           << display;
    }

    void displayThatIsNotThere() {
        QFETCH(QStringList, environment);
        QFETCH(QString, named);
        const testing::ChildRun run = testing::runGame(environment);
        const QString err = QString::fromUtf8(run.err);
        qInfo().noquote() << "standard error:" << err;
        // Qt's xcb and wayland plugins end the program with a fatal error (SIGABRT, a core
        // dump) when their display is not there; start-up turns that into a message.
        QVERIFY2(!run.crashed, qPrintable(err));
        QCOMPARE(run.exitCode, 1);
        // A clear message, in the game's words, that names what is missing.
        QVERIFY2(err.contains(QStringLiteral("Забава")), qPrintable(err));
        QVERIFY2(err.contains(named), qPrintable(err));
    }
};

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
