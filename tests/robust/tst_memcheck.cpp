// Leaks and memory errors: a whole play (zabava-play's full-play scenario: both activities
// twice, out by "Выход.") under valgrind's memcheck, on the offscreen platform and on an X server
// of its own. It must report no error and no byte definitely lost. What the libraries beneath
// Qt keep or send on purpose is in valgrind.supp, each entry with its reason.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class MemcheckTest : public QObject {
    Q_OBJECT

private slots:
    void fullPlay_data() {
        QTest::addColumn<QString>("platform");
        QTest::newRow("offscreen") << QStringLiteral("offscreen");
        QTest::newRow("xcb") << QStringLiteral("xcb");
    }

    void fullPlay() {
        QFETCH(QString, platform);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess valgrind;
        valgrind.setProcessEnvironment(env);
        valgrind.start(QStringLiteral("valgrind"),
                       {QStringLiteral("--error-exitcode=99"), QStringLiteral("--leak-check=full"),
                        QStringLiteral("--errors-for-leak-kinds=definite"),
                        QStringLiteral("--suppressions=" ZABAVA_VALGRIND_SUPPRESSIONS),
                        // libdbus forks to start a session bus when there is none; the child only
                        // tries to run dbus-launch, and what valgrind sees in it is not the game's.
                        QStringLiteral("--child-silent-after-fork=yes"),
                        QStringLiteral("--num-callers=30"), QStringLiteral(ZABAVA_PLAY_PROGRAM),
                        QStringLiteral("full-play")});
        QVERIFY2(valgrind.waitForFinished(300000), "the play did not end within five minutes");
        const QString out = QString::fromUtf8(valgrind.readAllStandardOutput());
        const QString report = QString::fromUtf8(valgrind.readAllStandardError());
        // The play went all the way: the three runs of the test, then out.
        for (const QString& line : {QStringLiteral("count: 10"), QStringLiteral("count: 7"),
                                    QStringLiteral("count: 4"), QStringLiteral("on view: nothing")})
            QVERIFY2(out.contains(line), qPrintable(out));
        QCOMPARE(valgrind.exitStatus(), QProcess::NormalExit);
        QVERIFY2(valgrind.exitCode() == 0, qPrintable(report));

        // The summary says so in so many words.
        const QRegularExpression noErrors(
            QStringLiteral(R"(ERROR SUMMARY: 0 errors from 0 contexts)"));
        QVERIFY2(report.contains(noErrors), qPrintable(report));
        const QRegularExpression definitelyLost(
            QStringLiteral(R"(definitely lost: ([\d,]+) bytes|All heap blocks were freed)"));
        const QRegularExpressionMatch lost = definitelyLost.match(report);
        QVERIFY2(lost.hasMatch(), qPrintable(report));
        QVERIFY2(lost.captured(1).isEmpty() || lost.captured(1) == "0", qPrintable(report));
        const QRegularExpression summaryLines(QStringLiteral(
            R"(==\d+== +(definitely|indirectly|possibly) lost:.*|==\d+== ERROR SUMMARY:.*)"));
        for (const QRegularExpressionMatch& line : summaryLines.globalMatch(report))
            qInfo().noquote() << platform << line.captured(0);
    }
};

QTEST_MAIN(MemcheckTest)
#include "tst_memcheck.moc"
