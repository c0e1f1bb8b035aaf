// How the whole program ends, run as a child process: with status 0 once no screen is on view,
// with a report and a non-zero status after an error that escapes a handler, and with a clear
// message when there is no display at all.
#include "game.h"

#include <QMessageBox>
#include <QTest>

class ProcessTest : public QObject {
    Q_OBJECT

private slots:
    void endsWithNothingOnView_data() {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("title screen closed") << "close-title";
        QTest::newRow("chooser closed") << "close-chooser";
    }

    void endsWithNothingOnView() {
        QFETCH(QString, scenario);
        const testing::ChildRun run = testing::play(scenario);
        QVERIFY2(!run.crashed, run.err.constData());
        QCOMPARE(run.exitCode, 0);
    }

    void unhandledErrorIsReported() {
        const testing::ChildRun run = testing::play(QStringLiteral("broken-handler"));
        QVERIFY2(!run.crashed, run.err.constData());
        QCOMPARE(run.exitCode, 1);
        const QString out = QString::fromUtf8(run.out);
        const QString err = QString::fromUtf8(run.err);
        // A critical box carried the error's text, and standard error the same.
        QVERIFY2(out.contains(
                     QStringLiteral("box icon=%1 title=Забава ").arg(int(QMessageBox::Critical))),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("проверка: обработчик сломался")), qPrintable(out));
        QVERIFY2(err.contains(QStringLiteral("проверка: обработчик сломался")), qPrintable(err));
    }

    // Qt's own texts are in Russian from the start: the game reads them while it starts.
    void boxesSpeakRussian() {
        const testing::ChildRun run = testing::play(QStringLiteral("box-buttons"));
        QVERIFY2(!run.crashed, run.err.constData());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromUtf8(run.out).trimmed(), QStringLiteral("buttons: OK|Отмена"));
    }

    void noDisplay() {
        const testing::ChildRun run =
            testing::runGame({QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                              QStringLiteral("WAYLAND_DISPLAY")});
        QVERIFY2(!run.crashed, run.err.constData());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("DISPLAY")),
                 run.err.constData());
    }
};

QTEST_MAIN(ProcessTest)
#include "tst_shell_process.moc"
