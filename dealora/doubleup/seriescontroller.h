#pragma once
// What the controllers of the additional games share: the round they reach
// through its port, the bars' buttons as the series offers them (the table
// only mirrors them), the card table, the ladder with the top prize's
// music, and the moves on the stake.

#include "additionalgame.h"
#include "doubleupview.h"
#include "roundport.h"

#include "core/platform/sound.h"
#include "core/rules/random.h"

#include <array>
#include <optional>

namespace dealora {

// The bars' buttons as the series last offered them, and whether the card
// table of Red-Black and Big-Small is up. One for all the games: a round
// prepares and resets both bars.
struct BarState {
    static constexpr int ButtonCount = 8;
    std::array<bool, ButtonCount> shown{true, true, true, true, true, true, true, true};
    std::array<bool, ButtonCount> enabled{true, true, true, true, true, true, true, true};
    bool cardTableUp = false;
};

class SeriesController {
public:
    SeriesController(RoundPort& round, core::Random& random, core::SoundPlayer& sound, DoubleUpView& view,
                     BarState& bars);

    RoundState& s();
    const RoundState& s() const;
    bool statistics() const;
    // The deck of the variant holds the joker (the cards the games draw).
    bool jokerDeck() const;
    // What the hand's own row pays in the variant played (none for a bonus).
    std::optional<int> ownValue() const;
    // A stake taken, whole or by half: into the credit.
    void credit(int amount);
    void setWin(int amount);
    void setTop(int amount);
    // The win at stake into the credit; nothing is at stake afterwards.
    void creditWin();
    // "Always seven": a series of the card games starts seven steps below the top.
    void applyAlwaysSeven();
    void startTopMusic();
    void stopTopMusic();

    void show(BarButton button, bool shown);
    void enable(BarButton button, bool on);
    // Shown and enabled on its bar: a press of it may act.
    bool offered(BarButton button) const;
    // The choice bar (Panel4) of Big-Small and the roulette: DOUBLE, HALF, TAKE.
    void showChoiceButtons(bool shown);
    void showCardTable(bool redBlack);
    // The ladder below the top: the frame of the stage, the heartbeat on the
    // last two steps.
    void ladderStage(int stage, bool beat);
    // The top of the ladder reached: the cash-out sign on the game's bar
    // (Red-Black's or the choice bar), the top frame for a second, then the
    // ladder's run.
    void ladderTopReached(bool redBlackBar);
    // A half that leaves no stake ends the series: all of it is in the credit.
    void endIfStakeGone();
    // TAKE and HALF of the choice bar, which Big-Small and the roulette share.
    void takeOnChoiceBar(AdditionalGame& game);
    void halveOnChoiceBar(bool roulette);

    RoundPort& round_;
    core::Random& random_;
    core::SoundPlayer& sound_;
    DoubleUpView& view_;
    BarState& bars_;
};

}  // namespace dealora
