#include "jokerbonuscontroller.h"

#include "core/platform/pause.h"
#include "core/platform/termination.h"
#include "core/rules/money.h"
#include "findjoker.h"
#include "gridora/doubleup/cardgames.h"
#include "gridora/round/cues.h"
#include "gridora/round/roundcontroller.h"
#include "gridora/round/roundview.h"

#include <cmath>

namespace gridora {

namespace {
// The shuffle's timers run on the game's time scale, so a shuffle passes
// in an instant when the game runs without waiting (tests, the monkey).
int scaled(int ms) { return static_cast<int>(std::lround(ms * core::Pause::timeScale())); }
}  // namespace

JokerBonusController::JokerBonusController(RoundController& round, RoundView& table, JokerBonusView& view,
                                           core::Random& random)
    : round_(round), table_(table), view_(view), random_(random)
{
    timer3_.setSingleShot(true);
    QObject::connect(&timer2_, &QTimer::timeout, [this] { Timer2Timer(); });
    QObject::connect(&timer3_, &QTimer::timeout, [this] { Timer3Timer(); });
}

void JokerBonusController::StartJokerBonus()
{
    RoundController& r = round_;
    view_.showJokerBonus(true);
    // Neither the deck nor the double-up panel can be used while it runs.
    r.LockTable();
    view_.showShield(true);
    r.grid.card(11) = ShuffleAce;
    r.grid.card(12) = ShuffleJoker;
    r.restIn(RoundStage::JokerShuffle);
    timer2_.start(scaled(ShuffleTickMs));
    timer3_.start(scaled(ShuffleMs));
    r.FiveKindFlag = false;
}

void JokerBonusController::Timer2Timer()
{
    RoundController& r = round_;
    if (!r.shuffling())
        return;
    r.ShufflePhase = nextShufflePhase(r.ShufflePhase);
    const int joker = jokerCellOfPhase(r.ShufflePhase);
    for (int cell = FirstJokerCell; cell <= LastJokerCell; ++cell)
        table_.showCardAt(cell, cell == joker ? ShuffleJoker : ShuffleAce);
    table_.playCue(Cue::Card);
    table_.pump();
}

void JokerBonusController::Timer3Timer()
{
    RoundController& r = round_;
    timer2_.stop();
    timer3_.stop();
    if (!r.shuffling())
        return;
    for (int cell = FirstJokerCell; cell <= LastJokerCell; ++cell)
        table_.showBack(cell);
    view_.showInstruction(text::FindJoker);
    r.restIn(RoundStage::JokerPicking);
    // The shuffle ran at rest; the round now waits for the pick.
    r.enterRest();
}

void JokerBonusController::JokerPick(int cell)
{
    RoundController& r = round_;
    if (!isJokerCell(cell) || !r.jokerPickAwaited() || !r.admits(Input::JokerPick))
        return;
    r.runStep(RoundStage::JokerPaying, [this, &r, cell] {
        RoundView& v = table_;
        view_.hideInstruction();
        r.restIn(RoundStage::Idle);   // the pick is taken
        if (!jokerFound(random_)) {
            v.playCue(Cue::No);
            v.showCardAt(cell, ShuffleAce);
            v.pump();
            v.pause(1000);
            const MissReveal reveal = missReveal(cell);
            v.showCardAt(reveal.jokerCell, ShuffleJoker);
            v.showCardAt(reveal.aceCell, ShuffleAce);
            v.pump();
            v.pause(2000);
            endBonus();
            return;
        }
        v.playCue(Cue::Es);
        v.showCardAt(cell, ShuffleJoker);
        v.pump();
        r.LockTable();
        view_.showShield(true);
        payFind();
    });
}

void JokerBonusController::payFind()
{
    RoundController& r = round_;
    RoundView& v = table_;
    const int pay = jokerPayment(r.Jackpot, r.JackpotDivisor);
    view_.showJokerBonus(true);
    v.pump();
    v.pause(100);
    const int ms = jokerPaymentPauseMs(pay);
    for (int i = 0; i < pay; ++i) {
        if (core::countsAtOnce(pay) || core::terminationRequested()) {
            // Too long to watch, or the game is ending: the rest at once.
            r.ledger.jackpotWon += core::addMoneyTo(r.purse.Credit, pay - i);
            r.ledger.jackpotPaid += -core::addMoneyTo(r.Jackpot, -(pay - i));
            v.showCredit(r.purse.Credit);
            v.showJackpot(r.Jackpot);
            r.EnableFundedDeal();
            break;
        }
        r.ledger.jackpotWon += core::addMoneyTo(r.purse.Credit, 1);
        v.showCredit(r.purse.Credit);
        // Like every credited unit: once the credit covers the bet, the "X"
        // leaves the deck.
        r.EnableFundedDeal();
        r.ledger.jackpotPaid += -core::addMoneyTo(r.Jackpot, -1);
        v.showJackpot(r.Jackpot);
        if (ms > 0) {
            v.pump();
            v.pause(ms);
        } else if (i % 64 == 0) {
            v.pump();
        }
    }
    v.pump();
    v.pause(2500);
    r.JackpotDivisor -= 1;
    if (r.JackpotDivisor > 0)
        StartJokerBonus();   // again, for the rest
    else
        endBonus();
}

void JokerBonusController::endBonus()
{
    RoundController& r = round_;
    RoundView& v = table_;
    view_.showJokerBonus(false);
    view_.showShield(false);
    r.JackpotDivisor = 3;
    const int raised = jackpotAfterBonus(r.Jackpot);
    r.ledger.jackpotRaised += raised - r.Jackpot;
    r.Jackpot = raised;
    v.showJackpot(r.Jackpot);
    r.ResetRound();
}

}  // namespace gridora
