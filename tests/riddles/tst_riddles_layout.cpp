// How the riddle screens lie: every control at its box in pixels and in its place in the stack,
// kept there when the window is resized, and what the window shows where the pictures end.
#include "gametest.h"

#include "riddles/form4.h"
#include "riddles/form5.h"
#include "riddles/form6.h"
#include "riddles/form7.h"
#include "shell/form3.h"

#include "shell/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QTest>

#include <memory>

using namespace forms;
using testing::screenNamed;

namespace {

// Every control of the riddle screens, topmost first, with its box in pixels (twips / 15).
struct Expected {
    const char* screen;
    const char* control;
    QRect box;
    const char* kind; // "picture", "button" or "label"
    const char* picture;
    bool stretch;
};

const Expected expectedControls[] = {
    {"Form4", "Image5", {64, 16, 280, 184}, "picture", "form4-image5", true},
    {"Form4", "Image4", {456, 32, 271, 176}, "picture", "form4-image4", true},
    {"Form4", "Image3", {512, 232, 264, 185}, "picture", "form4-image3", true},
    {"Form4", "Image2", {112, 232, 280, 188}, "picture", "form4-image2", true},
    {"Form4", "Image1", {0, 0, 832, 456}, "picture", "form4-background", true},
    {"Form5", "Image5", {488, 240, 327, 191}, "picture", "form5-image5", true},
    {"Form5", "Image4", {64, 256, 300, 175}, "picture", "form5-image4", false},
    {"Form5", "Image3", {496, 16, 320, 172}, "picture", "form5-image3", true},
    {"Form5", "Image2", {48, 8, 304, 198}, "picture", "form5-image2", true},
    {"Form5", "Image1", {0, 0, 864, 455}, "picture", "form5-background", true},
    {"Form6", "Image5", {456, 224, 272, 256}, "picture", "form6-image5", true},
    {"Form6", "Image4", {88, 248, 256, 232}, "picture", "form6-image4", true},
    {"Form6", "Image3", {448, 32, 264, 176}, "picture", "form6-image3", true},
    {"Form6", "Image2", {64, 40, 279, 184}, "picture", "form6-image2", true},
    {"Form6", "Image1", {0, 0, 912, 491}, "picture", "form6-background", true},
    {"Form7", "Command2", {616, 48, 113, 49}, "button", "button", false},
    {"Form7", "Command1", {144, 368, 233, 57}, "button", "button", false},
    {"Form7", "Label1", {48, 24, 393, 145}, "label", "", false},
    {"Form7", "Image1", {0, 0, 792, 450}, "picture", "form7-background", true},
};

QList<const Expected*> expectedOn(const QString& screen) {
    QList<const Expected*> found;
    for (const Expected& control : expectedControls)
        if (screen == QLatin1String(control.screen))
            found << &control;
    return found;
}

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

// How many pixels of `area` in `image` have the colour `colour`.
int pixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Where two images of the same size differ inside `area`.
int differences(const QImage& one, const QImage& other, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += one.pixelColor(x, y) != other.pixelColor(x, y);
    return count;
}

QImage decoded(const QString& picture, QSize size = QSize()) {
    QImageReader reader(QStringLiteral(":/pictures/%1.jpg").arg(picture));
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class RiddleLayoutTest : public testing::GameTest {
    Q_OBJECT

    Form& showScreen(const QString& caption) {
        Form& form = screenNamed(caption);
        form.Show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&form)); }();
        return form;
    }

    static void checkBoxes(const Form& form, const QString& caption) {
        for (const Expected* expected : expectedOn(caption))
            QCOMPARE(form.control(expected->control).geometry(), expected->box);
    }

