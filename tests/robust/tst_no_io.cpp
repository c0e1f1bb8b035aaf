// The game reads, writes and sends nothing of its own. A whole play (zabava-play's full-play
// scenario: both activities twice, out by "Выход.") runs under strace on an X server of its own,
// and every call that opens, creates, renames or removes a file, starts a program or makes a
// socket is read back:
// - nothing is opened for writing and nothing is created, renamed or removed;
// - nothing under the source or build tree is opened but the program itself: its pictures,
//   fonts and translations come from the binary;
// - every socket is a local one (the display's, the session bus's), none reaches the network;
// - no other program is started;
// - the home folder it was given is as empty afterwards as before.
// Every path it opens is printed, grouped by folder.
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const QString sourceTree = QStringLiteral(ZABAVA_SOURCE_DIR);
const QString buildTree = QStringLiteral(ZABAVA_BUILD_DIR);
const QString program = QStringLiteral(ZABAVA_PLAY_PROGRAM);

struct Call {
    qint64 pid = 0;
    QString name;
    QString arguments;
    bool succeeded = false;
    QString result;
};

// One strace line: "name(arguments) = result".
std::optional<Call> parse(qint64 pid, const QString& line) {
    static const QRegularExpression shape(QStringLiteral(R"(^(\w+)\((.*)\)\s+=\s+(.+)$)"));
    const QRegularExpressionMatch match = shape.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    Call call;
    call.pid = pid;
    call.name = match.captured(1);
    call.arguments = match.captured(2);
    call.result = match.captured(3);
    call.succeeded = !call.result.startsWith(u'-');
    return call;
}

// The quoted strings among a call's arguments: its paths.
QStringList paths(const Call& call, const QString& workingFolder) {
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList found;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(call.arguments)) {
        QString path = match.captured(1);
        if (!path.startsWith(u'/') && !call.name.startsWith(QLatin1String("exec")))
            path = workingFolder + u'/' + path;
        found << QDir::cleanPath(path);
    }
    return found;
}

bool under(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + u'/');
}

// Paths grouped by their folder, one line per folder.
QString grouped(const QStringList& paths) {
    QMap<QString, QStringList> byFolder;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        byFolder[info.path()] << info.fileName();
    }
    QStringList lines;
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        QStringList names = it.value();
        names.removeDuplicates();
        lines << QStringLiteral("  %1/ (%2): %3")
                     .arg(it.key())
                     .arg(names.size())
                     .arg(names.join(' '));
    }
    return lines.join(u'\n');
}

} // namespace

class NoInputOutputTest : public QObject {
    Q_OBJECT

private slots:
    void fullPlayUnderStrace() {
        QTemporaryDir home;
        QTemporaryDir traces;
        QTemporaryDir workingFolder;
        QVERIFY(home.isValid() && traces.isValid() && workingFolder.isValid());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A home of its own, so that anything written there shows; the XDG folders under it.
        env.insert(QStringLiteral("HOME"), home.path());
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            env.remove(QString::fromLatin1(name));
        QVERIFY2(env.value(QStringLiteral("QT_QPA_PLATFORM")) == QStringLiteral("xcb"),
                 "run me on an X server (tools/with-xvfb)");

        QProcess strace;
        strace.setProcessEnvironment(env);
        strace.setWorkingDirectory(workingFolder.path());
        strace.start(QStringLiteral("strace"),
                     {QStringLiteral("-ff"), QStringLiteral("-qq"), QStringLiteral("-s"),
                      QStringLiteral("4096"), QStringLiteral("-o"), traces.filePath("trace"),
                      QStringLiteral("-e"),
                      QStringLiteral("trace=open,openat,openat2,creat,truncate,mkdir,mkdirat,"
                                     "rename,renameat,renameat2,unlink,unlinkat,rmdir,link,"
                                     "linkat,symlink,symlinkat,execve,execveat,socket,connect,"
                                     "bind"),
                      program, QStringLiteral("full-play")});
        QVERIFY2(strace.waitForFinished(180000), "the play did not end within three minutes");
        const QString out = QString::fromUtf8(strace.readAllStandardOutput());
        const QString err = QString::fromUtf8(strace.readAllStandardError());
        QCOMPARE(strace.exitStatus(), QProcess::NormalExit);
        QVERIFY2(strace.exitCode() == 0, qPrintable(err));
        // The play went all the way: the three runs of the test, then out.
        for (const QString& line : {QStringLiteral("count: 10"), QStringLiteral("count: 7"),
                                    QStringLiteral("count: 4"), QStringLiteral("on view: nothing")})
            QVERIFY2(out.contains(line), qPrintable(out));

        QList<Call> calls;
        const QStringList files = QDir(traces.path()).entryList({QStringLiteral("trace.*")});
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            QFile trace(traces.filePath(file));
            QVERIFY(trace.open(QIODevice::ReadOnly));
            const qint64 pid = file.section(u'.', 1).toLongLong();
            for (const QByteArray& line : trace.readAll().split('\n'))
                if (auto call = parse(pid, QString::fromUtf8(line)))
                    calls << *call;
        }

