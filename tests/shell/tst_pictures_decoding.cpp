// How the pictures are decoded: at the size each screen shows them, the button picture once for
// all the buttons, ahead of need on worker threads with the same result as on demand, and again
// after the cache has let a picture go, without the screen looking any different.
#include "gametest.h"

#include "shell/controls.h"
#include "shell/form1.h"
#include "shell/pictures.h"
#include "shell/startup.h"

#include <QImageReader>
#include <QTest>

#include <cmath>
#include <set>
#include <typeinfo>

using forms::Pictures;
using forms::PictureUse;

namespace {

// The screens and their pictures, as the window thread shows them.
struct Shown {
    QList<forms::PictureBox*> boxes;
    QList<forms::PictureButton*> buttons;
};

Shown shownOn(forms::Form& form) {
    return {form.findChildren<forms::PictureBox*>(), form.findChildren<forms::PictureButton*>()};
}

void addScreens() {
    QTest::addColumn<QString>("screenName");
    for (const QString& name : testing::screenNames())
        QTest::newRow(qPrintable(name)) << name;
}

// The shared cache as the game starts: no decoded picture held.
Pictures& freshPictures() {
    Pictures::shared().waitForPrepared();
    Pictures::shared().keepOnly({}, 1.0);
    return Pictures::shared();
}

// Shows the screen and waits for nothing: grab() paints every control of it now.
QImage paintedOnView(forms::Form& form) {
    form.setVisible(true);
    return form.grab().toImage();
}

} // namespace

class PicturesDecodingTest : public testing::GameTest {
    Q_OBJECT

private slots:
    // What a screen's boxes and buttons ask for is what the game decodes ahead of that screen:
    // once it is prepared, the window thread decodes nothing while the screen is painted.
    void preparedPicturesAreAllAScreenNeeds_data() { addScreens(); }
    void preparedPicturesAreAllAScreenNeeds() {
        QFETCH(QString, screenName);
        forms::Form& form = testing::screenNamed(screenName);
        Pictures& pictures = freshPictures();
        pictures.prepare(zabava::picturesShownOn(typeid(form)), form.devicePixelRatioF());
        pictures.waitForPrepared();
        const int before = pictures.decodedOnDemand();
        paintedOnView(form);
        QCOMPARE(pictures.decodedOnDemand(), before);
    }

    // Each picture box's picture is held at the box's own device size when stretched, at its
    // own size otherwise; the button picture at the smallest of the decoder's scales that still
    // covers the widest face. Nothing else is held.
    void decodedAtTheSizeShown_data() { addScreens(); }
    void decodedAtTheSizeShown() {
        QFETCH(QString, screenName);
        forms::Form& form = testing::screenNamed(screenName);
        Pictures& pictures = freshPictures();
        QCOMPARE(pictures.decodedBytes(), 0);
        paintedOnView(form);
        const qreal ratio = form.devicePixelRatioF();
        const Shown shown = shownOn(form);

        qint64 expected = 0;
        std::set<std::string> seen;
        for (forms::PictureBox* box : shown.boxes) {
            const QImage image = box->stretches()
                                     ? pictures.stretched(box->picture(), box->size(), ratio)
                                     : pictures.natural(box->picture());
            const QSize wanted =
                box->stretches() ? box->size() * ratio : Pictures::pixelSize(box->picture());
            QCOMPARE(image.size(), wanted);
            const std::string key = std::string(box->picture()) + "@" +
                                    std::to_string(wanted.width()) + "x" +
                                    std::to_string(wanted.height());
            if (seen.insert(key).second)
                expected += image.sizeInBytes();
        }
        qint64 faceBytes = 0;
        if (!shown.buttons.isEmpty()) {
            int widest = 0;
            for (forms::PictureButton* button : shown.buttons) {
                widest = std::max(widest, int(std::ceil(button->faceRect().width() * ratio)));
                const QSize face = button->faceRect().size();
                faceBytes += pictures.face("button", face, ratio).sizeInBytes();
            }
            const QImage covering = pictures.covering("button", widest);
            const QSize full = Pictures::pixelSize("button");
            QVERIFY(covering.width() >= widest);
            // One eighth of a step smaller would no longer cover the widest face.
            QVERIFY(covering.width() - (full.width() + 7) / 8 < widest);
            expected += covering.sizeInBytes();
        }
        // Beside the faces made for this screen's buttons, all that is held is what it shows.
        QCOMPARE(pictures.decodedBytes(), expected + faceBytes);
    }

