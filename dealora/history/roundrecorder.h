#pragma once
// Puts each round of video poker together as the run's history keeps it,
// from what the round tells its onlookers, and hands it on when the round is
// over: the hand dealt and the hold played, the final hand and its win, the
// additional game and the Jack Pot, the credit after. A hand given up before
// its draw (the table closed in the hold phase) is no round of the history.

#include "handrecord.h"

#include "dealora/round/roundwatcher.h"

#include <functional>
#include <optional>
#include <string>

namespace dealora {

class RoundRecorder : public RoundWatcher {
public:
    using Sink = std::function<void(HandRecord)>;
    // `clock` gives the local time as the history writes it.
    RoundRecorder(Sink sink, std::function<std::string()> clock);

    void handDealt(const Hand& hand, core::Variant variant, int bet, const HeldCards& proposed) override;
    void holdChanged(const HeldCards&) override {}
    void holdPlayed(const HeldCards& held) override;
    void handLeft() override;
    void optionsChanged(const Options&) override {}
    void handShown(const Hand& final, const std::string& row, int win) override;
    void additionalGameOver(DoubleUpGame game, int paid) override;
    void jackPotOver(int paid) override;
    void roundOver(int credit) override;

    // The name the history gives an additional game.
    static const char* gameName(DoubleUpGame game);

private:
    Sink sink_;
    std::function<std::string()> clock_;
    std::optional<HandRecord> open_;
    bool shown_ = false;
};

}  // namespace dealora
