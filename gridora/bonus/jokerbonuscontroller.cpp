/*
 * Drives the find-the-joker bonus through BonusPort, TableView and JokerBonusView. StartJokerBonus
 * locks the table, lays out the cards and starts a repeating tick timer and a single-shot end
 * timer. Each tick moves the joker one cell; the end turns the three cells face down and sets the
 * round waiting for a pick. JokerPick runs as a round step: a miss reveals the cards and ends the
 * bonus, while a find pays its share unit by unit and then restarts the bonus or, once the divisor
 * reaches 0, ends it.
 */
#include "jokerbonuscontroller.h"

#include "core/platform/pause.h"
#include "core/platform/termination.h"
#include "core/rules/money.h"
#include "findjoker.h"
#include "gridora/doubleup/cardgames.h"
#include "gridora/round/roundview.h"

#include <cmath>

namespace gridora {

namespace {
// The shuffle's timers run on the game's time scale, so a shuffle passes
// in an instant when the game runs without waiting (tests, the monkey).
int scaled(int ms) { return static_cast<int>(std::lround(ms * core::Pause::timeScale())); }
}  // namespace

JokerBonusController::JokerBonusController(BonusPort& round, TableView& table, JokerBonusView& view,
                                           core::Random& random)
    : round_(round), table_(table), view_(view), random_(random)
{
    // Only the end timer is single-shot; timer2_ repeats every tick until Timer3Timer stops it.
    timer3_.setSingleShot(true);
    QObject::connect(&timer2_, &QTimer::timeout, [this] { Timer2Timer(); });
    QObject::connect(&timer3_, &QTimer::timeout, [this] { Timer3Timer(); });
}

void JokerBonusController::StartJokerBonus()
{
    BonusPort& r = round_;
    view_.showJokerBonus(true);
    // Neither the deck nor the double-up panel can be used while it runs.
    r.lockTable();
    view_.showShield(true);
    r.grid().card(11) = ShuffleAce;
    r.grid().card(12) = ShuffleJoker;
    // Resting in JokerShuffle makes shuffling() true while the ticks run; ticks arriving after the
    // stage changes do nothing.
    r.restIn(RoundStage::JokerShuffle);
    timer2_.start(scaled(ShuffleTickMs));
    timer3_.start(scaled(ShuffleMs));
    r.bonusStarted();
}

void JokerBonusController::Timer2Timer()
{
    BonusPort& r = round_;
    if (!r.shuffling())
        return;
    // Phase 3 wraps to 1, so the joker cycles through cells 12, 13, 14, 12 and on.
    r.setShufflePhase(nextShufflePhase(r.shufflePhase()));
    const int joker = jokerCellOfPhase(r.shufflePhase());
    for (int cell = FirstJokerCell; cell <= LastJokerCell; ++cell)
        table_.showCardAt(cell, cell == joker ? ShuffleJoker : ShuffleAce);
    table_.playCue(Cue::Card);
    table_.pump();
}

void JokerBonusController::Timer3Timer()
{
    BonusPort& r = round_;
    // Both timers stop before the guard, so a late end never leaves the ticks running.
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
    BonusPort& r = round_;
    // Ignores cells outside 12..14, picks made before the shuffle has ended, and input the gate
    // refuses.
    if (!isJokerCell(cell) || !r.jokerPickAwaited() || !r.admits(Input::JokerPick))
        return;
    r.runBonusStep(RoundStage::JokerPaying, [this, &r, cell] {
        TableView& v = table_;
        view_.hideInstruction();
        // Leaving JokerPicking at once makes jokerPickAwaited false, so a second click during the
        // pauses below is ignored.
        r.restIn(RoundStage::Idle);   // the pick is taken
        // The outcome is drawn independently of the cell clicked.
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
        r.lockTable();
        view_.showShield(true);
        payFind();
    });
}

void JokerBonusController::payFind()
{
    BonusPort& r = round_;
    TableView& v = table_;
    // E.g. jackpot 9000 with divisor 3 pays 3000; the next find, with divisor 2, pays half of what
    // remains.
    const int pay = jokerPayment(r.jackpot(), r.jackpotDivisor());
    view_.showJokerBonus(true);
    v.pump();
    v.pause(100);
    const int ms = jokerPaymentPauseMs(pay);
    for (int i = 0; i < pay; ++i) {
        // countsAtOnce depends only on pay, so either the first pass pays everything at once or
        // every unit goes one at a time, unless termination cuts in.
        if (core::countsAtOnce(pay) || core::terminationRequested()) {
            // Too long to watch, or the game is ending: the rest at once.
            r.payFromJackpot(pay - i);
            break;
        }
        r.payFromJackpot(1);
        if (ms > 0) {
            v.pump();
            v.pause(ms);
        } else if (i % 64 == 0) {
            v.pump();
        }
    }
    v.pump();
    v.pause(2500);
    // The divisor goes 3, 2, 1, 0, so the third find ends the bonus instead of starting another.
    r.setJackpotDivisor(r.jackpotDivisor() - 1);
    if (r.jackpotDivisor() > 0)
        StartJokerBonus();   // again, for the rest
    else
        endBonus();
}

void JokerBonusController::endBonus()
{
    BonusPort& r = round_;
    view_.showJokerBonus(false);
    view_.showShield(false);
    // The divisor goes back to 3 and the jackpot is raised to at least 10000 before finish empties
    // the table.
    r.setJackpotDivisor(3);
    r.setJackpot(jackpotAfterBonus(r.jackpot()));
    r.finish();
}

}  // namespace gridora
