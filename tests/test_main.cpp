// One main for every test program: no display, no sound card, pauses that
// take no time, settings and run histories that never touch the player's
// own files, and no desktop card decks in the games' lists unless a test
// puts them there.
#include "core/platform/pause.h"
#include "core/platform/settingsstore.h"
#include "core/platform/svgdeck.h"
#include "core/platform/termination.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test starts with no end of the game asked for (a test that sends
// the table a signal leaves the mark set).
class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { core::setTerminationRequested(false); }
};

int main(int argc, char** argv)
{
    // gtest_discover_tests runs the binary without the test environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        static QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }
    QApplication app(argc, argv);
    core::Pause::setTimeScale(0.0);
    QTemporaryDir settingsDir;
    core::SettingsStore::setLocation(settingsDir.path());
    core::SvgDeck::setSearchFolders({});
    // The run histories go to a folder of the test's own.
    QTemporaryDir dataDir;
    qputenv("XDG_DATA_HOME", dataDir.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
