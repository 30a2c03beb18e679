// The main of the tests that need a real X display: the program starts a
// private Xvfb before Qt and stops it at the end. Without Xvfb (or when
// gtest only lists the tests) Qt runs offscreen and those tests skip.
#include "core/platform/pause.h"
#include "core/platform/settingsstore.h"
#include "core/ui/gamestart.h"

#include "tests/core/x11/xvfb.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    pid_t server = -1;
    std::string display;
    if (!GTEST_FLAG_GET(list_tests))
        server = x11testing::startXvfb(display);
    if (server > 0) {
        qputenv("DISPLAY", QByteArray::fromStdString(display));
        qputenv("QT_QPA_PLATFORM", "xcb");
        core::prepareDisplay();   // as the games meet the display
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    int result = 0;
    {
        QApplication app(argc, argv);
        core::Pause::setTimeScale(0.0);
        QTemporaryDir settingsDir;
        core::SettingsStore::setLocation(settingsDir.path());
        result = RUN_ALL_TESTS();
    }
    x11testing::stopXvfb(server);
    return result;
}
