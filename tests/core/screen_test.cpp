/*
 * Checks checkDisplay's verdict on desktop height and colour depth for each game, with the caption
 * and text it reports. Also checks how ScreenController centres the window, sizes it in window
 * mode, and switches between window and full-screen mode on different desktops.
 */
#include "core/screen.h"
#include <QScreen>

#include <QWidget>
#include <gtest/gtest.h>

using namespace core;

TEST(DisplayCheck, HeightAndDepthLimitsWithTheirExactMessages)
{
    // The expected captions differ between the games only by a trailing full stop.
    struct Case { Game game; int height; int bpp; bool ok; const char* caption; };
    const Case cases[] = {
        {Game::Dealora, 600, 16, true, ""},
        {Game::Dealora, 599, 32, false, "Change screen resolution"},
        {Game::Dealora, 768, 15, true, ""},
        {Game::Dealora, 768, 8, false, "Change color resolution"},
        {Game::Gridora, 768, 8, false, "Change color resolution."},
        {Game::Gridora, 500, 8, false, "Change screen resolution"},   // height is checked first
    };
    for (const auto& c : cases) {
        const DisplayCheck d = checkDisplay(c.game, c.height, c.bpp);
        EXPECT_EQ(d.ok, c.ok) << c.height << 'x' << c.bpp;
        EXPECT_EQ(d.caption, QString::fromUtf8(c.caption));
    }
    const QString resolution = checkDisplay(Game::Dealora, 599, 32).text;
    EXPECT_EQ(resolution, QString::fromUtf8("Required screen resolution not less 800\xD1\x85" "600"));
    // For Gridora, a height of 700 passes, so the depth message is the one reported.
    EXPECT_EQ(checkDisplay(Game::Gridora, 700, 8).text, "Required color resolution: High Color 65536.");
}

TEST(ScreenController, WindowIsCentredOnTheDesktop)
{
    QWidget w;
    ScreenController screen(&w);
    screen.setStartMetrics(1024, 768, 32);
    const QPoint origin = w.screen() ? w.screen()->geometry().topLeft() : QPoint();
    // The window is 800 by 600, so it is centred at (1024 - 800) / 2 = 112 and (768 - 600) / 2 =
    // 84.
    EXPECT_EQ(screen.windowPosition() - origin, QPoint(112, 84));
    screen.setStartMetrics(1025, 769, 32);
    // Here the offsets come from (1025 - 800) / 2 and (769 - 600) / 2, which integer division
    // turns into 112 and 84.
    EXPECT_EQ(screen.windowPosition() - origin, QPoint(112, 84));   // truncated
}

TEST(ScreenController, TogglingBetweenWindowAndFullScreen)
{
    QWidget w;
    ScreenController screen(&w);
    screen.setStartMetrics(1280, 800, 32);
    screen.applyMode();
    EXPECT_FALSE(w.isFullScreen());
    // Window mode always restores the 800 by 600 size, both after the first applyMode and after
    // returning from full screen.
    EXPECT_EQ(w.size(), QSize(800, 600));

    screen.toggleMode();
    EXPECT_EQ(screen.ScreenMode, 1);
    EXPECT_TRUE(w.isFullScreen());

    screen.toggleMode();
    EXPECT_EQ(screen.ScreenMode, 0);
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_EQ(w.size(), QSize(800, 600));
}

TEST(ScreenController, OnAnEightHundredBySixHundredDesktopLeavingFullScreenDoesNothing)
{
    // Each of these desktops is 800 wide or 600 high. On such a desktop, toggling, LeaveFullScreen
    // and minimise all leave the mode at full screen.
    for (QSize desktop : {QSize(800, 600), QSize(800, 1024), QSize(1024, 600)}) {
        QWidget w;
        ScreenController screen(&w);
        screen.setStartMetrics(desktop.width(), desktop.height(), 16);
        // Setting ScreenMode directly before applyMode makes the window start in full screen.
        screen.ScreenMode = 1;
        screen.applyMode();
        screen.toggleMode();
        EXPECT_EQ(screen.ScreenMode, 1);
        EXPECT_TRUE(w.isFullScreen());
        screen.LeaveFullScreen();
        EXPECT_EQ(screen.ScreenMode, 1);
        screen.minimise();
        EXPECT_EQ(screen.ScreenMode, 1);
    }
}
