#pragma once
// The series of an additional game after a win: Red-Black, Big-Small or
// Russian roulette, up the ladder of seven steps to the top prize, ended by
// a take, a half that leaves nothing, the top taken or a loss.
//
// The round controller enters the series from its win announcement; the
// series reaches the round only through RoundPort and ends it with
// FinishRound. Between the presses the series waits for the player (phases
// DoubleUpWaits and PickWaits of the round's gate); each press runs as one
// step of the round (InAdditionalGame), so Deal, the bets and the exit wait
// or are refused as the gate says. The arithmetic sits in series.h,
// redblack.h, bigsmall.h and roulette.h.

#include "doubleupview.h"
#include "redblack.h"
#include "roundport.h"

#include "core/platform/sound.h"
#include "core/rules/random.h"

#include <array>
#include <optional>

namespace dealora {

class DoubleUpController {
public:
    DoubleUpController(RoundPort& round, core::Random& random, core::SoundPlayer& sound, DoubleUpView& view);

    // EnterDoubleUpGame: the start of a series, and in Red-Black the prompt
    // again after every right guess.
    void enter();

    // Red-Black.
    void guess(doubleup::Colour colour);   // BtnRed, BtnBlack
    void randomGuess();                    // BtnNo
    void takeRedBlack();                   // BtnCash
    void halfRedBlack();                   // Btn12
    // Big-Small and Russian roulette.
    void go();                             // BtnYes1 (the trigger in the roulette)
    void take();                           // BtnCash1
    void half();                           // BtnHalf1
    void pick(int position);               // Im1..Im5 while the dealer's card lies
    // The game ends without the player (a signal, the desktop's close):
    // what is at stake goes to the credit as Take would pay it, at once.
    void payStakeNow();

    // The bars and pieces of the games around a round: the bars prepared
    // for the chosen game at a deal, made whole at the end, the ladder
    // stopped and everything put away.
    void prepareBars(bool redBlack);
    void resetBars(bool redBlack);
    void stopLadder();
    void putAway();

private:
    RoundState& s();
    const RoundState& s() const;
    bool statistics() const;
    bool jokerPoker() const;
    std::optional<int> ownValue() const;
    void credit(int amount);
    // What the series has at stake (the roulette's amount, or the win) into
    // the credit; nothing is at stake afterwards.
    void creditStake();
    void startTopMusic();
    void stopTopMusic();
    void showRedBlackButtons(bool shown);
    void showChoiceButtons(bool shown);
    void show(BarButton button, bool shown);
    void enable(BarButton button, bool on);
    // Shown and enabled on its bar: a press of it may act.
    bool offered(BarButton button) const;
    void showCardTable(bool redBlack);
    void ladderStage(int stage, bool beat);

    void redBlackPrompt();
    void colourGuess(doubleup::Colour colour, bool random);
    void drawRowCard(doubleup::RedBlack::Draw kind);
    void doubleUpPrompt();
    void dealDealerCard();
    void showCardsAfterLoss();
    void setupRoulette();
    void pull();
    void setWin(int amount);
    void setTop(int amount);
    void endIfStakeGone();

    RoundPort& round_;
    core::Random& random_;
    core::SoundPlayer& sound_;
    DoubleUpView& view_;
    static constexpr int BarButtonCount = 8;
    std::array<bool, BarButtonCount> barShown_{};
    std::array<bool, BarButtonCount> barEnabled_{};
    bool cardTableUp_ = false;   // the card table of Red-Black and Big-Small
};

}  // namespace dealora
