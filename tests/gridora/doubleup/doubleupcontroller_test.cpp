// The double-up without a window: the series plays whichever additional game
// the option registers, through the round's port only, and a move meant for
// another game does nothing.
#include "gridora/doubleup/cardgames.h"
#include "gridora/doubleup/doubleupcontroller.h"
#include "gridora/round/roundview.h"
#include "gridora_testing.h"

#include <gtest/gtest.h>

namespace gridora::doubleupcontroller_test {
namespace {

// The round as the double-up sees it: the gate lets everything act, a step
// runs at once, and what the game does to the round is counted.
struct Round final : RoundPort {
    // The stake starts at 10 and rest starts at OfferingDoubleUp, so doubleUpOffered() holds until
    // finish() sets Idle. The three counters record what the game did to the round.
    Options chosen;
    DoubleUpSeries stake;
    Grid cells;
    int winAmount = 10;
    RoundStage rest = RoundStage::OfferingDoubleUp;
    int lost = 0, credited = 0, finished = 0;

    const Options& options() const override { return chosen; }
    int dealDelay() const override { return 0; }
    int pictureSet() const override { return 1; }
    int win() const override { return winAmount; }
    DoubleUpSeries& series() override { return stake; }
    Grid& grid() override { return cells; }
    bool admits(Input) const override { return true; }
    RoundStage restingStage() const override { return rest; }
    bool doubleUpOffered() const override { return rest != RoundStage::Idle; }
    // The step runs before the call returns, so each move's result can be checked right after it
    // with no timer.
    void runGameStep(RoundStage, const std::function<void()>& step) override { step(); }
    void restIn(RoundStage stage) override { rest = stage; }
    void lockTable() override {}
    void clearGridForGame() override { cells.clear(); }
    void setWin(int amount) override { winAmount = amount; }
    void creditIn(int amount) override { credited += amount; }
    // The loss is counted at the win's value when the loss happens, so a lost stake of 10 adds 10.
    void loseWin() override { lost += winAmount; }
    // Ends the round: it counts the end, rests in Idle, resets the series and zeroes the win. This
    // is why each lost case expects winAfter 0.
    void finish() override
    {
        ++finished;
        rest = RoundStage::Idle;
        stake.reset();
        winAmount = 0;
    }
};

// Only two things are recorded: whether the coin game's hands are shown and whether the card
// games' pick cursors are. showEmptyPanel clears both.
struct Panel final : DoubleUpView {
    bool hands = false, pickCursors = false;
    void showDoubleUpPanel(bool) override {}
    void enableDoubleUpButtons(bool, bool) override {}
    void showPanelShield(bool) override {}
    void showPictureArea() override {}
    void showShowPicture(const std::string&) override {}
    void showTopPrize(int) override {}
    void hideTopPrize() override {}
    void showTakeReminder(bool) override {}
    void showInstruction(const char*) override {}
    void hideInstruction() override {}
    void showLadder(int) override {}
    void completeLadder() override {}
    void hideLadder() override {}
    void startTopMusic() override {}
    void stopTopMusic() override {}
    bool topMusicPlaying() const override { return false; }
    void showEmptyPanel() override { hands = pickCursors = false; }
    void showHands(bool shown) override { hands = shown; }
    void showHand(Hand, const char*) override {}
    void enableHand(Hand, bool) override {}
    void showPickCursors(bool hand) override { pickCursors = hand; }
};

// Every call is ignored, since these tests look only at the round and the panel.
struct Table final : TableView {
    void showBack(int) override {}
    void showFace(int) override {}
    void clearPicture(int) override {}
    void hideLineMarkers() override {}
    void cardCue() override {}
    void pause(int) override {}
    void playCue(Cue) override {}
    void pump() override {}
    void showCardAt(int, int) override {}
};

TEST(DoubleUpController, TheChosenGameIsPlayedAndTheOtherGamesMovesDoNothing)
{
    struct Case {
        const char* name;
        AdditionalGameChoice game;
        // The coin case needs one draw. The card cases need two, the dealer's card and then the
        // picked card, in that order.
        std::deque<int> script;   // the game's draws: the coin's roll, or the dealer's and the picked card
        int winAfter, lost, finished;
    };
    // A win doubles the stake of 10 to 20 and leaves the round open. A loss counts 10 lost,
    // finishes the round once, and leaves a win of 0.
    const Case cases[] = {
        {"coin won", CoinGame, {1}, 20, 0, 0},
        {"coin lost", CoinGame, {0}, 0, 10, 1},
        {"Big-Small won", BigSmallGame, {testing::card("5H"), testing::card("KB")}, 20, 0, 0},
        {"Big-Small lost", BigSmallGame, {testing::card("KH"), testing::card("5B")}, 0, 10, 1},
        {"Red-Black won", RedBlackGame, {testing::card("5H"), testing::card("KB")}, 20, 0, 0},
        {"Red-Black lost", RedBlackGame, {testing::card("5H"), testing::card("KV")}, 0, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Round round;
        round.chosen.AdditionalGame = c.game;
        Panel panel;
        Table table;
        core::ScriptedRandom random(c.script);
        DoubleUpController doubleUp(round, panel, table, random);

        // Starting the double-up opens the registered game. The coin shows its hands and rests in
        // ChoosingHand, while the card games show pick cursors and rest in PickingCard.
        doubleUp.ButDublClick();
        const bool coin = c.game == CoinGame;
        EXPECT_EQ(doubleUp.CurrentGame, c.game);
        EXPECT_EQ(panel.hands, coin);
        EXPECT_EQ(panel.pickCursors, !coin);
        EXPECT_EQ(round.rest, coin ? RoundStage::ChoosingHand : RoundStage::PickingCard);

        // The other kind of game's move: refused before it draws anything.
        const int draws = random.draws();
        if (coin)
            doubleUp.pickCard(FirstPickCell);
        else
            doubleUp.HandRKClick();
        EXPECT_EQ(random.draws(), draws);
        EXPECT_EQ(round.winAmount, 10);

        // The chosen game's own move, which consumes the scripted draws.
        if (coin)
            doubleUp.HandRKClick();
        else
            doubleUp.pickCard(FirstPickCell);
        EXPECT_EQ(round.winAmount, c.winAfter);
        EXPECT_EQ(round.lost, c.lost);
        EXPECT_EQ(round.finished, c.finished);
    }
}

// With a script of {1} the coin is won on the left hand, doubling 10 to 20. Taking then credits
// that 20, loses nothing, finishes the round once, and leaves the hands no longer shown.
TEST(DoubleUpController, TakeCountsTheWinIntoTheCreditAndEndsTheRound)
{
    Round round;
    Panel panel;
    Table table;
    core::ScriptedRandom random({1});
    DoubleUpController doubleUp(round, panel, table, random);
    doubleUp.ButDublClick();
    doubleUp.HandLKClick();   // won: 20 at stake
    doubleUp.ButTakeClick();
    EXPECT_EQ(round.credited, 20);
    EXPECT_EQ(round.lost, 0);
    EXPECT_EQ(round.finished, 1);
    EXPECT_FALSE(panel.hands);
}

}  // namespace
}  // namespace gridora::doubleupcontroller_test
