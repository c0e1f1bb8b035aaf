// The way through the riddles: from the chooser to the first page, page by page to the
// riddles-solved screen and back to the chooser, and in again at the first page.
#include "gametest.h"

#include "riddles/form4.h"
#include "riddles/form5.h"
#include "riddles/form6.h"
#include "riddles/form7.h"
#include "shell/form3.h"

#include "modal.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace forms;
using testing::clickOn;
using testing::isMade;
using testing::screenNamed;

class RiddleChainTest : public testing::GameTest {
    Q_OBJECT

    struct Step {
        const char* from;
        const char* control;
        const char* to;
    };

    // Clicks `control` on the screen `from`, which must be the one on view, and checks that
    // `to` takes its place alone. Returns the screen now on view.
    Form* take(const Step& step) {
        Form& from = screenNamed(QString::fromLatin1(step.from));
        [&] { QCOMPARE(run().onView(), QList<QWidget*>{&from}); }();
        clickOn(from.control(step.control));
        QApplication::processEvents();
        Form& to = screenNamed(QString::fromLatin1(step.to));
        [&] {
            QVERIFY(QTest::qWaitForWindowActive(&to));
            QCOMPARE(run().onView(), QList<QWidget*>{&to});
            QCOMPARE(to.windowTitle(), QString::fromLatin1(step.to));
            QVERIFY(!run().endStatus());
        }();
        return &to;
    }

private slots:

    // Each screen is made when the way first reaches it, not before, and is the same one when
    // the way comes back to it; one screen alone is ever on view.
    void throughAndBackAgain() {
        const Step way[] = {
            {"Form3", "Command1", "Form4"}, {"Form4", "Image5", "Form5"},
            {"Form5", "Image5", "Form6"},   {"Form6", "Image3", "Form7"},
            {"Form7", "Command1", "Form3"}, {"Form3", "Command1", "Form4"},
            {"Form4", "Image5", "Form5"},
        };
        const QStringList riddleScreens{"Form4", "Form5", "Form6", "Form7"};
        testing::ModalScript boxes;

        Form& chooser = screen<Form3>();
        chooser.Show();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        for (const QString& caption : riddleScreens)
            QVERIFY2(!isMade(caption), qPrintable(caption));

        QList<Form*> firstMade;
        QSet<QString> reached{"Form3"};
        for (const Step& step : way) {
            const QString to = QString::fromLatin1(step.to);
            const bool firstVisit = !reached.contains(to);
            QCOMPARE(isMade(to), !firstVisit);
            Form* onView = take(step);
            if (QTest::currentTestFailed())
                return;
            if (firstVisit) {
                firstMade << onView;
                reached << to;
            }
            // Nothing further along the way is made yet.
            for (const QString& caption : riddleScreens)
                QCOMPARE(isMade(caption), reached.contains(caption));
        }
        QCOMPARE(&screen<Form3>(), &chooser);
        const QList<Form*> riddlesInOrder{&screen<Form4>(), &screen<Form5>(), &screen<Form6>(),
                                          &screen<Form7>()};
        QCOMPARE(firstMade, riddlesInOrder);
        QCOMPARE(run().screens().made().size(), 5u);
        QCOMPARE(boxes.seen().size(), 0);
    }

    // A page looks the same the second time round as the first, and still answers a wrong
    // guess with the box: it has kept nothing of the earlier visit.
    void firstPageAsTheFirstTime() {
        testing::ModalScript boxes;
        boxes.repeat(2, testing::ModalScript::ok());
        Form& chooser = screen<Form3>();
        chooser.Show();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));

        take({"Form3", "Command1", "Form4"});
        if (QTest::currentTestFailed())
            return;
        Form4& page = screen<Form4>();
        const QImage firstTime = page.grab().toImage();
        clickOn(page.control("Image2"));
        QCOMPARE(boxes.seen().size(), 1);
        for (const Step& step :
             {Step{"Form4", "Image5", "Form5"}, Step{"Form5", "Image5", "Form6"},
              Step{"Form6", "Image3", "Form7"}, Step{"Form7", "Command1", "Form3"},
              Step{"Form3", "Command1", "Form4"}}) {
            take(step);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(page.grab().toImage(), firstTime);
        clickOn(page.control("Image2"));
        QCOMPARE(boxes.seen().size(), 2);
        QCOMPARE(boxes.seen().back().text, QStringLiteral("неправильно"));
        QCOMPARE(run().onView(), QList<QWidget*>{&page});
    }
};

QTEST_MAIN(RiddleChainTest)
#include "tst_riddles_chain.moc"
