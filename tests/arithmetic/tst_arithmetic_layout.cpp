// How the test screen and the farewell look: every control's box in pixels, the fonts, that
// every caption fits, the colours and pictures as drawn, and the test screen's blank title.
#include "gametest.h"

#include "arithmetic/form8.h"
#include "arithmetic/form9.h"
#include "shell/controls.h"
#include "shell/pictures.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace forms;

namespace {

// The control a data row names: "Label3(2)" is index 2 of the array Label3.
QWidget& controlNamed(Form& form, const QString& name) {
    // For "Label3(2)" the bracket is at 6 and the size is 9, so the name is the 6 characters
    // before it and the index is mid(7, 1), "2". A name without a bracket goes to the overload for
    // single controls.
    const qsizetype open = name.indexOf(u'(');
    if (open < 0)
        return form.control(name.toStdString());
    return form.control(name.left(open).toStdString(),
                        name.mid(open + 1, name.size() - open - 2).toInt());
}

// Whether a widget's text, wrapped at word breaks as a label wraps it, fits `box` without a
// word being split.
bool wrappedTextFits(const QFont& font, const QString& text, const QRect& box) {
    const QFontMetrics metrics(font);
    // A word wider than the box cannot be broken at a space, so no wrapping would make it fit; it
    // is ruled out before the height is measured.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > box.width())
            return false;
    // The text is laid out in the box's own width, so that lines break where the label would break
    // them, and in a height of 10000, far more than is needed, so that the result shows the real
    // height.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000),
                                              Qt::TextWordWrap | Qt::AlignTop, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// The columns of `box` in `image` where something other than `back` is drawn: the text's ink.
std::pair<int, int> inkColumns(const QImage& image, const QRect& box, QRgb back) {
    // Both ends start outside the box, crossed over: for columns 10 to 19 they are 20 and 9. If
    // the box holds nothing but `back` they stay so, and callers detect that by testing first <=
    // last.
    int first = box.right() + 1;
    int last = box.left() - 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixel(x, y) != back) {
                // The extent is taken over the rows together, so a wrapped text gives the leftmost
                // and rightmost ink of its lines. A pixel that differs by the slightest shade
                // counts, smoothed glyph edges included.
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

} // namespace

// Checks the two screens through three kinds of evidence: the widgets' properties, font metrics
// set against box sizes, and pixels of a grabbed window. A slot ending in _data supplies the rows
// for the slot of the same name without it, and the tests bring their screen up through shown().
// Grabs and picture files are converted to the same 32-bit format, so that pixel values can be
// compared directly.
class LayoutTest : public testing::GameTest {
    Q_OBJECT

    Form& shown(const QString& name) {
        Form& form = testing::screenNamed(name);
        form.Show();
        // QVERIFY leaves the enclosing function with a plain return, which a function returning
        // Form& cannot do, hence the lambda. A window that is not exposed in time marks the test
        // as failed, but shown() still returns the form and the caller runs on.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&form)); }();
        return form;
    }

    // Every control's box, in the screen's rectangle minus the control boxes: what shows the
    // picture beneath.
    static QRegion uncovered(Form& form) {
        QRegion region(form.rect());
        // Frame1's labels are skipped, since their geometry() is relative to the frame: Label4(4)
        // at (72,120) would cut a hole there instead of at (80,184). The frame's own box covers
        // them already. Picture boxes stay in the region, as they are what is to be seen in it.
        for (QWidget* control : form.controls())
            if (control->parentWidget() == &form && !qobject_cast<PictureBox*>(control))
                region -= control->geometry();
        return region;
    }

private slots:

    void clientAreas_data() {
        // QFETCH finds a column by this text and checks its type, so a column name here and the
        // variable in the test must change together. String literals streamed into a row are
        // stored as QString, which is why the columns are declared so.
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("title");
        QTest::newRow("Form8") << "Form8" << QSize(574, 338) << "";
        QTest::newRow("Form9") << "Form9" << QSize(801, 442) << "Form9";
    }

    void clientAreas() {
        QFETCH(QString, screenName);
        QFETCH(QSize, client);
        QFETCH(QString, title);
        Form& form = shown(screenName);
        QCOMPARE(form.size(), client);
        QCOMPARE(form.windowTitle(), title);
    }

    // The test screen's title bar is blank: no text of its own, and not the application's name
    // in its place either.
    void testScreenTitleIsBlank() {
        Form& form = shown("Form8");
        QVERIFY(form.windowTitle().isEmpty());
        QVERIFY(form.windowHandle());
        const QString platformTitle = form.windowHandle()->title();
        QVERIFY2(platformTitle.trimmed().isEmpty(), qPrintable(platformTitle));
        // contains() is true for an empty string, so this line also requires the application to
        // have a name.
        QVERIFY(!platformTitle.contains(QApplication::applicationName()));
    }

    void geometry_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("controlName");
        QTest::addColumn<QString>("parentName"); // empty: the screen itself
        QTest::addColumn<QRect>("box");
        // The test screen; the table's labels lie in Frame1, their boxes relative to it.
        QTest::newRow("Form8 Command4") << "Form8"
                                        << "Command4"
                                        << "" << QRect(144, 296, 233, 33);
        QTest::newRow("Form8 Command3") << "Form8"
                                        << "Command3"
                                        << "" << QRect(16, 296, 97, 33);
        QTest::newRow("Form8 Frame1") << "Form8"
                                      << "Frame1"
                                      << "" << QRect(8, 64, 137, 145);
        QTest::newRow("Form8 Label4(4)") << "Form8"
                                         << "Label4(4)"
                                         << "Frame1" << QRect(72, 120, 59, 18);
        QTest::newRow("Form8 Label4(3)") << "Form8"
                                         << "Label4(3)"
                                         << "Frame1" << QRect(72, 96, 59, 18);
        QTest::newRow("Form8 Label4(2)") << "Form8"
                                         << "Label4(2)"
                                         << "Frame1" << QRect(72, 72, 59, 18);
        // The index does not give the row: Label4(0) stands at y 48 beside Label3(1), while
        // Label4(1) is at y 24 beside Label3(0), in the table's top row.
        QTest::newRow("Form8 Label4(0)") << "Form8"
                                         << "Label4(0)"
                                         << "Frame1" << QRect(72, 48, 59, 18);
        QTest::newRow("Form8 Label3(4)") << "Form8"
                                         << "Label3(4)"
                                         << "Frame1" << QRect(6, 120, 65, 18);
        QTest::newRow("Form8 Label3(3)") << "Form8"
                                         << "Label3(3)"
                                         << "Frame1" << QRect(6, 96, 65, 18);
        QTest::newRow("Form8 Label3(2)") << "Form8"
                                         << "Label3(2)"
                                         << "Frame1" << QRect(6, 72, 65, 18);
        QTest::newRow("Form8 Label3(1)") << "Form8"
                                         << "Label3(1)"
                                         << "Frame1" << QRect(6, 48, 65, 18);
        QTest::newRow("Form8 Label4(1)") << "Form8"
                                         << "Label4(1)"
                                         << "Frame1" << QRect(72, 24, 59, 18);
        QTest::newRow("Form8 Label3(0)") << "Form8"
                                         << "Label3(0)"
                                         << "Frame1" << QRect(6, 24, 65, 18);
        QTest::newRow("Form8 Command2") << "Form8"
                                        << "Command2"
                                        << "" << QRect(416, 280, 145, 41);
        QTest::newRow("Form8 Command1") << "Form8"
                                        << "Command1"
                                        << "" << QRect(8, 16, 161, 33);
        QTest::newRow("Form8 Text1") << "Form8"
                                     << "Text1"
                                     << "" << QRect(392, 64, 89, 33);
        QTest::newRow("Form8 Label2") << "Form8"
                                      << "Label2"
                                      << "" << QRect(368, 24, 169, 49);
        QTest::newRow("Form8 Image1") << "Form8"
                                      << "Image1"
                                      << "" << QRect(0, 0, 576, 340);
        // The farewell.
        QTest::newRow("Form9 Command1") << "Form9"
                                        << "Command1"
                                        << "" << QRect(24, 360, 121, 49);
        QTest::newRow("Form9 Label1") << "Form9"
                                      << "Label1"
                                      << "" << QRect(16, 16, 265, 225);
        // The box starts left of the window: 800 columns from x = -8 end at 791, while the
        // window's own columns run to 800.
        QTest::newRow("Form9 Image1") << "Form9"
                                      << "Image1"
                                      << "" << QRect(-8, 0, 800, 450);
    }

    void geometry() {
        QFETCH(QString, screenName);
        QFETCH(QString, controlName);
        QFETCH(QString, parentName);
        QFETCH(QRect, box);
        Form& form = shown(screenName);
        QWidget& control = controlNamed(form, controlName);
        QWidget* parent =
            parentName.isEmpty() ? static_cast<QWidget*>(&form) : &controlNamed(form, parentName);
        // The box in the data row is relative to the parent, so the parent is settled first.
        QCOMPARE(control.parentWidget(), parent);
        QCOMPARE(control.geometry(), box);
        // isVisible() also needs the parents to be visible, so a label in a hidden Frame1 would
        // fail here.
        QVERIFY(control.isVisible());
    }

    void onTop_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("controlName");
        // (400,68) lies both in Text1, which covers rows 64 to 96, and in Label2, which covers
        // rows 24 to 72; the test shows which of them is in front.
        QTest::newRow("Text1 over Label2") << "Form8" << QPoint(400, 68) << "Text1";
        QTest::newRow("Label2 over the picture") << "Form8" << QPoint(370, 30) << "Label2";
        // Taken from the frame's corner at (8,64) the point is (92,126), inside Label4(4), whose
        // box starts at (72,120). The next row's point becomes (2,136), left of the labels, which
        // start at x = 6.
        QTest::newRow("a grade label in the frame") << "Form8" << QPoint(100, 190) << "Label4(4)";
        QTest::newRow("the frame around its labels") << "Form8" << QPoint(10, 200) << "Frame1";
        QTest::newRow("the picture between") << "Form8" << QPoint(250, 150) << "Image1";
        QTest::newRow("Дальше") << "Form8" << QPoint(500, 300) << "Command2";
        QTest::newRow("the picture under the edge") << "Form8" << QPoint(573, 337) << "Image1";
        QTest::newRow("Выход.") << "Form9" << QPoint(80, 380) << "Command1";
        QTest::newRow("the farewell text") << "Form9" << QPoint(100, 100) << "Label1";
        QTest::newRow("the farewell picture") << "Form9" << QPoint(500, 200) << "Image1";
    }

