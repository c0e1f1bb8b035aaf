// What the X window system itself shows in the title bars of the test screen and the farewell.
// Runs on an X server of its own.
#include "game.h"

#include "arithmetic/form8.h"
#include "arithmetic/form9.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace forms;

namespace {

// A text property of the window as xprop reads it from the X server, or a note of its absence.
QString windowProperty(QWidget& window, const QString& name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), name});
    xprop.waitForFinished(10000);
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("= \"(.*)\"\\s*$")).match(out);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<none: %1>").arg(out);
}

} // namespace

class X11Test : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::GameRun> m_run;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        testing::prepareApplication();
    }
    void init() { m_run = std::make_unique<testing::GameRun>(); }
    void cleanup() { m_run.reset(); }

    void titles_data() {
        QTest::addColumn<bool>("farewell");
        QTest::addColumn<QString>("title");
        QTest::newRow("Form8") << false << "";
        QTest::newRow("Form9") << true << "Form9";
    }

    // The test screen's title bar shows no text at all, not the application's name; the
    // farewell's shows its caption alone.
    void titles() {
        QFETCH(bool, farewell);
        QFETCH(QString, title);
        Form& form = farewell ? static_cast<Form&>(screen<Form9>()) : screen<Form8>();
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const QString& name : {QStringLiteral("_NET_WM_NAME"), QStringLiteral("WM_NAME")}) {
            const QString shown = windowProperty(form, name);
            QVERIFY2(!shown.startsWith(u'<'), qPrintable(name + ": " + shown));
            QCOMPARE(shown.trimmed(), title);
        }
    }
};

QTEST_MAIN(X11Test)
#include "tst_arithmetic_x11.moc"
