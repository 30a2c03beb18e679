#pragma once
// JokerBonusController: the find-the-joker bonus after a round with a
// "5 of a kind": the shuffle on its two timers, the pick, the payment of a
// find unit by unit, and the bonus played again for the rest of the jackpot.
// The rules are in findjoker.h.

#include "core/rules/random.h"

#include <QTimer>

namespace gridora {

class RoundController;
class RoundView;

// What the bonus asks of the table, beyond the double-up's view.
class JokerBonusView {
public:
    virtual ~JokerBonusView() = default;
    // jpota and the "5 of a kind" caption lit while a bonus runs.
    virtual void showJokerBonus(bool running) = 0;
};

class JokerBonusController {
public:
    JokerBonusController(RoundController& round, RoundView& view, core::Random& random);

    void StartJokerBonus();
    void Timer2Timer();   // a shuffle tick
    void Timer3Timer();   // the shuffle ends
    void JokerPick(int cell);

    QTimer& Timer2() { return timer2_; }
    QTimer& Timer3() { return timer3_; }

private:
    void payFind();
    void endBonus();

    RoundController& round_;
    RoundView& view_;
    core::Random& random_;
    QTimer timer2_;
    QTimer timer3_;
};

}  // namespace gridora
