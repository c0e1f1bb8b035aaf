// "Выход." on the farewell ends the whole game with status 0: the real program, run as a child
// process from the title screen through the test.
#include "game.h"

#include <QTest>

// Plays the scripted run arithmetic-exit in a child process and compares what it printed, line by
// line, with a transcript built here: two opening screens, ten questions with their verdicts, then
// the count and the farewell. The crash check comes first, so that its failure shows the child's
// error output.
class ExitTest : public QObject {
    Q_OBJECT

private slots:
    void throughTheTestAndOut() {
        const testing::ChildRun run = testing::play(QStringLiteral("arithmetic-exit"));
        QVERIFY2(!run.crashed, run.err.constData());
        QCOMPARE(run.exitCode, 0);

        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        const QStringList ordinals{"первый", "второй",  "третий",  "четвертый", "пятый",
                                   "шестой", "седьмой", "восьмой", "девятый",   "десятый"};
        QStringList expected{"on view: Form1", "on view: Form3"};
        for (int i = 0; i < 10; ++i) {
            // The third answer, 40, misses 86+23-68 = 41, so its box reads "неправильно" and the
            // count below is 9.
            const char* answers[] = {"12", "4", "40", "5", "30", "24", "28", "10", "28", "66"};
            expected << QStringLiteral("asked вопрос %1: %2").arg(i + 1).arg(answers[i]);
            expected << QStringLiteral("box %1 вопрос: %2")
                            .arg(ordinals[i], i == 2 ? "неправильно" : "правильно");
        }
        expected << "on view: Form8"
                 << "count: 9"
                 << "on view: Form9"
                 << "on view: nothing";
        QCOMPARE(lines, expected);
        QVERIFY2(!run.err.contains("Непредвиденная ошибка"), run.err.constData());
    }
};

QTEST_MAIN(ExitTest)
#include "tst_arithmetic_exit.moc"
