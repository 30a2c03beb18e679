#pragma once
// JokerBonusController: the find-the-joker bonus after a round with a
// "5 of a kind": the shuffle on its two timers, the pick, the payment of a
// find unit by unit, and the bonus played again for the rest of the jackpot.
// The rules are in findjoker.h; the round is reached through BonusPort.

#include "bonusport.h"
#include "core/rules/random.h"

#include <QTimer>

namespace gridora {

class TableView;

// What the bonus shows beyond the grid's cells (TableView) and the credit
// and jackpot the round shows. JokerBonusPanel implements it on the table.
class JokerBonusView {
public:
    virtual ~JokerBonusView() = default;
    // jpota and the "5 of a kind" caption lit while a bonus runs.
    virtual void showJokerBonus(bool running) = 0;
    // The shield over the double-up panel: nothing there is pressed while the bonus runs.
    virtual void showShield(bool shown) = 0;
    // The instruction line (Label20).
    virtual void showInstruction(const char* text) = 0;
    virtual void hideInstruction() = 0;
};

class JokerBonusController {
public:
    JokerBonusController(BonusPort& round, TableView& table, JokerBonusView& view, core::Random& random);

    void StartJokerBonus();
    void Timer2Timer();   // a shuffle tick
    void Timer3Timer();   // the shuffle ends
    void JokerPick(int cell);

    QTimer& Timer2() { return timer2_; }
    QTimer& Timer3() { return timer3_; }

private:
    void payFind();
    void endBonus();

    BonusPort& round_;
    TableView& table_;
    JokerBonusView& view_;
    core::Random& random_;
    QTimer timer2_;
    QTimer timer3_;
};

}  // namespace gridora