        const QString executable = QFileInfo(program).canonicalFilePath();
        QStringList read, lookedFor, wrote, changed, ownFiles, started, notStarted, sockets,
            network;
        bool gameStarted = false;
        for (const Call& call : calls) {
            const QStringList named = paths(call, workingFolder.path());
            const QString path = named.value(0);
            if (call.name.startsWith(QLatin1String("open")) || call.name == "creat") {
                static const QRegularExpression writing(
                    QStringLiteral(R"(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)"));
                // /dev/null takes what is written to it and keeps nothing.
                if ((call.name == "creat" || call.arguments.contains(writing)) &&
                    path != QStringLiteral("/dev/null"))
                    wrote << QStringLiteral("%1(%2) = %3")
                                 .arg(call.name, call.arguments, call.result);
                (call.succeeded ? read : lookedFor) << path;
                if (call.succeeded && (under(path, sourceTree) || under(path, buildTree)) &&
                    QFileInfo(path).canonicalFilePath() != executable)
                    ownFiles << path;
            } else if (call.name.startsWith(QLatin1String("exec"))) {
                // The first is strace starting the game itself.
                if (call.succeeded && !gameStarted &&
                    QFileInfo(path).canonicalFilePath() == executable)
                    gameStarted = true;
                else
                    (call.succeeded ? started : notStarted) << path;
            } else if (call.name == "socket" || call.name == "connect" || call.name == "bind") {
                const QString line =
                    QStringLiteral("%1(%2) = %3").arg(call.name, call.arguments, call.result);
                sockets << line;
                const bool local = call.name == "socket"
                                       ? call.arguments.startsWith("AF_UNIX")
                                       : call.arguments.contains("sa_family=AF_UNIX");
                if (!local)
                    network << line;
            } else {
                // mkdir, rename, unlink, link, symlink, truncate and the like: only a call that
                // did something changed something.
                const QString line =
                    QStringLiteral("%1(%2) = %3").arg(call.name, call.arguments, call.result);
                if (call.succeeded)
                    changed << line;
                else
                    lookedFor
                        << QStringLiteral("%1 (%2, refused: %3)").arg(path, call.name, call.result);
            }
        }
        read.removeDuplicates();
        notStarted.removeDuplicates();
        lookedFor.removeDuplicates();
        sockets.removeDuplicates();

        std::printf("Opened and read (%lld paths):\n%s\n", static_cast<long long>(read.size()),
                    qPrintable(grouped(read)));
        std::printf("Looked for, not there (%lld paths):\n%s\n",
                    static_cast<long long>(lookedFor.size()), qPrintable(grouped(lookedFor)));
        std::printf("Sockets:\n  %s\n", qPrintable(sockets.join(QStringLiteral("\n  "))));
        std::printf("Programs it tried to start and could not:\n  %s\n",
                    qPrintable(notStarted.join(QStringLiteral("\n  "))));
        std::fflush(stdout);

        QVERIFY(gameStarted);
        QVERIFY2(wrote.isEmpty(), qPrintable("opened for writing:\n" + wrote.join(u'\n')));
        QVERIFY2(changed.isEmpty(), qPrintable("changed the file system:\n" + changed.join(u'\n')));
        QVERIFY2(ownFiles.isEmpty(),
                 qPrintable("opened files of its own:\n" + ownFiles.join(u'\n')));
        QVERIFY2(network.isEmpty(),
                 qPrintable("sockets beyond the machine:\n" + network.join(u'\n')));
        QVERIFY2(started.isEmpty(), qPrintable("started programs:\n" + started.join(u'\n')));
        // A socket was seen at all: the trace is what it claims to be.
        QVERIFY2(!sockets.isEmpty(), "no socket, not even the display's");
        const QStringList leftAtHome =
            QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(leftAtHome.isEmpty(), qPrintable(leftAtHome.join(' ')));
    }
};

QTEST_MAIN(NoInputOutputTest)
#include "tst_no_io.moc"
