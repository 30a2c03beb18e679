// Ctrl+C and kill end the real program by itself, as its closing steps do:
// without a question or a window left open, and with the kept values saved
// for the next run.
#include "tests/core/signalsready.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Starts the real program in `home`, lets it reach its event loop and sends
// it `signal`; true when it ended normally.
::testing::AssertionResult runAndSignal(const QString& home, int signal)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(home);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(QStringLiteral(GRIDORA_BINARY), {});
    if (!game.waitForStarted(5000))
        return ::testing::AssertionFailure() << "did not start";
    // Wait until the game has taken its signals (a busy machine may need
    // more than a second for that), and a little longer for its table.
    QElapsedTimer waited;
    waited.start();
    while (game.state() == QProcess::Running && !core::testing::catchesTerminationSignals(game.processId()) &&
           waited.elapsed() < 20000)
        game.waitForFinished(50);
    game.waitForFinished(300);
    if (game.state() != QProcess::Running)
        return ::testing::AssertionFailure() << "ended by itself: " << game.readAll().toStdString();
    if (!core::testing::catchesTerminationSignals(game.processId()))
        return ::testing::AssertionFailure() << "never took its signals";
    ::kill(static_cast<pid_t>(game.processId()), signal);
    if (!game.waitForFinished(5000)) {
        game.kill();
        game.waitForFinished(1000);
        return ::testing::AssertionFailure() << "still running after the signal";
    }
    if (game.exitStatus() != QProcess::NormalExit || game.exitCode() != 0)
        return ::testing::AssertionFailure() << "exit code " << game.exitCode() << ": " << game.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

QString storeFile(const QTemporaryDir& home) { return home.filePath(QStringLiteral("Locallesem2.ini")); }

TEST(Signals, CtrlCAndKillEndTheGameNormallyAndSaveTheKeptValues)
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(runAndSignal(home.path(), signal));
        QSettings ini(storeFile(home), QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("vol/screen")).toString(), QStringLiteral("0"));
        EXPECT_EQ(ini.value(QStringLiteral("linep/num")).toString(), QStringLiteral("2"));
        EXPECT_EQ(ini.value(QStringLiteral("linep/speed")).toString(), QStringLiteral("6"));
        EXPECT_EQ(ini.value(QStringLiteral("linep/hint")).toString(), QStringLiteral("0"));
        EXPECT_EQ(ini.value(QStringLiteral("linep/jbon")).toString(), QStringLiteral("10000"));
    }
}

// Two real runs: the second starts with what the first left (and what the
// other game put in the shared file stays).
TEST(Signals, ValuesCarryFromOneRunOfTheProgramToTheNext)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(runAndSignal(home.path(), SIGTERM));
    {
        QSettings ini(storeFile(home), QSettings::IniFormat);
        ini.setValue(QStringLiteral("linep/jbon"), QStringLiteral("23456"));
        ini.setValue(QStringLiteral("linep/bonkl"), QStringLiteral("300"));
        ini.setValue(QStringLiteral("linep/speed"), QStringLiteral("10"));
        ini.setValue(QStringLiteral("vol/other"), QStringLiteral("5"));
    }
    ASSERT_TRUE(runAndSignal(home.path(), SIGTERM));
    QSettings ini(storeFile(home), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("linep/num")).toString(), QStringLiteral("3"));
    EXPECT_EQ(ini.value(QStringLiteral("linep/jbon")).toString(), QStringLiteral("23456"));
    EXPECT_EQ(ini.value(QStringLiteral("linep/bonkl")).toString(), QStringLiteral("44"));   // eight bits
    EXPECT_EQ(ini.value(QStringLiteral("linep/speed")).toString(), QStringLiteral("10"));
    EXPECT_EQ(ini.value(QStringLiteral("vol/other")).toString(), QStringLiteral("5"));
}

}  // namespace
