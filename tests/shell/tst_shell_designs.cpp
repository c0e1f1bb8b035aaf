// The opening screens exactly as designed: every control's box in pixels, stacking, fonts,
// colours, captions that fit, and what resizing and the uncovered strips show.
#include "gametest.h"

#include "shell/controls.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/pictures.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace forms;

namespace {

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

using PixelBoxes = QList<QPair<QString, QRect>>;

class DesignsTest : public testing::GameTest {
    Q_OBJECT

private slots:

    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("expected");
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("below half a pixel") << 22 << 1;
        QTest::newRow("half a pixel and more") << 23 << 2;
        QTest::newRow("less than half") << 7 << 0;
        QTest::newRow("just over half") << 8 << 1;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("above the window") << -120 << -8;
        QTest::newRow("a little above") << -8 << -1;
        QTest::newRow("hardly above") << -7 << 0;
        QTest::newRow("a wide box") << 13680 << 912;
    }

    // Twips become whole pixels, the nearest ones.
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, expected);
        QCOMPARE(pixels(twips), expected);
    }

    void geometry_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        // Topmost first, boxes in pixels.
        QTest::addColumn<PixelBoxes>("boxes");
        QTest::newRow("Form1") << "Form1"
                               << "Form1" << QSize(791, 440)
                               << PixelBoxes{{"Command1", {640, 376, 137, 49}},
                                             {"Label1", {360, 24, 313, 81}},
                                             {"Image1", {0, 0, 792, 441}}};
        QTest::newRow("Form2") << "Form2"
                               << "Form2" << QSize(1005, 518)
                               << PixelBoxes{{"Command1", {760, 464, 209, 41}},
                                             {"Label3", {40, 432, 249, 65}},
                                             {"Label2", {336, 72, 641, 401}},
                                             {"Label1", {320, 24, 329, 49}},
                                             {"Image1", {0, -8, 1004, 526}}};
        QTest::newRow("Form3") << "Form3"
                               << "Form3" << QSize(911, 408)
                               << PixelBoxes{{"Command2", {704, 344, 169, 57}},
                                             {"Command1", {24, 344, 201, 57}},
                                             {"Label2", {696, 240, 185, 73}},
                                             {"Label1", {24, 168, 241, 169}},
                                             {"Image1", {0, 0, 912, 408}}};
    }

    // PixelBoxes in pixels and the stacking order, topmost first; resizing moves and scales
    // nothing.
    void geometry() {
        QFETCH(QString, screenName);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(PixelBoxes, boxes);
        Form& form = testing::screenNamed(screenName);
        QCOMPARE(form.windowTitle(), caption);
        QCOMPARE(form.size(), client);
        // An ordinary window: title bar, close, minimise and maximise boxes, freely sizable, the
        // platform's own icon.
        QCOMPARE(form.windowType(), Qt::Window);
        QVERIFY(!(form.windowFlags() & Qt::CustomizeWindowHint));
        QCOMPARE(form.minimumSize(), QSize(0, 0));
        QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QVERIFY(form.windowIcon().isNull());

        QStringList stacked; // bottom first, as Qt keeps its children
        for (QObject* child : form.children())
            if (child->isWidgetType())
                stacked.prepend(child->objectName());
        QStringList expected;
        for (const auto& [name, box] : boxes)
            expected << name;
        QCOMPARE(stacked, expected);

        form.setVisible(true);
        for (QSize size : {client, QSize(1500, 1000), QSize(300, 200), client}) {
            form.resize(size);
            QApplication::processEvents();
            for (const auto& [name, box] : boxes)
                QCOMPARE(form.control(name.toStdString()).geometry(), box);
        }
    }

    // The game starts with its built-in fonts still going into Qt's font database while the
    // title screen is being made. On a system with no fonts of its own (the system's rendering
    // settings, but none of its font folders), the title screen it shows is exactly the one
    // made here after a plain set-up, letter for letter.
    void titleScreenAsTheGameStartsIt() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile settings(folder.filePath(QStringLiteral("fonts.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(
            QStringLiteral("<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>\n"
                           "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                           "  <cachedir>%1</cachedir>\n"
                           "</fontconfig>\n")
                .arg(folder.filePath(QStringLiteral("cache")))
                .toUtf8());
        settings.close();
        const testing::ChildRun run =
            testing::play(QStringLiteral("title-picture"),
                          {QStringLiteral("ZABAVA_TOUR_DIR=") + folder.path(),
                           QStringLiteral("FONTCONFIG_FILE=") + settings.fileName()});
        QVERIFY2(!run.crashed, run.err.constData());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QImage started(folder.filePath(QStringLiteral("Form1.png")));
        QVERIFY(!started.isNull());

        Form& form = testing::screenNamed(QStringLiteral("Form1"));
        form.setVisible(true);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.grab().toImage().convertToFormat(QImage::Format_RGB32),
                 started.convertToFormat(QImage::Format_RGB32));
    }

    void looks_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour"); // a label's text, a button's face
        const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
        QTest::newRow("Form1 Command1")
            << "Form1"
            << "Command1" << 26 << true << false << QColor(0xC0, 0xFF, 0xFF);
        QTest::newRow("Form1 Label1")
            << "Form1"
            << "Label1" << 32 << true << false << QColor(0x00, 0x00, 0x40);
        QTest::newRow("Form2 Command1") << "Form2"
                                        << "Command1" << 26 << true << false << buttonFace();
        QTest::newRow("Form2 Label3") << "Form2"
                                      << "Label3" << 26 << true << false << buttonText;
        QTest::newRow("Form2 Label2") << "Form2"
                                      << "Label2" << 24 << true << false << buttonText;
        QTest::newRow("Form2 Label1") << "Form2"
                                      << "Label1" << 26 << true << true << buttonText;
        QTest::newRow("Form3 Command2") << "Form3"
                                        << "Command2" << 26 << true << false << buttonFace();
        QTest::newRow("Form3 Command1")
            << "Form3"
            << "Command1" << 26 << true << false << QColor(0x80, 0xFF, 0xFF);
        QTest::newRow("Form3 Label2") << "Form3"
                                      << "Label2" << 32 << true << false << buttonText;
        QTest::newRow("Form3 Label1") << "Form3"
                                      << "Label1" << 32 << true << false << buttonText;
    }

    // Fonts resolve to the built-in stand-ins at their sizes; colours are as designed; every
    // caption fits its box in the font it is drawn with.
    void looks() {
        QFETCH(QString, screenName);
        QFETCH(QString, name);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        Form& form = testing::screenNamed(screenName);
        QWidget& control = form.control(name.toStdString());
        const QFontInfo info(control.font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(info.pixelSize(), pixelSize);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
        const QFontMetrics metrics(control.font());

        if (auto* button = qobject_cast<PictureButton*>(&control)) {
            QCOMPARE(button->faceColour(), colour);
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
            const QRect face = button->faceRect();
            QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= face.width(),
                     qPrintable(button->text()));
            QVERIFY(metrics.height() <= face.height());
        } else {
            auto* label = qobject_cast<QLabel*>(&control);
            QVERIFY(label);
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            QVERIFY(!label->autoFillBackground()); // every label here is transparent
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, label->width(), 100000),
                                     Qt::TextWordWrap | Qt::AlignLeft, label->text());
            QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                     qPrintable(QStringLiteral("%1 needs %2 x %3")
                                    .arg(name)
                                    .arg(needed.width())
                                    .arg(needed.height())));
        }
    }

    // The introduction: about 560 characters of Russian in six sentences, shown as written.
    void introductionParagraph() {
        const QString text = screen<Form2>().label("Label2").text();
        QVERIFY2(text.size() >= 540 && text.size() <= 590,
                 qPrintable(QString::number(text.size())));
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("[.!?](\\s|$)"))), 6);
        QVERIFY(text.contains(QStringLiteral("Нелли")));
        QCOMPARE(text, text.trimmed());
    }

    // The introduction's background starts 8 pixels above the window and stops one pixel short
    // of its right edge, where the window's own button-face colour shows.
    void introductionBackground() {
        Form2& form = screen<Form2>();
        form.setVisible(true);
        const QImage shown = form.grab().toImage();
        QCOMPARE(shown.size(), QSize(1005, 518));
        for (int y = 0; y < shown.height(); ++y)
            QCOMPARE(shown.pixelColor(1004, y), buttonFace());
        const QImage picture = Pictures::shared().stretched("button", QSize(1004, 526), 1.0);
        for (int y = 0; y < 420; y += 7)
            QCOMPARE(shown.pixelColor(5, y), picture.pixelColor(5, y + 8));
        // Where the button lies over the paragraph's box, the button is on top.
        QCOMPARE(form.childAt(QPoint(770, 470)), &form.control("Command1"));
    }

    // A larger window shows the button face beyond the background and keeps the picture as it
    // was.
    void enlargedWindowShowsButtonFace_data() {
        QTest::addColumn<QString>("screenName");
        QTest::newRow("Form1") << "Form1";
        QTest::newRow("Form2") << "Form2";
        QTest::newRow("Form3") << "Form3";
    }

    void enlargedWindowShowsButtonFace() {
        QFETCH(QString, screenName);
        Form& form = testing::screenNamed(screenName);
        form.setVisible(true);
        const QImage before = form.grab().toImage();
        form.resize(form.width() + 200, form.height() + 150);
        const QImage after = form.grab().toImage();
        QCOMPARE(after.pixelColor(after.width() - 1, after.height() - 1), buttonFace());
        QCOMPARE(after.pixelColor(after.width() - 100, 10), buttonFace());
        QCOMPARE(after.pixelColor(10, after.height() - 50), buttonFace());
        QCOMPARE(after.copy(0, 0, before.width(), before.height()), before);
    }
};

QTEST_MAIN(DesignsTest)
#include "tst_shell_designs.moc"
