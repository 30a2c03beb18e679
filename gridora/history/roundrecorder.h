#pragma once
// Puts each round of the twelve-lines game together as the run's history
// keeps it, from what the round tells its onlookers, and hands it on when
// the round is over. A grid dealt but never drawn (the table closed first)
// is no round of the history.

#include "roundrecord.h"

#include "gridora/round/roundwatcher.h"

#include <functional>
#include <optional>

namespace gridora {

class RoundRecorder : public RoundWatcher {
public:
    using Sink = std::function<void(RoundRecord)>;
    RoundRecorder(Sink sink, std::function<std::string()> clock);

    void gridDealt(const std::array<int, CellCount>& cells, const std::array<int, LineCount>& bets) override;
    void gridDrawn(const std::array<int, CellCount>& cells, const std::vector<WonLine>& lines, int win) override;
    void bonusPaid(Bonus bonus, int amount) override;
    void additionalGameOver(const std::string& game, int paid) override;
    void roundOver(int credit) override;

private:
    Sink sink_;
    std::function<std::string()> clock_;
    std::optional<RoundRecord> open_;
    bool drawn_ = false;
    int next_ = 1;
};

}  // namespace gridora
