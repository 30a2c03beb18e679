// Ctrl+C, kill and a closed terminal: the signal's notice reaches the game
// on its own thread, in its event loop, and marks that the game is ending.
#include "core/platform/termination.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace core::termination_test {
namespace {

// One signal a process: a second one while the first is unanswered ends
// the process at once, as it should for a game that hangs.
TEST(TerminationSignals, AClosedTerminalIsNoticedLikeCtrlCAndKill)
{
    TerminationSignals watcher;
    std::vector<int> seen;
    QObject::connect(&watcher, &TerminationSignals::requested, [&](int signalNumber) { seen.push_back(signalNumber); });
    EXPECT_FALSE(terminationRequested());
    ASSERT_EQ(::raise(SIGHUP), 0);   // the default would have ended the test program
    QElapsedTimer waited;
    waited.start();
    while (seen.empty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(seen, std::vector<int>{SIGHUP});
    EXPECT_EQ(watcher.count(), 1);
    EXPECT_TRUE(terminationRequested());
}

}  // namespace
}  // namespace core::termination_test
