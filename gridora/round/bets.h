#pragma once
// The bets on the twelve lines and the credit the player buys.
//
// Every line has its own bet 0..99. The two bet buttons move all twelve at
// once, but a line only moves when the whole step fits: a right click on
// "Bet +" adds ten only to lines below 89, so a line at 89..98 stays where it
// is rather than being cut at 99.

#include "grid.h"

#include <array>

namespace gridora {

constexpr int MaxLineBet = 99;

class LineBets {
public:
    int bet(int line) const { return LineBet[line - 1]; }
    int total() const;

    // "Bet +": left +1 where the bet is below 99, right +10 where below 89.
    void raiseAll(bool rightClick);
    // "Bet -": left -1 where the bet is above 0, right -10 where 10 or more.
    void lowerAll(bool rightClick);
    // One line's labels: left +1 up to 99, right -1 down to 0.
    void raiseLine(int line);
    void lowerLine(int line);

    std::array<int, LineCount> LineBet{};
};

// The credit button: left +100 while the credit is below 999900, right +1000
// while it is below 999000. What was booked always grows, even when the
// credit is at its cap (it never wraps around, though).
struct CreditBook {
    int Credit = 0;
    int StakedTotal = 0;
    // Returns what came into the credit (nothing at the cap).
    int addCredit(bool rightClick);
};

}  // namespace gridora
