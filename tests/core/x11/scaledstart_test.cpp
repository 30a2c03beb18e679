// Both real games on scaled screens (HiDPI at 200 % and 150 %), each on an
// X server of its own: they start, paint, and put their window where the
// scaled screen has room for it, the table scaled down with its aspect kept.
#include "core/platform/settingsstore.h"
#include "tests/core/x11/xvfb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace scaledstart_test {
namespace {

// The largest window shown on the display, in device pixels.
QRect shownWindow(const std::string& display)
{
    // An empty rect is returned when the display cannot be reached or no viewable window is found.
    QRect largest;
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return largest;
    }
    // Only the first screen's root is searched.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        // Only the root's direct children that are viewable count, and the one with the largest
        // area wins.
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr), &std::free);
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr), &std::free);
            if (g && g->width * g->height > largest.width() * largest.height())
                largest = QRect(g->x, g->y, g->width, g->height);
        }
    }
    xcb_disconnect(c);
    return largest;
}

// One game on one server: the screen size and depth for Xvfb, the Qt variable and its value, the
// screen-mode setting written before start, and the window rect expected afterwards.
struct Case {
    const char* program;
    const char* screen;     // the X server's screen
    const char* variable;   // how Qt is told to scale
    const char* factor;
    int screenMode;         // 0 in a window, 1 full screen
    QRect window;           // where the game's window lies, device pixels
};

TEST(ScaledScreens, TheGamesStartAndFitTheirWindowToTheScaledScreen)
{
    // At factor 2 a 720x540 window is 1440x1080 device pixels, and centring gives x = (1920 -
    // 1440) / 2 = 240. At 1.5, 682x512 becomes 1023x768, and x = (1366 - 1023) / 2 = 171.5, which
    // is expected as 171. Mode 1 fills the screen.
    const Case cases[] = {
        // 960 x 540 scaled: a 720 x 540 window, centred.
        {DEALORA_BINARY, "1920x1080x24", "QT_SCALE_FACTOR", "2", 0, QRect(240, 0, 1440, 1080)},
        {GRIDORA_BINARY, "1920x1080x24", "QT_SCALE_FACTOR", "2", 1, QRect(0, 0, 1920, 1080)},
        // 911 x 512 scaled: a 682 x 512 window.
        {GRIDORA_BINARY, "1366x768x24", "QT_SCREEN_SCALE_FACTORS", "1.5", 0, QRect(171, 0, 1023, 768)},
        {DEALORA_BINARY, "1366x768x24", "QT_SCREEN_SCALE_FACTORS", "1.5", 1, QRect(0, 0, 1366, 768)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << QFileInfo(QString::fromLatin1(c.program)).fileName().toStdString() << " on "
                                          << c.screen << ", " << c.variable << "=" << c.factor << ", mode "
                                          << c.screenMode);
        std::string display;
        const pid_t server = x11testing::startXvfb(display, c.screen);
        // GTEST_SKIP leaves the whole test, so no later case runs either.
        if (server <= 0)
            GTEST_SKIP() << "no Xvfb";

        // The game gets a home of its own with config and runtime folders. The runtime folder is
        // set to owner-only access, as XDG_RUNTIME_DIR requires.
        QTemporaryDir home;
        const QString config = home.filePath(QStringLiteral("config"));
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(config);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            // The case's screen mode and a hint value of 1 are written to the game's config
            // folder. The store's location is then set back, so the test process's own settings
            // are untouched.
            const QString before = core::SettingsStore::location();
            core::SettingsStore::setLocation(config);
            core::SettingsStore store;
            store.writeInteger(QStringLiteral("vol"), QStringLiteral("screen"), c.screenMode);
            store.writeInteger(QStringLiteral("linep"), QStringLiteral("hint"), 1);
            store.sync();
            core::SettingsStore::setLocation(before);
        }

        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Scaling variables inherited from the test's environment are removed, so only the case's
        // variable scales the game.
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.factor));
        env.insert(QStringLiteral("CARDGAMES_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        // SDL's dummy audio driver lets the game run without a sound device.
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(home.path());
        game.setProcessChannelMode(QProcess::SeparateChannels);
        game.start(QString::fromLatin1(c.program), {});
        ASSERT_TRUE(game.waitForStarted(10000));

        QByteArray out;
        QElapsedTimer waited;
        waited.start();
        // Reading stops once "first-frame" appears on standard output, when the game exits, or
        // after 60 seconds.
        while (!out.contains("first-frame") && game.state() == QProcess::Running && waited.elapsed() < 60000) {
            game.waitForReadyRead(200);
            out += game.readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("first-frame")) << "refused or never painted: " << game.readAllStandardError().toStdString();
        // The window settles where it is placed.
        QRect window;
        // The window is polled for up to 50 rounds of 100 ms, stopping early once it matches
        // exactly.
        for (int i = 0; i < 50 && window != c.window; ++i) {
            QThread::msleep(100);
            window = shownWindow(display);
        }
        // A tolerance of 2 pixels allows for rounding, as in the 171.5 of the 1.5 cases.
        EXPECT_LE(std::abs(window.x() - c.window.x()), 2) << window.x();
        EXPECT_LE(std::abs(window.y() - c.window.y()), 2) << window.y();
        EXPECT_LE(std::abs(window.width() - c.window.width()), 2) << window.width();
        EXPECT_LE(std::abs(window.height() - c.window.height()), 2) << window.height();

        game.terminate();   // SIGTERM ends a game by itself
        // The game is killed if it has not ended within 10 seconds. Each case stops its own
        // server, so the next case starts on a fresh one.
        if (!game.waitForFinished(10000))
            game.kill();
        game.waitForFinished(2000);
        x11testing::stopXvfb(server);
    }
}

}  // namespace
}  // namespace scaledstart_test
