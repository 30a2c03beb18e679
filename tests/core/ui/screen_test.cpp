/*
 * Checks when the game may start on a display and how its window is placed and sized.
 * failedDisplayChecks returns only the checks that fail, and reports the lines check before the
 * colours check. ScreenController keeps the desktop size given to setStartMetrics and uses it to
 * centre and size the play window. ScreenMode switches between the window (0) and full screen (1),
 * and on a desktop 800 columns wide or 600 lines high it stays in full screen. A drag moves the
 * window with the mouse until the button is released. playWindowSize and devicePixels link a
 * scaled screen's size to the window size and to the start check.
 */
#include "core/ui/screen.h"
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>

#include <QWidget>
#include <gtest/gtest.h>

using namespace core;

namespace {
// The first pair of strings belongs to the lines check and the second pair to the colours check,
// so each expected list shows which check failed.
const DisplayCheckTexts Texts{"few lines", "Lines", "few colours", "Colours"};
}  // namespace

TEST(DisplayCheck, EveryFailedCheckSpeaksInOrderWithTheGamesMessage)
{
    struct Case { int height; int bpp; QStringList texts; QStringList captions; };
    // The cases mark the limits: 600 lines pass and 599 fail, 15 or 16 bits pass and 8 fail, and
    // 500 x 8 fails both checks, lines first.
    const Case cases[] = {
        {600, 16, {}, {}},
        {768, 15, {}, {}},
        {599, 32, {"few lines"}, {"Lines"}},
        {768, 8, {"few colours"}, {"Colours"}},
        {500, 8, {"few lines", "few colours"}, {"Lines", "Colours"}},
    };
    for (const auto& c : cases) {
        QStringList texts, captions;
        // Only failed checks come back, so a passing display gives an empty loop and empty lists.
        for (const DisplayCheck& d : failedDisplayChecks(Texts, c.height, c.bpp)) {
            EXPECT_FALSE(d.ok);
            texts << d.text;
            captions << d.caption;
        }
        EXPECT_EQ(texts, c.texts) << c.height << 'x' << c.bpp;
        EXPECT_EQ(captions, c.captions) << c.height << 'x' << c.bpp;
    }
}

TEST(ScreenController, WindowIsCentredOnTheDesktop)
{
    QWidget w;
    ScreenController screen(&w);
    screen.setStartMetrics(1024, 768, 32);
    // windowPosition is in desktop coordinates, so the screen's own origin is removed first;
    // without a screen that origin is zero.
    const QPoint origin = w.screen() ? w.screen()->geometry().topLeft() : QPoint();
    // On a 1024 x 768 desktop the 800 x 600 window is centred at (1024 - 800) / 2 = 112 and (768 -
    // 600) / 2 = 84.
    EXPECT_EQ(screen.windowPosition() - origin, QPoint(112, 84));
    screen.setStartMetrics(1025, 769, 32);
    // 225 / 2 and 169 / 2 round down, so one more pixel of desktop leaves the position unchanged.
    EXPECT_EQ(screen.windowPosition() - origin, QPoint(112, 84));   // truncated
}

TEST(ScreenController, TogglingBetweenWindowAndFullScreen)
{
    QWidget w;
    ScreenController screen(&w);
    screen.setStartMetrics(1280, 800, 32);
    screen.applyMode();
    EXPECT_FALSE(w.isFullScreen());
    // In window mode the window is 800 x 600 even though the desktop is larger.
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
    // Each of these desktops is either 800 columns wide or 600 lines high, and that alone keeps
    // the game in full screen.
    for (QSize desktop : {QSize(800, 600), QSize(800, 1024), QSize(1024, 600)}) {
        QWidget w;
        ScreenController screen(&w);
        screen.setStartMetrics(desktop.width(), desktop.height(), 16);
        screen.ScreenMode = 1;
        screen.applyMode();
        screen.toggleMode();
        EXPECT_EQ(screen.ScreenMode, 1);
        EXPECT_TRUE(w.isFullScreen());
        // Neither LeaveFullScreen nor minimise may change the mode on such a desktop.
        screen.LeaveFullScreen();
        EXPECT_EQ(screen.ScreenMode, 1);
        screen.minimise();
        EXPECT_EQ(screen.ScreenMode, 1);
    }
}

