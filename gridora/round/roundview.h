#pragma once
// What the round shows and plays on the table.
//
// TableView is what every unit playing on the grid uses: the cells, the
// cues and the pauses. RoundView adds what only the round itself shows: the
// credit, the bets, the win, the deck, the deal choices, the scoring and the
// bonus meters. The grid table's round view (gridora/tableroundview.h)
// implements both; the additional games and the bonus have views of their
// own for their panels.

#include "bets.h"
#include "cues.h"
#include "dealing.h"
#include "roundrules.h"
#include "scoring.h"

namespace gridora {

class TableView : public DealView {
public:
    virtual void playCue(Cue cue) = 0;
    virtual void pump() = 0;   // lets pending events run once
    virtual void showCardAt(int cell, int card) = 0;   // a card that need not lie in the grid
};

class RoundView : public TableView {
public:
    virtual void showCredit(int credit) = 0;
    virtual void showBets(const LineBets& bets, int totalBet) = 0;
    virtual void showWin(int win) = 0;   // "resul"
    virtual void hideHint() = 0;
    // The deck checks: the "X", the blinking credit and the deck's state.
    virtual void showDealBlocked() = 0;
    virtual void showDealFunded(bool betPlaced) = 0;
    virtual void showTableLock(bool locked) = 0;
    virtual void enableDeck() = 0;
    virtual void enableGameCells() = 0;   // 13 and 16..20, which the additional games may disable
    virtual void showDealChoice(bool automatic) = 0;
    virtual void showOrderChoice(bool inOrder) = 0;
    virtual void showHandCursor(bool on) = 0;
    virtual void showHoldCursors(bool handPoint) = 0;
    virtual void showHoldMarks() = 0;
    virtual void showScoring(const ScoringResult& result, const BonusMeters& meters) = 0;
    // A bonus payout: its caption lit and the table shielded while it counts.
    virtual void beginBonus(BonusMeters::Kind kind) = 0;
    virtual void showBonusAmount(BonusMeters::Kind kind, int amount) = 0;
    virtual void showJackpot(int jackpot) = 0;
    virtual void showJackpotCounting(bool counting) = 0;
    virtual void endBonus(BonusMeters::Kind kind) = 0;
    virtual void showEmptyTable() = 0;   // every cell, mark, line and the win
    // The round entered a stage: what the gate opens and closes there shows.
    virtual void showStage(RoundStage stage) = 0;
};

}  // namespace gridora
