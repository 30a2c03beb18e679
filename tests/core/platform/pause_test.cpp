/*
 * Checks that Pause's delay and sleep keep Qt timers firing while they wait, and that delay also
 * delivers a click sent during the wait. With a time scale of zero, both return at once after
 * running any queued events. RealTime sets the scale to 1 for one test and then restores it.
 */
#include "core/platform/pause.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace core;

namespace {
// Runs a test body with real time, then puts the test scale back.
struct RealTime {
    // The previous scale is kept so that later tests run at the suite's scale again.
    RealTime() : previous(Pause::timeScale()) { Pause::setTimeScale(1.0); }
    ~RealTime() { Pause::setTimeScale(previous); }
    double previous;
};
}  // namespace

TEST(Pause, DelayDeliversTimersAndClicksWhileItWaits)
{
    RealTime real;
    QPushButton button("Deal");
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    bool timerFired = false;
    QTimer::singleShot(10, [&] {
        timerFired = true;
        QTest::mouseClick(&button, Qt::LeftButton);
    });
    QElapsedTimer clock;
    clock.start();
    Pause::delay(80);
    EXPECT_GE(clock.elapsed(), 75);
    EXPECT_TRUE(timerFired);
    EXPECT_EQ(clicks, 1);
}

TEST(Pause, SleepWaitsItsTimeAndKeepsTimersRunning)
{
    RealTime real;
    bool timerFired = false;
    QTimer::singleShot(5, [&] { timerFired = true; });
    QElapsedTimer clock;
    clock.start();
    Pause::sleep(60);
    EXPECT_GE(clock.elapsed(), 55);
    EXPECT_TRUE(timerFired);
}

TEST(Pause, ScaleZeroReturnsAtOnceButStillRunsPendingEvents)
{
    // Depends on the suite running at scale zero outside RealTime; at scale one these two waits
    // would last ten seconds.
    ASSERT_EQ(Pause::timeScale(), 0.0);
    bool ran = false;
    QMetaObject::invokeMethod(qApp, [&] { ran = true; }, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    Pause::delay(5000);
    Pause::sleep(5000);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(ran);
}
