// Ctrl+C and kill end the real program by itself: the running step ends,
// the table closes and the process exits normally.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Whether the process has its own handlers for both signals yet (before
// that, a signal would end it the default way).
bool catchesTerminationSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
        const qulonglong wanted = (1ULL << (SIGINT - 1)) | (1ULL << (SIGTERM - 1));
        return ok && (caught & wanted) == wanted;
    }
    return false;
}

TEST(Termination, EachSignalEndsTheProgramByItself)
{
    for (int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QDir(home.path()).mkpath(QStringLiteral("config"));
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(home.path());
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(QStringLiteral(DEALORA_BINARY), {});
        ASSERT_TRUE(game.waitForStarted(10000));

        QElapsedTimer waited;
        waited.start();
        while (!catchesTerminationSignals(game.processId()) && waited.elapsed() < 20000 &&
               game.state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_TRUE(catchesTerminationSignals(game.processId())) << "the game never took the signals";

        ::kill(static_cast<pid_t>(game.processId()), signalNumber);
        const bool ended = game.waitForFinished(5000);
        if (!ended)
            game.kill();
        ASSERT_TRUE(ended) << "still running after the signal";
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
    }
}

}  // namespace
