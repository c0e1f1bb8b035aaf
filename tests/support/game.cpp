/*
 * Backs the tests' game runtime, the boxes that need no window, and the child programs. GameRun
 * and ScriptedBoxes both act through the shell's one current set of boxes: ScriptedBoxes puts
 * itself there while it lives, and either destructor clears it. play() and runGame() differ only
 * in program and arguments; runChild() sets the environment, waits and collects the result.
 */
#include "game.h"

#include "shell/form.h"
#include "shell/look.h"
#include "shell/startup.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

namespace testing {

void prepareApplication() {
    zabava::nameTheGame();
    forms::prepareApplication();
    forms::loadBuiltInFonts();
    forms::QtTranslations translations(*qApp);
    translations.read();
    translations.install();
}

// The callback writes m_endStatus, which is declared before m_screens and so is constructed
// earlier and destroyed later than the screens holding the callback.
GameRun::GameRun()
    : m_screens([this](int status) { m_endStatus = status; }) {}

GameRun::~GameRun() {
    forms::setBoxes(nullptr);
}

QList<QWidget*> GameRun::onView() const {
    QList<QWidget*> visible;
    for (forms::Form* form : m_screens.made())
        if (form->isVisible())
            visible << form;
    return visible;
}

ScriptedBoxes::ScriptedBoxes() {
    forms::setBoxes(this);
}

ScriptedBoxes::~ScriptedBoxes() {
    forms::setBoxes(nullptr);
}

void ScriptedBoxes::messageBox(const QString& text, int style, const QString& title) {
    calls << Call{false, text, title, style};
    if (duringMessage)
        duringMessage(calls.back());
}

QString ScriptedBoxes::inputBox(const QString& prompt, const QString& title) {
    calls << Call{true, prompt, title, -1};
    // Running out of answers is no error: the empty text stands for a cancelled box.
    if (answers.empty())
        return QString();
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

namespace {

ChildRun runChild(const QString& program, const QStringList& arguments,
                  const QStringList& environment) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set before the caller's settings, so that these can replace or remove it.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& setting : environment) {
        // "A=b=c" sets A to "b=c", as the first equals sign splits; a bare "QT_QPA_PLATFORM"
        // removes the offscreen default.
        const qsizetype equals = setting.indexOf(u'=');
        if (equals < 0)
            env.remove(setting);
        else
            env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ChildRun run;
    // False after 60 seconds, but also when the program could not start; both count as crashed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.crashed = true;
    }
    run.exitCode = process.exitCode();
    run.crashed = run.crashed || process.exitStatus() == QProcess::CrashExit;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

ChildRun play(const QString& scenario, const QStringList& environment) {
    return runChild(QStringLiteral(ZABAVA_PLAY), {scenario}, environment);
}

ChildRun runGame(const QStringList& environment) {
    return runChild(QStringLiteral(ZABAVA_GAME), {}, environment);
}

} // namespace testing
