// The two modal boxes, opened for real and answered from their own event loop.
#include "gametest.h"
#include "modal.h"

#include "shell/boxes.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace forms;
using testing::ModalScript;

// Opens the message box and the input box for real, answers them, and checks what they showed and
// returned. Each call blocks until its box closes, so a test first queues its answer in a
// ModalScript, then makes the call, and only afterwards reads what the script saw. The _data
// methods supply the rows for the tests of the same name.
class BoxesTest : public testing::GameTest {
    Q_OBJECT

private slots:

    void messageBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("icon");
        // With an empty title the box must still be headed "Забава", which is why the title passed
        // and the title shown are separate columns.
        QTest::newRow("no title, no icon")
            << "неправильно" << 0 << QString() << "Забава" << int(QMessageBox::NoIcon);
        // Style 48 must give the warning icon, while style 0 in the other rows gives none.
        QTest::newRow("exclamation with a title") << "правильно" << 48 << "первый вопрос"
                                                  << "первый вопрос" << int(QMessageBox::Warning);
        QTest::newRow("markup stays text")
            << "<b>жирный</b> & <i>курсив</i>" << 0 << "<u>заголовок</u>"
            << "<u>заголовок</u>" << int(QMessageBox::NoIcon);
    }

    void messageBox() {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QFETCH(int, icon);
        ModalScript script;
        script.then(ModalScript::ok());
        MessageBox(text, style, title);
        // A failed QCOMPARE returns from the test, so front() below is reached only when there is
        // an entry to read.
        QCOMPARE(script.seen().size(), 1);
        const testing::BoxSeen& seen = script.seen().front();
        QVERIFY(!seen.isInput);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QCOMPARE(seen.title, shownTitle);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(script.unexpected(), 0);
    }

    void messageBoxClosesWithEnter() {
        ModalScript script;
        script.then(ModalScript::enter());
        MessageBox(QStringLiteral("неправильно"), box_style::okOnly);
        QCOMPARE(script.seen().size(), 1);
    }

    void unknownStyleIsAnError() {
        ModalScript script;
        // Style 3 must be refused before a box opens: no answer is queued here, and the script
        // must have seen nothing.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MessageBox(QStringLiteral("x"), 3));
        QVERIFY(script.seen().isEmpty());
    }

    void inputBoxShows() {
        ModalScript script;
        script.then(ModalScript::clickCancel());
        InputBox(QStringLiteral("(8+6)-2 <b>"), QStringLiteral("вопрос 1"));
        QCOMPARE(script.seen().size(), 1);
        const testing::BoxSeen& seen = script.seen().front();
        QVERIFY(seen.isInput);
        QCOMPARE(seen.title, QStringLiteral("вопрос 1"));
        QCOMPARE(seen.text, QStringLiteral("(8+6)-2 <b>"));
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QCOMPARE(seen.field, QString());
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(seen.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Отмена")}));
    }

    void inputBoxAnswers_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        QTest::newRow("digits") << "type"
                                << "12";
        QTest::newRow("leading blanks") << "type"
                                        << "  foobar";
        QTest::newRow("trailing blanks") << "type"
                                         << "foobar  ";
        QTest::newRow("full-width digits") << "type"
                                           << "１２";
        QTest::newRow("Cyrillic") << "type"
                                  << "двенадцать";
        // The typed column is also the expected answer, so OK on an untouched field must give
        // empty text.
        QTest::newRow("nothing, then OK") << "ok"
                                          << "";
        QTest::newRow("100000 characters") << "paste" << QString(100000, u'7');
        QTest::newRow("markup") << "paste"
                                << "<b>12</b>";
    }

    // What was typed comes back exactly, however long and whatever it holds.
    void inputBoxAnswers() {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        ModalScript script;
        // Any value other than "type" or "paste" just clicks OK, leaving the typed column unused
        // as input.
        if (how == "type")
            script.then(ModalScript::type(typed));
        else if (how == "paste")
            script.then(ModalScript::paste(typed));
        else
            script.then(ModalScript::clickOk());
        const QString answer = InputBox(QStringLiteral("?"), QStringLiteral("вопрос"));
        // Sizes are compared first, so a cut-off answer in the 100000-character row fails with two
        // plain numbers.
        QCOMPARE(answer.size(), typed.size());
        QCOMPARE(answer, typed);
    }

    void inputBoxCancelled_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    // Every way of cancelling gives the empty text, even with something typed.
    void inputBoxCancelled() {
        QFETCH(int, way);
        // Way 0 clicks Cancel, 1 presses Esc, and any other value, here 2, closes the window.
        const ModalScript::Step cancel = way == 0   ? ModalScript::clickCancel()
                                         : way == 1 ? ModalScript::escape()
                                                    : ModalScript::closeWindow();
        ModalScript script;
        // "12" goes in before the cancelling step runs, so an empty answer cannot simply come from
        // an empty field. The keys go to whichever widget has the focus inside the box.
        script.then([cancel](QWidget* box) {
            QTest::keyClicks(box->focusWidget(), QStringLiteral("12"));
            cancel(box);
        });
        const QString answer = InputBox(QStringLiteral("(8+6)-2"), QStringLiteral("вопрос 1"));
        QCOMPARE(script.seen().size(), 1);
        // isEmpty() accepts a null QString as well as an empty one, so this does not tell them
        // apart.
        QVERIFY(answer.isEmpty());
    }
};

QTEST_MAIN(BoxesTest)
#include "tst_shell_boxes.moc"
