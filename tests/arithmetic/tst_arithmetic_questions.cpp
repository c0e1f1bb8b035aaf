// The ten questions of Test, answered through scripted boxes: no screen is shown.
#include "game.h"

#include "arithmetic/form8.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace forms;
using testing::ScriptedBoxes;

namespace {

// What each question shows, written out as the child sees it.
struct Asked {
    const char* prompt;
    const char* title;
    const char* answer;
    const char* verdictTitle;
};
const Asked asked[10] = {
    {"(8+6)-2", "вопрос 1", "12", "первый вопрос"},
    {"4*6-20", "вопрос 2", "4", "второй вопрос"},
    {"86+23-68", "вопрос 3", "41", "третий вопрос"},
    {"25\\5", "вопрос 4", "5", "четвертый вопрос"},
    {"5\\1+5*5", "вопрос 5", "30", "пятый вопрос"},
    {"2*2*2*3", "вопрос 6", "24", "шестой вопрос"},
    {"19-3+12", "вопрос 7", "28", "седьмой вопрос"},
    {"17+13-20", "вопрос 8", "10", "восьмой вопрос"},
    {"5+5*5-2", "вопрос 9", "28", "девятый вопрос"},
    {"4*4*4+2", "вопрос 10", "66", "десятый вопрос"},
};

const QString right = QStringLiteral("правильно");
const QString wrong = QStringLiteral("неправильно");

QStringList allRightAnswers() {
    QStringList answers;
    for (const Asked& question : asked)
        answers << QString::fromUtf8(question.answer);
    return answers;
}

// The verdicts of the message boxes, in order.
QStringList verdicts(const ScriptedBoxes& boxes) {
    QStringList texts;
    for (const ScriptedBoxes::Call& call : boxes.calls)
        if (!call.isInput)
            texts << call.text;
    return texts;
}

} // namespace

class QuestionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::GameRun> m_run;
    std::unique_ptr<ScriptedBoxes> m_boxes;

    Form8& test() { return screen<Form8>(); }

    // Runs Test once with these answers; answers left out are cancelled boxes.
    void run(const QStringList& answers) {
        m_boxes->calls.clear();
        m_boxes->answers.assign(answers.begin(), answers.end());
        test().Test();
    }

