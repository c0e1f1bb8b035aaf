// The riddle pages answer clicks on their pictures alone: a wrong picture says "неправильно" in
// a box as often as it is clicked and leaves the page as it was; the right one turns the page
// without a word; the background, the gaps and the keys do nothing.
#include "gametest.h"

#include "modal.h"
#include "riddles/form4.h"
#include "riddles/form5.h"
#include "riddles/form6.h"
#include "riddles/form7.h"
#include "shell/form3.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

using namespace forms;
using testing::clickAt;
using testing::clickOn;
using testing::ModalScript;
using testing::screenNamed;

class RiddleClicksTest : public testing::GameTest {
    Q_OBJECT

    // Brings a riddle page on view the way the page before it does, and waits until it is
    // active.
    Form& showPage(const QString& caption) {
        Form& page = screenNamed(caption);
        page.Show();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&page)); }();
        return page;
    }

    // The "неправильно" box as the game shows it: the application's name for a title, no icon,
    // a single button.
    static void checkWrongBox(const testing::BoxSeen& box) {
        QVERIFY(!box.isInput);
        QCOMPARE(box.title, QStringLiteral("Забава"));
        QCOMPARE(box.text, QStringLiteral("неправильно"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons.size(), 1);
    }

private slots:

    void wrongPicture_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("next");
        QTest::newRow("Form4 Image4") << "Form4"
                                      << "Image4"
                                      << "Image5"
                                      << "Form5";
        QTest::newRow("Form4 Image3") << "Form4"
                                      << "Image3"
                                      << "Image5"
                                      << "Form5";
        QTest::newRow("Form4 Image2") << "Form4"
                                      << "Image2"
                                      << "Image5"
                                      << "Form5";
        QTest::newRow("Form5 Image4") << "Form5"
                                      << "Image4"
                                      << "Image5"
                                      << "Form6";
        QTest::newRow("Form5 Image3") << "Form5"
                                      << "Image3"
                                      << "Image5"
                                      << "Form6";
        QTest::newRow("Form5 Image2") << "Form5"
                                      << "Image2"
                                      << "Image5"
                                      << "Form6";
        QTest::newRow("Form6 Image5") << "Form6"
                                      << "Image5"
                                      << "Image3"
                                      << "Form7";
        QTest::newRow("Form6 Image4") << "Form6"
                                      << "Image4"
                                      << "Image3"
                                      << "Form7";
        QTest::newRow("Form6 Image2") << "Form6"
                                      << "Image2"
                                      << "Image3"
                                      << "Form7";
    }

    // Each click on a wrong picture opens a box of its own over the page, which stays on view
    // alone and unchanged; the next page is not made. The right picture still turns the page.
    void wrongPicture() {
        QFETCH(QString, page);
        QFETCH(QString, wrong);
        QFETCH(QString, right);
        QFETCH(QString, next);
        Form& form = showPage(page);
        const QImage before = form.grab().toImage();
        const auto madeBefore = run().screens().made().size();

        int pageOnViewDuringBox = 0;
        auto pageAloneOnView = [&](QWidget*) {
            if (run().onView() == QList<QWidget*>{&form})
                ++pageOnViewDuringBox;
        };
        ModalScript boxes;
        boxes.repeat(3, ModalScript::checkThen(pageAloneOnView, ModalScript::ok()));

        QWidget& picture = form.control(wrong.toStdString());
        for (int click = 1; click <= 3; ++click) {
            clickOn(picture);
            QApplication::processEvents();
            QCOMPARE(boxes.seen().size(), click);
            checkWrongBox(boxes.seen().back());
            QCOMPARE(pageOnViewDuringBox, click);
            QCOMPARE(run().onView(), QList<QWidget*>{&form});
            QCOMPARE(run().screens().made().size(), madeBefore);
            QVERIFY(!testing::isMade(next));
            QCOMPARE(form.grab().toImage(), before);
        }
        QVERIFY(boxes.finished());

        clickOn(form.control(right.toStdString()));
        QApplication::processEvents();
        QCOMPARE(boxes.seen().size(), 3);
        QCOMPARE(boxes.unexpected(), 0);
        QCOMPARE(run().onView(), QList<QWidget*>{&screenNamed(next)});
        QVERIFY(!run().endStatus());
    }

    void rightPicture_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("next");
        QTest::newRow("Form4") << "Form4"
                               << "Image5"
                               << "Form5";
        QTest::newRow("Form5") << "Form5"
                               << "Image5"
                               << "Form6";
        QTest::newRow("Form6") << "Form6"
                               << "Image3"
                               << "Form7";
    }

    // The right picture at the first try: no box, the next screen is made and comes on view
    // before the page goes, and the game goes on.
    void rightPicture() {
        QFETCH(QString, page);
        QFETCH(QString, right);
        QFETCH(QString, next);
        Form& form = showPage(page);
        QVERIFY(!testing::isMade(next));
        ModalScript boxes;
        int hides = 0;
        bool nextOnViewWhenHidden = false;
        const auto watcher = testing::whenHidden(form, [&] {
            ++hides;
            nextOnViewWhenHidden = testing::isMade(next) && screenNamed(next).isVisible();
        });

        clickOn(form.control(right.toStdString()));
        form.removeEventFilter(watcher.get());
        QCOMPARE(hides, 1);
        QVERIFY(nextOnViewWhenHidden);
        QVERIFY(testing::isMade(next));
        Form& following = screenNamed(next);
        QVERIFY(QTest::qWaitForWindowActive(&following));
        QCOMPARE(boxes.seen().size(), 0);
        QCOMPARE(boxes.unexpected(), 0);
        QCOMPARE(run().onView(), QList<QWidget*>{&following});
        QVERIFY(!form.isVisible());
        QVERIFY(!run().endStatus());
    }

    void deadClick_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("underneath"); // the control there, or nothing: the window
        QTest::newRow("Form4 top left corner") << "Form4" << QPoint(2, 2) << "Image1";
        QTest::newRow("Form4 between the top pictures") << "Form4" << QPoint(400, 100) << "Image1";
        QTest::newRow("Form4 between the rows") << "Form4" << QPoint(200, 216) << "Image1";
        QTest::newRow("Form4 bottom right corner") << "Form4" << QPoint(831, 453) << "Image1";
        QTest::newRow("Form5 bottom left corner") << "Form5" << QPoint(20, 445) << "Image1";
        QTest::newRow("Form5 middle") << "Form5" << QPoint(420, 225) << "Image1";
        QTest::newRow("Form5 right edge") << "Form5" << QPoint(861, 100) << "Image1";
        QTest::newRow("Form6 between the rows") << "Form6" << QPoint(200, 236) << "Image1";
        QTest::newRow("Form6 right of the pictures") << "Form6" << QPoint(760, 300) << "Image1";
        QTest::newRow("Form6 bottom strip left") << "Form6" << QPoint(0, 491) << "";
        QTest::newRow("Form6 bottom strip middle") << "Form6" << QPoint(400, 492) << "";
        QTest::newRow("Form6 bottom strip right") << "Form6" << QPoint(793, 493) << "";
    }

    // Clicks and double clicks beside the pictures change nothing: no box, no other screen.
    void deadClick() {
        QFETCH(QString, page);
        QFETCH(QPoint, point);
        QFETCH(QString, underneath);
        Form& form = showPage(page);
        QWidget* there = form.childAt(point);
        QCOMPARE(there ? there->objectName() : QString(), underneath);
        const QImage before = form.grab().toImage();
        const auto madeBefore = run().screens().made().size();
        ModalScript boxes;

        clickAt(form, point);
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, point);
        QApplication::processEvents();
        QCOMPARE(boxes.seen().size(), 0);
        QCOMPARE(run().onView(), QList<QWidget*>{&form});
        QCOMPARE(run().screens().made().size(), madeBefore);
        QCOMPARE(form.grab().toImage(), before);
        QVERIFY(!run().endStatus());
    }

    void keys_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("Form4") << "Form4";
        QTest::newRow("Form5") << "Form5";
        QTest::newRow("Form6") << "Form6";
    }

    // A page has nothing to focus and no key does anything on it.
    void keys() {
        QFETCH(QString, page);
        Form& form = showPage(page);
        const auto madeBefore = run().screens().made().size();
        ModalScript boxes;

        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                            Qt::Key_Space, Qt::Key_Escape, Qt::Key_Right, Qt::Key_Down}) {
            QTest::keyClick(form.windowHandle(), key);
            QApplication::processEvents();
            QWidget* focused = QApplication::focusWidget();
            QCOMPARE(focused ? focused->objectName() : QString(), QString());
        }
        QCOMPARE(boxes.seen().size(), 0);
        QCOMPARE(run().onView(), QList<QWidget*>{&form});
        QCOMPARE(run().screens().made().size(), madeBefore);
        QVERIFY(!run().endStatus());
    }
};

QTEST_MAIN(RiddleClicksTest)
#include "tst_riddles_clicks.moc"
