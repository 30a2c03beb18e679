#pragma once
// What the twelve-lines round tells an onlooker that may not change it (the
// run's history): the grid dealt with the lines' bets, the grid drawn with
// the lines it won, what the bonus meters and the jackpot paid, the
// additional game's payment, and the credit when the round is over. Every
// call comes after the round has done its part.

#include "grid.h"

#include <array>
#include <string>
#include <vector>

namespace gridora {

struct WonLine {
    int line = 0;   // 1..12
    std::string hand;
    int win = 0;
};

class RoundWatcher {
public:
    virtual ~RoundWatcher() = default;

    // The deck pressed: the grid as dealt (card codes, EmptyCard for an
    // empty cell), cells 1..25 row by row, and the twelve lines' bets.
    virtual void gridDealt(const std::array<int, CellCount>& cells, const std::array<int, LineCount>& bets) = 0;
    // The draw is over: the grid as it lies, the lines that won and what
    // they paid together.
    virtual void gridDrawn(const std::array<int, CellCount>& cells, const std::vector<WonLine>& lines, int win) = 0;
    // A bonus meter or the jackpot paid.
    enum class Bonus { Jacks, FourKind, JackPot };
    virtual void bonusPaid(Bonus bonus, int amount) = 0;
    // An additional game ended; `paid` is what it counted into the credit.
    // `game`: "coin", "big-small" or "red-black".
    virtual void additionalGameOver(const std::string& game, int paid) = 0;
    // The round is over; the credit now.
    virtual void roundOver(int credit) = 0;
};

}  // namespace gridora