TEST(ScreenController, WithoutAWindowManagerTheWindowFollowsTheMouseWhileDragged)
{
    QWidget w;
    ScreenController screen(&w);
    screen.setStartMetrics(1280, 800, 32);
    screen.applyMode();
    const QPoint start = w.pos();
    const QPoint grip = start + QPoint(50, 40);
    // The real cursor and the global point of each sent event are moved to the same place, so the
    // window follows the mouse whichever of the two the drag reads.
    QCursor::setPos(grip);

    screen.startDrag();
    ASSERT_TRUE(screen.isDragging());
    QCursor::setPos(grip + QPoint(30, -20));
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 40), QPointF(grip + QPoint(30, -20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    EXPECT_EQ(w.pos(), start + QPoint(30, -20));

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 40), QPointF(grip + QPoint(30, -20)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The release ends the drag, so the next move has to leave the window where it is.
    QApplication::sendEvent(&w, &release);
    EXPECT_FALSE(screen.isDragging());
    QCursor::setPos(grip + QPoint(200, 200));
    QMouseEvent later(QEvent::MouseMove, QPointF(0, 0), QPointF(grip + QPoint(200, 200)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &later);
    EXPECT_EQ(w.pos(), start + QPoint(30, -20));   // released: the window stays

    // While in full screen, startDrag does not start a drag.
    screen.toggleMode();   // full screen: no dragging at all
    screen.startDrag();
    EXPECT_FALSE(screen.isDragging());
}

// A scaled screen starts when it has 600 lines of device pixels; its
// scaled size decides the window: 800 x 600 where that fits, else as large
// as fits with the table's aspect.
TEST(ScaledScreen, DevicePixelsDecideTheStartAndTheScaledSizeTheWindow)
{
    struct Case {
        const char* what;
        QSize scaled;   // the screen as Qt gives it (device pixels / ratio)
        qreal ratio;
        bool starts;
        QSize window;
    };
    // Start: device lines (scaled height times ratio) must reach 600, e.g. 307 x 2.5 = 767.5
    // starts and 461 x 1.25 = 576.25 does not. Window: height is min(scaled height, 600), width is
    // height x 4 / 3 rounded down (512 gives 682), or when too narrow, width fixed and height =
    // width x 3 / 4 (700 gives 525).
    const Case cases[] = {
        {"1920 x 1080 at 200 %", {960, 540}, 2.0, true, {720, 540}},
        {"1366 x 768 at 150 %", {911, 512}, 1.5, true, {682, 512}},
        {"1280 x 800 at 100 %", {1280, 800}, 1.0, true, {800, 600}},
        {"800 x 600 at 100 %", {800, 600}, 1.0, true, {800, 600}},
        {"3840 x 2160 at 200 %", {1920, 1080}, 2.0, true, {800, 600}},
        {"narrow: 1400 x 1536 at 200 %", {700, 768}, 2.0, true, {700, 525}},
        {"1024 x 599 at 100 %", {1024, 599}, 1.0, false, {798, 599}},
        {"1366 x 768 at 250 %", {546, 307}, 2.5, true, {409, 307}},
        {"1024 x 576 at 125 %", {819, 461}, 1.25, false, {614, 461}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failedDisplayChecks(Texts, devicePixels(c.scaled.height(), c.ratio), 32).empty(), c.starts);
        EXPECT_EQ(playWindowSize(c.scaled), c.window);
    }
    // An empty size from an unknown screen falls back to 800 x 600.
    EXPECT_EQ(playWindowSize(QSize()), QSize(800, 600)) << "a screen of unknown size";
}

TEST(ScaledScreen, TheWindowOnASmallScaledScreenIsScaledDownAndCentred)
{
    QWidget w;
    ScreenController screen(&w);
    screen.setStartMetrics(960, 540, 32);
    screen.applyMode();
    // With 540 lines the window is 540 x 4 / 3 = 720 wide, and it is centred at ((960 - 720) / 2,
    // 0) = (120, 0).
    EXPECT_EQ(w.size(), QSize(720, 540));
    const QPoint origin = w.screen() ? w.screen()->geometry().topLeft() : QPoint();
    EXPECT_EQ(screen.windowPosition() - origin, QPoint(120, 0));
    screen.toggleMode();
    // Two toggles return to window mode with the scaled-down size, not 800 x 600.
    screen.toggleMode();   // back from full screen: the same window
    EXPECT_EQ(screen.ScreenMode, 0);
    EXPECT_EQ(w.size(), QSize(720, 540));
}
