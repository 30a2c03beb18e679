// The main of the tests that need a real X display: the program starts a
// private Xvfb before Qt and stops it at the end. Without Xvfb (or when
// gtest only lists the tests) Qt runs offscreen and those tests skip.
#include "core/platform/pause.h"
#include "core/platform/settingsstore.h"
#include "core/ui/gamestart.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts Xvfb on a free display; its pid, or -1. The server writes the
// display number to the pipe once it takes connections.
pid_t startXvfb(std::string& display)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    while (poll(&waiting, 1, 20000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    display = ":" + number;
    return pid;
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    pid_t server = -1;
    std::string display;
    if (!GTEST_FLAG_GET(list_tests))
        server = startXvfb(display);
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
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    return result;
}
