// Every caption that stands straight on a picture is readable: against the picture pixels in its
// box, its text colour reaches a contrast ratio of 4.5:1 at the median and 3:1 for 95% of them.
#include "gametest.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace forms;

namespace {

// Relative luminance as the Web Content Accessibility Guidelines define it.
double luminance(const QColor& colour) {
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class CaptionContrastTest : public testing::GameTest {
    Q_OBJECT

private slots:

    void captionIsReadable_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("label");
        testing::GameRun run;
        for (const QString& name : testing::screenNames()) {
            Form& form = testing::screenNamed(name);
            for (QWidget* control : form.controls())
                if (auto* label = qobject_cast<QLabel*>(control);
                    label && !label->autoFillBackground())
                    QTest::addRow("%s %s", qPrintable(name), qPrintable(label->objectName()))
                        << name << label->objectName();
        }
    }

    void captionIsReadable() {
        QFETCH(QString, screenName);
        QFETCH(QString, label);
        Form& form = testing::screenNamed(screenName);
        form.setVisible(true);
        QLabel& caption = form.label(label.toStdString());
        const QColor text = caption.palette().color(QPalette::WindowText);
        // What lies under the caption: the screen drawn without it.
        caption.hide();
        const QImage under =
            form.grab(QRect(caption.mapTo(&form, QPoint(0, 0)), caption.size())).toImage();
        caption.show();

        std::vector<double> ratios;
        for (int y = 0; y < under.height(); ++y)
            for (int x = 0; x < under.width(); ++x)
                ratios.push_back(contrast(text, under.pixelColor(x, y)));
        QVERIFY(!ratios.empty());
        std::sort(ratios.begin(), ratios.end());
        const double median = ratios[ratios.size() / 2];
        const double fifthPercentile = ratios[ratios.size() / 20];
        qInfo("%s: median %.1f, 95%% at least %.1f", qPrintable(label), median, fifthPercentile);
        QVERIFY2(median >= 4.5, qPrintable(QString::number(median)));
        QVERIFY2(fifthPercentile >= 3.0, qPrintable(QString::number(fifthPercentile)));
    }
};

QTEST_MAIN(CaptionContrastTest)
#include "tst_caption_contrast.moc"