private slots:

    void control_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("stretch");
        for (const Expected& control : expectedControls)
            QTest::addRow("%s %s", control.screen, control.control)
                << control.screen << control.control << control.box << control.kind
                << control.picture << control.stretch;
    }

    // Each control is of its kind, at its box, and shows its picture stretched or at its own
    // size; on the riddle pages, only pictures and nothing to focus.
    void control() {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QRect, box);
        QFETCH(QString, kind);
        QFETCH(QString, picture);
        QFETCH(bool, stretch);
        Form& form = showScreen(screen);
        QWidget& widget = form.control(control.toStdString());
        QCOMPARE(widget.geometry(), box);
        QCOMPARE(widget.parentWidget(), &form);
        if (kind == "picture") {
            auto* shown = qobject_cast<PictureBox*>(&widget);
            QVERIFY(shown);
            QCOMPARE(QString::fromUtf8(shown->picture()), picture);
            QCOMPARE(shown->stretches(), stretch);
            QCOMPARE(widget.focusPolicy(), Qt::NoFocus);
        } else if (kind == "button") {
            QVERIFY(qobject_cast<PictureButton*>(&widget));
        } else {
            QVERIFY(qobject_cast<QLabel*>(&widget));
            QCOMPARE(widget.focusPolicy(), Qt::NoFocus);
        }
    }

    void screen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QStringList>("stack"); // topmost first
        QTest::newRow("Form4") << "Form4" << QSize(832, 454)
                               << QStringList{"Image5", "Image4", "Image3", "Image2", "Image1"};
        QTest::newRow("Form5") << "Form5" << QSize(862, 453)
                               << QStringList{"Image5", "Image4", "Image3", "Image2", "Image1"};
        QTest::newRow("Form6") << "Form6" << QSize(794, 494)
                               << QStringList{"Image5", "Image4", "Image3", "Image2", "Image1"};
        QTest::newRow("Form7") << "Form7" << QSize(799, 452)
                               << QStringList{"Command2", "Command1", "Label1", "Image1"};
    }

    // The caption, the client area and the stack: the controls lie in the window in the order
    // given, and each one but the background is the topmost thing in its middle.
    void screen() {
        QFETCH(QString, screen);
        QFETCH(QSize, client);
        QFETCH(QStringList, stack);
        Form& form = showScreen(screen);
        QCOMPARE(form.windowTitle(), screen);
        QCOMPARE(form.size(), client);

        QStringList bottomUp;
        for (QObject* child : form.children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
                bottomUp.prepend(widget->objectName());
        QCOMPARE(bottomUp, stack);
        for (qsizetype i = 0; i + 1 < stack.size(); ++i) {
            QWidget& control = form.control(stack[i].toStdString());
            QCOMPARE(form.childAt(control.geometry().center()), &control);
        }
    }

    void resized_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        for (const char* screen : {"Form4", "Form5", "Form6", "Form7"}) {
            QTest::addRow("%s larger", screen) << screen << QSize(1200, 800);
            QTest::addRow("%s smaller", screen) << screen << QSize(300, 200);
        }
    }

    // Resizing the window leaves every control where its design puts it.
    void resized() {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        Form& form = showScreen(screen);
        form.resize(size);
        QApplication::processEvents();
        QCOMPARE(form.size(), size);
        checkBoxes(form, screen);
    }

    void edge_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QRect>("area"); // in the window
        QTest::addColumn<bool>("bare");  // the window's own colour only, or picture
        QTest::newRow("Form4 bottom row") << "Form4" << QRect(0, 453, 832, 1) << false;
        QTest::newRow("Form4 right column") << "Form4" << QRect(831, 0, 1, 454) << false;
        QTest::newRow("Form5 bottom row") << "Form5" << QRect(0, 452, 862, 1) << false;
        QTest::newRow("Form5 right column") << "Form5" << QRect(861, 0, 1, 453) << false;
        QTest::newRow("Form6 bottom strip") << "Form6" << QRect(0, 491, 794, 3) << true;
        QTest::newRow("Form6 row above the strip") << "Form6" << QRect(0, 490, 794, 1) << false;
        QTest::newRow("Form6 right column") << "Form6" << QRect(793, 0, 1, 491) << false;
        QTest::newRow("Form7 right strip") << "Form7" << QRect(792, 0, 7, 452) << true;
        QTest::newRow("Form7 bottom strip") << "Form7" << QRect(0, 450, 799, 2) << true;
        QTest::newRow("Form7 column left of the strip")
            << "Form7" << QRect(791, 0, 1, 450) << false;
        QTest::newRow("Form7 row above the strip") << "Form7" << QRect(0, 449, 792, 1) << false;
    }

    // Where a background picture stops short of the window's edge, the window shows the button
    // face; elsewhere the picture reaches right to the edge.
    void edge() {
        QFETCH(QString, screen);
        QFETCH(QRect, area);
        QFETCH(bool, bare);
        Form& form = showScreen(screen);
        const QImage shown = form.grab().toImage();
        QCOMPARE(shown.size(), form.size());
        const int face = pixelsOf(shown, area, buttonFace());
        if (bare)
            QCOMPARE(face, area.width() * area.height());
        else
            QVERIFY2(face < area.width() / 2 + area.height() / 2,
                     qPrintable(QStringLiteral("%1 pixels of button face").arg(face)));
    }

    // Form6's background is wider than the window: it is stretched to its own box and its
    // right part is cut off, not squeezed into the window.
    void cutOffOnTheRight() {
        Form& form = showScreen("Form6");
        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage inBox = decoded("form6-background", QSize(912, 491));
        const QImage squeezed = decoded("form6-background", QSize(794, 491));
        // Right of every picture on the page, down to the strip: the background alone.
        const QRect beside(729, 0, 794 - 729, 491);
        QCOMPARE(differences(shown, inBox, beside), 0);
        QVERIFY(differences(shown, squeezed, beside) > beside.width() * beside.height() / 2);
    }

    // Form5's Image4 is shown at its own size, which fills its box exactly.
    void pictureAtItsOwnSize() {
        Form& form = showScreen("Form5");
        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect box = form.control("Image4").geometry();
        const QImage own = decoded("form5-image4");
        QCOMPARE(own.size(), box.size());
        QCOMPARE(shown.copy(box), own);
    }
};

QTEST_MAIN(RiddleLayoutTest)
#include "tst_riddles_layout.moc"