    // The controls stack as designed: what a click at each point would reach.
    void onTop() {
        QFETCH(QString, screenName);
        QFETCH(QPoint, point);
        QFETCH(QString, controlName);
        Form& form = shown(screenName);
        // childAt() descends to the innermost visible child and takes the frontmost where siblings
        // overlap, so a point on a table label gives the label and not Frame1. It passes over
        // widgets that let mouse events through.
        QCOMPARE(form.childAt(point), &controlNamed(form, controlName));
    }

    void fonts_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("controlName");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        const QString sans = QStringLiteral("Liberation Sans");
        const QString narrow = QStringLiteral("Liberation Sans Narrow");
        QTest::newRow("Form8 Command4") << "Form8"
                                        << "Command4" << sans << 18 << true;
        QTest::newRow("Form8 Command3") << "Form8"
                                        << "Command3" << sans << 24 << true;
        QTest::newRow("Form8 Frame1") << "Form8"
                                      << "Frame1" << sans << 11 << false;
        // Index 1 is left out because it is in the table's top row, where the font is bold 11 px
        // sans; it has a row of its own below.
        for (int index : {0, 2, 3, 4})
            QTest::addRow("Form8 Label4(%d)", index)
                << "Form8" << QStringLiteral("Label4(%1)").arg(index) << narrow << 13 << false;
        for (int index : {1, 2, 3, 4})
            QTest::addRow("Form8 Label3(%d)", index)
                << "Form8" << QStringLiteral("Label3(%1)").arg(index) << sans << 11 << false;
        QTest::newRow("Form8 Label4(1)") << "Form8"
                                         << "Label4(1)" << sans << 11 << true;
        QTest::newRow("Form8 Label3(0)") << "Form8"
                                         << "Label3(0)" << sans << 11 << true;
        QTest::newRow("Form8 Command2") << "Form8"
                                        << "Command2" << sans << 26 << true;
        QTest::newRow("Form8 Command1") << "Form8"
                                        << "Command1" << sans << 18 << true;
        QTest::newRow("Form8 Text1") << "Form8"
                                     << "Text1" << sans << 18 << true;
        QTest::newRow("Form8 Label2") << "Form8"
                                      << "Label2" << sans << 16 << false;
        QTest::newRow("Form9 Command1") << "Form9"
                                        << "Command1" << sans << 26 << true;
        QTest::newRow("Form9 Label1") << "Form9"
                                      << "Label1" << sans << 26 << true;
    }

    void fonts() {
        QFETCH(QString, screenName);
        QFETCH(QString, controlName);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        Form& form = shown(screenName);
        // QFontInfo describes the font really used, where font() would just repeat the request. If
        // a family is not installed, its substitute's name shows up here and the row fails.
        const QFontInfo info(controlNamed(form, controlName).font());
        QCOMPARE(info.family(), family);
        QCOMPARE(info.pixelSize(), pixelSize);
        QCOMPARE(info.bold(), bold);
        QVERIFY(!info.italic());
    }

    void captionsFit_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("controlName");
        QTest::addColumn<QString>("text"); // empty: the caption it has
        QTest::newRow("Form8 Command1") << "Form8"
                                        << "Command1"
                                        << "";
        QTest::newRow("Form8 Command2") << "Form8"
                                        << "Command2"
                                        << "";
        QTest::newRow("Form8 Command3") << "Form8"
                                        << "Command3"
                                        << "";
        QTest::newRow("Form8 Command4") << "Form8"
                                        << "Command4"
                                        << "";
        QTest::newRow("Form8 Frame1") << "Form8"
                                      << "Frame1"
                                      << "";
        for (int index = 0; index <= 4; ++index) {
            QTest::addRow("Form8 Label3(%d)", index)
                << "Form8" << QStringLiteral("Label3(%1)").arg(index) << "";
            QTest::addRow("Form8 Label4(%d)", index)
                << "Form8" << QStringLiteral("Label4(%1)").arg(index) << "";
        }
        QTest::newRow("Form8 Label2") << "Form8"
                                      << "Label2"
                                      << "";
        // The label opens without the colon, so this longer text has to be tried by itself.
        QTest::newRow("Form8 Label2 with its colon") << "Form8"
                                                     << "Label2"
                                                     << "Количество правильных ответов:";
        QTest::newRow("Form8 Text1") << "Form8"
                                     << "Text1"
                                     << "";
        QTest::newRow("Form8 Text1 showing 10") << "Form8"
                                                << "Text1"
                                                << "10";
        QTest::newRow("Form9 Command1") << "Form9"
                                        << "Command1"
                                        << "";
        QTest::newRow("Form9 Label1") << "Form9"
                                      << "Label1"
                                      << "";
    }

    // Each caption fits its box in its own font: a button's on one line inside the bevel, a
    // label's wrapped at word breaks, the text box's on its one line, the frame's on its line.
    void captionsFit() {
        QFETCH(QString, screenName);
        QFETCH(QString, controlName);
        QFETCH(QString, text);
        Form& form = shown(screenName);
        QWidget& control = controlNamed(form, controlName);
        const QFontMetrics metrics(control.font());
        if (auto* button = qobject_cast<PictureButton*>(&control)) {
            const QString caption = text.isEmpty() ? button->text() : text;
            const QRect face = button->faceRect();
            // The advance is that of the whole caption unbroken, so a caption that would need a
            // second line fails.
            QVERIFY2(metrics.horizontalAdvance(caption) <= face.width(), qPrintable(caption));
            QVERIFY2(metrics.height() <= face.height(), qPrintable(caption));
        } else if (auto* label = qobject_cast<QLabel*>(&control)) {
            const QString caption = text.isEmpty() ? label->text() : text;
            QVERIFY2(wrappedTextFits(label->font(), caption, label->contentsRect()),
                     qPrintable(caption));
        } else if (auto* field = qobject_cast<QLineEdit*>(&control)) {
            const QString caption = text.isEmpty() ? field->text() : text;
            field->setText(caption);
            // The room the field leaves for its text inside its frame and margins.
            const QRect room = field->rect().adjusted(4, 2, -4, -2);
            QVERIFY2(metrics.horizontalAdvance(caption) <= room.width(), qPrintable(caption));
            QVERIFY2(metrics.height() <= room.height(), qPrintable(caption));
        } else {
            auto* frame = qobject_cast<Frame*>(&control);
            // A control of a class without a branch above ends here as a failure, instead of
            // passing unmeasured.
            QVERIFY(frame);
            // The caption sits on the line from 8 px in, with 2 px of room either side.
            QVERIFY(8 + metrics.horizontalAdvance(frame->caption()) + 4 <= frame->width());
        }
    }

    void colours_data() {
        QTest::addColumn<QString>("controlName");
        QTest::addColumn<QColor>("back");
        const QColor grey(0xE0, 0xE0, 0xE0);
        // The top row's colour comes from the running application's palette, so the expected value
        // follows the palette instead of being fixed. Building the QColor from rgb() makes it
        // opaque.
        const QColor workspace(QApplication::palette().color(QPalette::Dark).rgb());
        QTest::newRow("Label4(4)") << "Label4(4)" << QColor(0xC0, 0xFF, 0xC0);
        QTest::newRow("Label4(3)") << "Label4(3)" << QColor(0xFF, 0xFF, 0xC0);
        QTest::newRow("Label4(2)") << "Label4(2)" << QColor(0xFF, 0xE0, 0xC0);
        QTest::newRow("Label4(0)") << "Label4(0)" << QColor(0xFF, 0xC0, 0xC0);
        for (int index = 1; index <= 4; ++index)
            QTest::addRow("Label3(%d)", index) << QStringLiteral("Label3(%1)").arg(index) << grey;
        QTest::newRow("Label4(1)") << "Label4(1)" << workspace;
        QTest::newRow("Label3(0)") << "Label3(0)" << workspace;
    }

    // The table's labels are opaque, the corners of each in its own colour, and their texts
    // stand in the middle of their boxes.
    void colours() {
        QFETCH(QString, controlName);
        QFETCH(QColor, back);
        Form& form = shown("Form8");
        // grab() renders the form with its children into a picture, so the result includes the
        // overlapping of the controls and does not depend on other windows covering it.
        const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QWidget& label = controlNamed(form, controlName);
        // The label's position is relative to Frame1, but the picture is of the form: mapTo()
        // turns Label4(4)'s (72,120) into (80,184).
        const QRect box(label.mapTo(&form, QPoint(0, 0)), label.size());
        // A transparent label would let the frame's colour through at its corners, where the text
        // does not reach.
        for (const QPoint corner :
             {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            QCOMPARE(window.pixelColor(corner).rgb(), back.rgb());
        const auto [first, last] = inkColumns(window, box, back.rgb());
        // A label without ink gives first > last and fails here, before the gaps are worked out
        // from meaningless ends.
        QVERIFY(first <= last);
        // The gaps are the blank columns either side of the ink. If a box over columns 80 to 138
        // had ink from 95 to 122, they would be 15 and 16, a difference of 1, within the 2
        // allowed.
        const int leftGap = first - box.left();
        const int rightGap = box.right() - last;
        QVERIFY2(std::abs(leftGap - rightGap) <= 2,
                 qPrintable(QStringLiteral("gaps %1 and %2").arg(leftGap).arg(rightGap)));
    }

    void countBoxText_data() {
        QTest::addColumn<bool>("askForTheCount");
        QTest::newRow("first text") << false;
        QTest::newRow("the count") << true;
    }

    // Text1's text is dark red and centred in the box, before and after "узнать оценку".
    void countBoxText() {
        QFETCH(bool, askForTheCount);
        Form& form = shown("Form8");
        QLineEdit& field = form.textBox("Text1");
        if (askForTheCount) {
            QWidget& button = form.control("Command1");
            // The click goes through the button's own mouse handling, as a player's would. No
            // question has been answered in this test, so the count put into the field is 0.
            QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
            QCOMPARE(field.text(), QStringLiteral("0"));
        }
        field.clearFocus(); // no text cursor in the picture
        const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Three pixels are taken off each side to keep the field's border out of the ink: the box
        // at (392,64), 89x33, becomes (395,67), 83x27.
        const QRect inside = field.geometry().adjusted(3, 3, -3, -3);
        const QRgb base = field.palette().color(QPalette::Base).rgb();
        // If the blank part of the field were not in the base colour, it would be counted as ink,
        // and the gaps would come out near 0 wherever the text stood.
        QCOMPARE(window.pixel(inside.topLeft()), base);
        const auto [first, last] = inkColumns(window, inside, base);
        QVERIFY(first <= last);
        const int leftGap = first - inside.left();
        const int rightGap = inside.right() - last;
        // The field keeps room for the text cursor after the text, and the bold glyphs' side
        // bearings differ: centred text still leaves a few pixels more on the right. Left
        // aligned text would leave some twenty.
        QVERIFY2(std::abs(leftGap - rightGap) <= 4,
                 qPrintable(QStringLiteral("gaps %1 and %2").arg(leftGap).arg(rightGap)));
        // Smoothed glyph edges mix the text colour with the background, so one pixel of the pure
        // dark red is enough to prove the colour. The search keeps to the ink columns found above.
        bool fullInk = false;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = first; x <= last; ++x)
                fullInk = fullInk || window.pixel(x, y) == qRgb(0xC0, 0, 0);
        QVERIFY(fullInk);
    }

    // Beyond its controls the test screen shows its picture at the picture's own size from its
    // top-left corner, cut off at the right and the bottom.
    void testScreenPicture() {
        Form& form = shown("Form8");
        const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            QImage(picturePath("form8-background")).convertToFormat(QImage::Format_RGB32);
        // Both pictures are read at the same coordinates below, which is right only if the grab
        // has one pixel per window unit and the file has its expected size.
        QCOMPARE(picture.size(), QSize(576, 340));
        QCOMPARE(window.size(), QSize(574, 338));
        int compared = 0;
        // A region is a set of rectangles that do not overlap, so each pixel outside the controls
        // is compared once.
        for (const QRect& part : uncovered(form))
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x) {
                    if (window.pixel(x, y) != picture.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
                    ++compared;
                }
        // Guards against a pass without evidence: if the controls left little or nothing
        // uncovered, the loop would find no difference. More than half the window, 97006 pixels,
        // has to have been compared.
        QVERIFY(compared > 574 * 338 / 2);
    }

    // The farewell's picture starts 8 px left of the window: the picture's column 8 is the
    // window's column 0, its bottom 8 rows are cut off, and the 9 columns right of it show the
    // window's own button-face colour.
    void farewellPicture() {
        Form& form = shown("Form9");
        const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            QImage(picturePath("form9-background")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(800, 450));
        QCOMPARE(window.size(), QSize(801, 442));

        const QRgb buttonFace = QApplication::palette().color(QPalette::Button).rgb();
        // These columns are read straight from the grab, without uncovered(), since Label1 and
        // Command1 end further left, at columns 280 and 144.
        for (int y = 0; y < 442; ++y)
            for (int x = 792; x < 801; ++x)
                if (window.pixel(x, y) != buttonFace)
                    QFAIL(qPrintable(QStringLiteral("no button face at %1,%2").arg(x).arg(y)));

        int compared = 0;
        int differentUnshifted = 0;
        // The columns stop at 791 because the picture's index is 8 more: 791 reads picture column
        // 799, its last, and 792 would read outside the image.
        for (const QRect& part : uncovered(form))
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= std::min(part.right(), 791); ++x) {
                    if (window.pixel(x, y) != picture.pixel(x + 8, y))
                        QFAIL(qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
                    differentUnshifted += window.pixel(x, y) != picture.pixel(x, y);
                    ++compared;
                }
        QVERIFY(compared > 792 * 442 / 2);
        // The picture has detail enough that the same picture from x = 0 would look different.
        QVERIFY(differentUnshifted > 0);
    }
};

// The macro supplies main(), which creates the application object before the slots run;
// colours_data() needs that for the palette. The .moc file is included because a Q_OBJECT class
// declared in a source file has its generated code compiled along with it.
QTEST_MAIN(LayoutTest)
#include "tst_arithmetic_layout.moc"
