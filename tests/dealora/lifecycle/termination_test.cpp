// Ctrl+C, kill and a closed terminal (SIGHUP) end the real program by
// itself: the running step ends,
// the table closes and the process exits normally.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "core/platform/settingsstore.h"
#include "tests/core/signalsready.h"

#include <csignal>

namespace {

using core::testing::catchesTerminationSignals;

// One real run of the program in a home folder of its own, ended by a signal.
struct RealRun {
    QTemporaryDir home;
    RealRun()
    {
        QDir(home.path()).mkpath(QStringLiteral("config"));
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString config() const { return home.filePath(QStringLiteral("config")); }

    void runUntil(int signalNumber)
    {
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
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

    // The store of this home, seen from the test.
    template <class F>
    void withStore(F f)
    {
        const QString before = core::SettingsStore::location();
        core::SettingsStore::setLocation(config());
        {
            core::SettingsStore store;
            f(store);
            store.sync();
        }
        core::SettingsStore::setLocation(before);
    }

    QByteArray log() const
    {
        QFile f(home.filePath(QStringLiteral("state/dealora/stat.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST(Termination, EachSignalEndsTheProgramByItself)
{
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        RealRun run;
        ASSERT_TRUE(run.home.isValid());
        run.runUntil(signalNumber);
    }
}


// What one run keeps, the next run reads and keeps again: the jackpot, the
// meters, the statistics, the options; the run number counts the runs, and
// the run log gets one block per run. A signal saves as the closing steps do.
TEST(RealRuns, ValuesCarryFromOneRunToTheNextAndASignalSavesThem)
{
    RealRun run;
    run.withStore([](core::SettingsStore& s) {
        s.writeInteger("vol", "format", 12345);
        s.writeInteger("vol", "bon1", 7);
        s.writeInteger("vol", "num", 4);
        s.writeInteger("vol", "3", 3);
        s.writeInteger("vol", "1", 2);
        s.writeInteger("stat", "stp", 2);
        s.writeInteger("stat", "strba", 5);
        s.writeInteger("stat", "stcst", 300);
    });
    for (int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        run.runUntil(signalNumber);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    run.withStore([](core::SettingsStore& s) {
        EXPECT_EQ(s.readInteger("vol", "num", -1), 6);
        EXPECT_EQ(s.readInteger("vol", "format", -1), 12345);
        EXPECT_EQ(s.readInteger("vol", "bon1", -1), 7);
        EXPECT_EQ(s.readInteger("vol", "bon", -1), 0);
        EXPECT_EQ(s.readInteger("vol", "3", -1), 3);
        EXPECT_EQ(s.readInteger("vol", "1", -1), 2);
        EXPECT_EQ(s.readInteger("vol", "screen", -1), 0);
        EXPECT_EQ(s.readInteger("stat", "stp", -1), 2);
        EXPECT_EQ(s.readInteger("stat", "strba", -1), 5);
        EXPECT_EQ(s.readInteger("stat", "stcst", -1), 300);
        EXPECT_EQ(s.readInteger("stat", "stcw", -1), 300);
        EXPECT_EQ(s.readInteger("stat", "stcl", -1), 0);
    });
    const QByteArray log = run.log();
    EXPECT_TRUE(log.contains("game's number  5\r\n")) << log.constData();
    EXPECT_TRUE(log.contains("game's number  6\r\n")) << log.constData();
    EXPECT_EQ(log.count("dealora OFF - "), 2);
}

}  // namespace
