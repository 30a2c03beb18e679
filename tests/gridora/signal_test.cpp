// Ctrl+C and kill end the real program by itself, as its closing steps do.
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(Signals, CtrlCAndKillEndTheGameNormally)
{
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        QProcess game;
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(home.path());
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(QStringLiteral(GRIDORA_BINARY), {});
        ASSERT_TRUE(game.waitForStarted(5000));
        // Give the game time to show its table and enter its event loop.
        game.waitForFinished(1000);
        ASSERT_EQ(game.state(), QProcess::Running) << game.readAll().toStdString();
        ::kill(static_cast<pid_t>(game.processId()), signal);
        const bool ended = game.waitForFinished(5000);
        if (!ended)
            game.kill();
        ASSERT_TRUE(ended) << "still running after the signal";
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0) << game.readAll().toStdString();
    }
}

}  // namespace