private slots:
    void initTestCase() { testing::prepareApplication(); }
    void init() {
        m_run = std::make_unique<testing::GameRun>();
        m_boxes = std::make_unique<ScriptedBoxes>();
    }
    void cleanup() {
        m_boxes.reset();
        m_run.reset();
    }

    void aNewScreenCountsNothing() { QCOMPARE(test().rightAnswerCount(), qint16(0)); }

    // Every question in turn: its input box, then its verdict, all with the exclamation style.
    void asksEachQuestionThenGivesItsVerdict() {
        run(allRightAnswers());
        QCOMPARE(m_boxes->calls.size(), 20);
        for (int i = 0; i < 10; ++i) {
            const ScriptedBoxes::Call& input = m_boxes->calls[2 * i];
            const ScriptedBoxes::Call& message = m_boxes->calls[2 * i + 1];
            QVERIFY2(input.isInput, asked[i].title);
            QCOMPARE(input.text, QString::fromUtf8(asked[i].prompt));
            QCOMPARE(input.title, QString::fromUtf8(asked[i].title));
            QVERIFY2(!message.isInput, asked[i].title);
            QCOMPARE(message.text, right);
            QCOMPARE(message.style, 48);
            QCOMPARE(message.title, QString::fromUtf8(asked[i].verdictTitle));
        }
        QCOMPARE(test().rightAnswerCount(), qint16(10));
        QVERIFY(m_boxes->answers.empty());
    }

    void wholeRuns_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("expectedVerdicts"); // one letter a question: r right, w wrong
        QTest::addColumn<int>("count");
        QTest::newRow("all right") << allRightAnswers() << "rrrrrrrrrr" << 10;
        QTest::newRow("all cancelled") << QStringList{} << "wwwwwwwwww" << 0;
        QTest::newRow("all empty") << QStringList(10, QString()) << "wwwwwwwwww" << 0;
        QTest::newRow("all wrong")
            << QStringList{"11", "5", "40", "6", "31", "23", "27", "11", "29", "65"} << "wwwwwwwwww"
            << 0;
        QTest::newRow("first wrong, rest right")
            << (QStringList{"13"} << allRightAnswers().mid(1)) << "wrrrrrrrrr" << 9;
        QTest::newRow("last right only") << (QStringList(9, "0") << "66") << "wwwwwwwwwr" << 1;
        QTest::newRow("right, then cancelled") << allRightAnswers().mid(0, 3) << "rrrwwwwwww" << 3;
        // 25\5 and 5\1+5*5 are integer divisions: the exact quotients are the answers too.
        QTest::newRow("division questions only")
            << QStringList{"", "", "", "5", "30", "", "", "", "", ""} << "wwwrrwwwww" << 2;
        // Answers in the wrong order: each is judged against its own question only.
        QTest::newRow("shifted by one")
            << (QStringList{"0"} << allRightAnswers().mid(0, 9)) << "wwwwwwwwww" << 0;
    }

    // All ten questions are asked whatever the answers; the count is the right ones.
    void wholeRuns() {
        QFETCH(QStringList, answers);
        QFETCH(QString, expectedVerdicts);
        QFETCH(int, count);
        run(answers);
        QStringList expected;
        for (QChar letter : expectedVerdicts)
            expected << (letter == u'r' ? right : wrong);
        QCOMPARE(verdicts(*m_boxes), expected);
        int inputs = 0;
        for (const ScriptedBoxes::Call& call : m_boxes->calls)
            inputs += call.isInput;
        QCOMPARE(inputs, 10);
        QCOMPARE(test().rightAnswerCount(), qint16(count));
    }

    void nearMisses_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("isRight");
        QTest::newRow("12") << "12" << true;
        QTest::newRow("blank before") << " 12" << false;
        QTest::newRow("blank after") << "12 " << false;
        QTest::newRow("leading zero") << "012" << false;
        QTest::newRow("plus sign") << "+12" << false;
        QTest::newRow("decimal") << "12.0" << false;
        QTest::newRow("decimal comma") << "12,0" << false;
        QTest::newRow("full-width digits") << QStringLiteral("１２") << false;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٢") << false;
        QTest::newRow("new line after") << "12\n" << false;
        QTest::newRow("tab after") << "12\t" << false;
        QTest::newRow("no-break space after") << QStringLiteral("12\u00A0") << false;
        QTest::newRow("first digit only") << "1" << false;
        QTest::newRow("one digit more") << "122" << false;
        QTest::newRow("digits swapped") << "21" << false;
        QTest::newRow("empty") << "" << false;
    }

    // The answer is compared code by code with "12": nothing is trimmed, folded or read as a
    // number.
    void nearMisses() {
        QFETCH(QString, answer);
        QFETCH(bool, isRight);
        run({answer});
        QCOMPARE(verdicts(*m_boxes).value(0), isRight ? right : wrong);
        QCOMPARE(test().rightAnswerCount(), qint16(isRight ? 1 : 0));
    }

    void oneAnswerToEveryQuestion_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expectedVerdicts");
        QTest::newRow("28") << "28"
                            << "wwwwwwrwrw";
        QTest::newRow("5") << "5"
                           << "wwwrwwwwww";
        QTest::newRow("4") << "4"
                           << "wrwwwwwwww";
        QTest::newRow("10") << "10"
                            << "wwwwwwwrww";
        QTest::newRow("66") << "66"
                            << "wwwwwwwwwr";
    }

    // Given the same answer ten times, exactly the questions that expect it are right: "28"
    // answers both the seventh and the ninth.
    void oneAnswerToEveryQuestion() {
        QFETCH(QString, answer);
        QFETCH(QString, expectedVerdicts);
        run(QStringList(10, answer));
        QStringList expected;
        for (QChar letter : expectedVerdicts)
            expected << (letter == u'r' ? right : wrong);
        QCOMPARE(verdicts(*m_boxes), expected);
        QCOMPARE(test().rightAnswerCount(), qint16(expectedVerdicts.count(u'r')));
    }

    // A right answer counts only once its verdict box has been closed.
    void countsAfterTheVerdictIsClosed() {
        QList<int> countWhileOpen;
        m_boxes->duringMessage = [&](const ScriptedBoxes::Call&) {
            countWhileOpen << test().rightAnswerCount();
        };
        run({"12", "0", "41", "5", "", "24", "28", "10", "28", "66"});
        QCOMPARE(countWhileOpen, (QList<int>{0, 1, 1, 2, 3, 3, 4, 5, 6, 7}));
        QCOMPARE(test().rightAnswerCount(), qint16(8));
    }

    // Each run counts from 0 again, from its very first verdict on.
    void aSecondRunStartsFromZero() {
        run(allRightAnswers());
        QCOMPARE(test().rightAnswerCount(), qint16(10));

        QList<int> countWhileOpen;
        m_boxes->duringMessage = [&](const ScriptedBoxes::Call&) {
            countWhileOpen << test().rightAnswerCount();
        };
        run({"12"});
        QCOMPARE(countWhileOpen, (QList<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        QCOMPARE(test().rightAnswerCount(), qint16(1));

        countWhileOpen.clear();
        run({});
        QCOMPARE(countWhileOpen, QList<int>(10, 0));
        QCOMPARE(test().rightAnswerCount(), qint16(0));
    }

    // Test shows no screen and leaves the count display as it was.
    void touchesNoScreenAndNoControl() {
        run(allRightAnswers());
        QVERIFY(m_run->onView().isEmpty());
        QCOMPARE(m_run->screens().made().size(), 1u);
        QCOMPARE(test().label("Label2").text(), QStringLiteral("Количество правильных ответов"));
        QCOMPARE(test().textBox("Text1").text(), QStringLiteral("оценка"));
    }
};

QTEST_MAIN(QuestionsTest)
#include "tst_arithmetic_questions.moc"