    // The test screen has four buttons: they share the button picture, which is built in
    // already decoded at the size they need, so that only the background is decoded, and
    // painting the screen again decodes nothing.
    void buttonPictureDecodedOnce() {
        forms::Form& form = testing::screenNamed(QStringLiteral("Form8"));
        Pictures& pictures = freshPictures();
        const Shown shown = shownOn(form);
        QCOMPARE(shown.buttons.size(), 4);
        QCOMPARE(shown.boxes.size(), 1);
        const int before = pictures.decodedOnDemand();
        paintedOnView(form);
        QCOMPARE(pictures.decodedOnDemand() - before, 1);
        form.grab();
        for (forms::PictureButton* button : shown.buttons)
            button->repaint();
        QCOMPARE(pictures.decodedOnDemand() - before, 1);
    }

    // The title screen is on view before anything could be decoded for it: its pictures are
    // built in already decoded, and are exactly what decoding them at that size gives.
    void titlePicturesBuiltInDecoded() {
        Pictures& pictures = freshPictures();
        const std::vector<forms::PictureUse> uses = zabava::picturesShownOn(typeid(Form1));
        QVERIFY(!uses.empty());
        const int before = pictures.decodedOnDemand();
        pictures.prepare(uses, 1.0);
        // Held the moment they are asked for: nothing was left for a worker to decode.
        const qint64 held = pictures.decodedBytes();
        qint64 shown = 0;
        for (const forms::PictureUse& use : uses) {
            const QImage image = pictures.picture(use, 1.0);
            shown += image.sizeInBytes();
            QImageReader reader(forms::picturePath(use.name));
            reader.setScaledSize(image.size());
            const QImage decoded = reader.read();
            QVERIFY2(!decoded.isNull(), use.name.data());
            QCOMPARE(image.convertToFormat(decoded.format()), decoded);
        }
        QCOMPARE(held, shown);
        QCOMPARE(pictures.decodedOnDemand(), before);
    }

    // A screen looks the same whether its pictures were decoded ahead on the workers, on
    // demand by the window thread, or again after the cache let them go.
    void sameScreenHoweverDecoded_data() { addScreens(); }
    void sameScreenHoweverDecoded() {
        QFETCH(QString, screenName);
        forms::Form& form = testing::screenNamed(screenName);
        Pictures& pictures = freshPictures();
        const QImage onDemand = paintedOnView(form);

        pictures.keepOnly({}, 1.0);
        pictures.prepare(zabava::picturesShownOn(typeid(form)), form.devicePixelRatioF());
        pictures.waitForPrepared();
        QCOMPARE(form.grab().toImage(), onDemand);

        pictures.keepOnly({}, 1.0);
        QCOMPARE(form.grab().toImage(), onDemand);
    }

    // Workers and the window thread asking for the same pictures at the same time: each picture
    // is decoded once, and what the window thread gets is the picture itself.
    void workersAndWindowThreadTogether() {
        const std::vector<PictureUse> uses = {
            {PictureUse::Kind::Stretched, "form4-background", QSize(832, 456)},
            {PictureUse::Kind::Stretched, "form4-image3", QSize(264, 185)},
            {PictureUse::Kind::Natural, "form8-background", {}},
            {PictureUse::Kind::Covering, "button", QSize(229, 0)},
        };
        Pictures reference;
        std::vector<QImage> expected;
        for (const PictureUse& use : uses)
            expected.push_back(reference.picture(use, 1.0));

        for (int round = 0; round < 5; ++round) {
            Pictures pictures;
            pictures.prepare(uses, 1.0);
            // Asked for in the reverse order, so that some are under way and some still queued.
            for (std::size_t i = uses.size(); i-- > 0;)
                QCOMPARE(pictures.picture(uses[i], 1.0), expected[i]);
            pictures.waitForPrepared();
            qint64 bytes = 0;
            for (const QImage& image : expected)
                bytes += image.sizeInBytes();
            QCOMPARE(pictures.decodedBytes(), bytes);
        }
    }

    // A picture that is not built in is an error when a screen asks for it, as before; asking
    // for it ahead of need is not.
    void missingPicture() {
        Pictures pictures;
        pictures.prepare({{PictureUse::Kind::Natural, "no-such-picture", {}}}, 1.0);
        pictures.waitForPrepared();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, pictures.natural("no-such-picture"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 pictures.stretched("no-such-picture", QSize(10, 10), 1.0));
    }
};

QTEST_MAIN(PicturesDecodingTest)
#include "tst_pictures_decoding.moc"
