#include "roundcontroller.h"

#include "core/platform/termination.h"
#include "core/rules/money.h"
#include "cues.h"
#include "gridora/bonus/findjoker.h"
#include "gridora/doubleup/cardgames.h"

#include <QElapsedTimer>

namespace gridora {

namespace {
// A count without pauses (a big win, a big bonus) still lets the window
// live and the numbers run, but repaints the table only about sixty times a
// second: painting after every single unit would stretch a win of 50000
// into half a minute.
class CountPump {
public:
    explicit CountPump(RoundView& view) : view_(view) {}
    void operator()()
    {
        if (clock_.isValid() && clock_.elapsed() < 16)
            return;
        view_.pump();
        clock_.start();
    }

private:
    RoundView& view_;
    QElapsedTimer clock_;
};
}  // namespace

// The round as the double-up reaches it: a few values, the gate and the
// steps, and the moves a game makes on the round.
class RoundController::Port final : public RoundPort {
public:
    explicit Port(RoundController& round) : r_(round) {}

    const Options& options() const override { return r_.options; }
    int dealDelay() const override { return r_.DealDelay; }
    int pictureSet() const override { return r_.PictureSet; }
    int win() const override { return r_.WinAmount; }
    DoubleUpSeries& series() override { return r_.series; }
    Grid& grid() override { return r_.grid; }

    bool admits(Input input) const override { return r_.admits(input); }
    RoundStage restingStage() const override { return r_.restingStage(); }
    bool doubleUpOffered() const override { return r_.doubleUpOffered(); }
    void runGameStep(RoundStage stage, const std::function<void()>& step) override { r_.runStep(stage, step); }
    void restIn(RoundStage stage) override { r_.restIn(stage); }

    void lockTable() override { r_.LockTable(); }
    void clearGridForGame() override
    {
        r_.grid.clear();
        for (int cell = 1; cell <= CellCount; ++cell)
            r_.view_.clearPicture(cell);
        r_.view_.showHoldMarks();
        r_.view_.hideLineMarkers();
    }
    void setWin(int amount) override
    {
        r_.ledger.doubled += static_cast<long long>(amount) - r_.WinAmount;
        r_.WinAmount = amount;
        r_.view_.showWin(amount);
    }
    void creditIn(int amount) override { r_.creditIn(amount, r_.ledger.taken); }
    void loseWin() override { r_.ledger.lost += r_.WinAmount; }
    void finish() override { r_.ResetRound(); }

private:
    RoundController& r_;
};

// The round as the find-the-joker bonus reaches it.
class RoundController::JackpotPort final : public BonusPort {
public:
    explicit JackpotPort(RoundController& round) : r_(round) {}

    int jackpot() const override { return r_.Jackpot; }
    int jackpotDivisor() const override { return r_.JackpotDivisor; }
    void setJackpotDivisor(int divisor) override { r_.JackpotDivisor = divisor; }
    int shufflePhase() const override { return r_.ShufflePhase; }
    void setShufflePhase(int phase) override { r_.ShufflePhase = phase; }
    Grid& grid() override { return r_.grid; }

    bool admits(Input input) const override { return r_.admits(input); }
    bool shuffling() const override { return r_.shuffling(); }
    bool jokerPickAwaited() const override { return r_.jokerPickAwaited(); }
    void runBonusStep(RoundStage stage, const std::function<void()>& step) override { r_.runStep(stage, step); }
    void restIn(RoundStage stage) override { r_.restIn(stage); }
    void enterRest() override { r_.enterRest(); }

    void lockTable() override { r_.LockTable(); }
    void bonusStarted() override { r_.FiveKindFlag = false; }
    void payFromJackpot(int units) override
    {
        r_.ledger.jackpotWon += core::addMoneyTo(r_.purse.Credit, units);
        r_.view_.showCredit(r_.purse.Credit);
        // Like every credited unit: once the credit covers the bet, the "X"
        // leaves the deck.
        r_.EnableFundedDeal();
        r_.ledger.jackpotPaid += -core::addMoneyTo(r_.Jackpot, -units);
        r_.view_.showJackpot(r_.Jackpot);
        if (r_.watcher_)
            r_.watcher_->bonusPaid(RoundWatcher::Bonus::JackPot, units);
    }
    void setJackpot(int jackpot) override
    {
        r_.ledger.jackpotRaised += jackpot - r_.Jackpot;
        r_.Jackpot = jackpot;
        r_.view_.showJackpot(r_.Jackpot);
    }
    void finish() override { r_.ResetRound(); }

private:
    RoundController& r_;
};

RoundController::RoundController(core::Random& random, RoundView& view, DoubleUpView& doubleUpView,
                                 JokerBonusView& bonusView, std::function<void()> leave)
    : random_(random),
      view_(view),
      doubleUpView_(doubleUpView),
      leave_(std::move(leave)),
      dealer_(grid, random, view),
      port_(std::make_unique<Port>(*this)),
      bonusPort_(std::make_unique<JackpotPort>(*this)),
      doubleUp_(*port_, doubleUpView, view, random),
      bonus_(*bonusPort_, view, bonusView, random),
      engine_(admit, RoundStage::Idle, Input::Exit, std::nullopt,
              {.restPhase = [this] { return restingStage(); },
               .entered = [this](RoundStage stage) { view_.showStage(stage); },
               .settled = nullptr,
               .leave = [this](ExitCause) { leave_(); }})
{
    ledger.jackpotStart = Jackpot;
}

RoundController::~RoundController() = default;

bool RoundController::doubleUpOffered() const
{
    switch (rest_) {
    case RoundStage::OfferingDoubleUp:
    case RoundStage::ChoosingHand:
    case RoundStage::PickingCard:
    case RoundStage::TopPrize: return true;
    default: return false;
    }
}

void RoundController::useOptions(const Options& chosen)
{
    options = chosen;
    DealDelay = dealDelayOfSpeed(options.DealSpeed);
}

void RoundController::restoreBonuses(const BonusMeters& kept, int jackpot)
{
    meters = kept;
    Jackpot = jackpot;
    ledger.jackpotStart = Jackpot;
}

void RoundController::haveCredit(int credit)
{
    ledger.bought += static_cast<long long>(credit) - purse.Credit;
    purse.Credit = credit;
    view_.showCredit(purse.Credit);
    BlockUnfundedDeal();
    EnableFundedDeal();
}

void RoundController::haveStaked(int staked) { purse.StakedTotal = staked; }

void RoundController::haveWin(int win)
{
    if (doubleUpOffered())
        ledger.offered += static_cast<long long>(win) - WinAmount;
    WinAmount = win;
    view_.showWin(WinAmount);
}

// ---- bets and credit ------------------------------------------------------

void RoundController::stepAllBets(bool raise, bool rightClick)
{
    if (!admits(Input::Bets))
        return;
    view_.hideHint();
    view_.playCue(Cue::Menu);
    if (raise)
        bets.raiseAll(rightClick);
    else
        bets.lowerAll(rightClick);
    RecountBets();
    BlockUnfundedDeal();
    EnableFundedDeal();
}

void RoundController::stepLineBet(int line, bool raise)
{
    if (!admits(Input::Bets) || line < 1 || line > LineCount)
        return;
    if (raise)
        bets.raiseLine(line);
    else
        bets.lowerLine(line);
    RecountBets();
}

void RoundController::RecountBets()
{
    TotalBet = bets.total();
    view_.showBets(bets, TotalBet);
    BlockUnfundedDeal();
    EnableFundedDeal();
    // Every bet change ends the round in progress; what the deal cost stays paid.
    ResetRound();
}

void RoundController::buyCredit(bool rightClick)
{
    if (!admits(Input::Credit))
        return;
    view_.hideHint();
    view_.playCue(Cue::Credit);
    ledger.bought += purse.addCredit(rightClick);
    view_.showCredit(purse.Credit);
    BlockUnfundedDeal();
    EnableFundedDeal();
}

void RoundController::charge()
{
    const int before = purse.Credit;
    purse.Credit = core::takeMoney(purse.Credit, TotalBet);
    ledger.charged += before - purse.Credit;
    view_.showCredit(purse.Credit);
}

// ---- the deck checks and the lock ------------------------------------------

void RoundController::BlockUnfundedDeal()
{
    if (purse.Credit < TotalBet)
        view_.showDealBlocked();
}

void RoundController::EnableFundedDeal()
{
    if (purse.Credit >= TotalBet)
        view_.showDealFunded(TotalBet > 0);
}

void RoundController::LockTable()
{
    TableLocked = true;
    view_.showTableLock(true);
}

void RoundController::UnlockTable()
{
    TableLocked = false;
    view_.showTableLock(false);
}

// ---- the round ---------------------------------------------------------------

void RoundController::pressDeck()
{
    // The "X" and the lock's shield lie over the deck; a press that reaches
    // it anyway (a key, a test) is ignored the same way.
    if (!admits(Input::Deck) || TableLocked || !dealFunded(purse.Credit, TotalBet))
        return;
    const int phase = nextRoundPhase(RoundPhase);
    engine_.run(phase == 1 ? RoundStage::Dealing : RoundStage::Drawing, [this, phase] {
        view_.playCue(Cue::Razd);
        view_.enableGameCells();
        RoundPhase = phase;
        if (phase == 2)
            rest_ = RoundStage::Idle;   // the hold marks are settled by this press
        charge();
        BlockUnfundedDeal();
        LockTable();

        // The way of dealing is read once, here, and followed to the end.
        if (!DealAutomatic) {
            rest_ = RoundStage::DealingByHand;
            view_.showHandCursor(true);
            if (phase == 2) {
                dealer_.ClearUnkeptCells(phase);
                // With every card held there is no free cell to click: the
                // draw is complete at once, as an automatic one would be.
                if (!grid.anyUndealt())
                    finishDealByHand();
            }
            return;   // the round goes on when the last free cell is dealt
        }
        if (DealInOrder)
            dealer_.DealInOrder(phase, DealDelay);
        else
            dealer_.DealRandomOrder(phase, DealDelay);
        view_.pump();
        ScoreAllLines();
        // The first deal waits for the hold marks; the draw's scoring has
        // already settled where the round rests.
        if (phase == 1) {
            SyncHoldMarks();
            rest_ = RoundStage::Holding;
        }
    });
}

void RoundController::clickCell(int cell)
{
    random_.reseed();
    // A card game waiting for its pick takes the click first; the joker
    // bonus's pick comes after what a cell click does otherwise, which in
    // the bonus is nothing.
    if (isPickCell(cell) && rest_ == RoundStage::PickingCard) {
        doubleUp_.pickCard(cell);
        return;
    }
    if (isJokerCell(cell) && rest_ == RoundStage::JokerPicking) {
        bonus_.JokerPick(cell);
        return;
    }
    if (!admits(Input::Cell))
        return;
    if (rest_ == RoundStage::DealingByHand && grid.marker(cell) == 0) {
        engine_.run(RoundStage::DealingByHand, [this, cell] {
            dealer_.dealByHand(cell);
            CellDealtByHand();
        });
    } else if (rest_ == RoundStage::Holding) {
        // A click that dealt the card does not also flip its mark.
        grid.hold(cell) = !grid.hold(cell);
        view_.showHoldMarks();
        SyncHoldMarks();
    }
}

void RoundController::CellDealtByHand()
{
    view_.playCue(Cue::Card);
    if (grid.anyUndealt())
        return;
    finishDealByHand();
}

// Every cell holds its card: the hand cursor goes and the grid is scored.
void RoundController::finishDealByHand()
{
    view_.showHandCursor(false);
    // The scoring of a draw may end the round (and empty the table) before
    // it returns; what follows belongs to the phase that was dealt.
    const int phase = RoundPhase;
    ScoreAllLines();
    view_.enableDeck();
    // The draw's scoring has settled where the round rests; the first deal
    // waits for the hold marks.
    if (phase == 1) {
        SyncHoldMarks();
        rest_ = RoundStage::Holding;
        UnlockTable();
    }
}

// A free cell shows the back under the pointer while the player deals by
// hand (a dealt cell keeps its face).
void RoundController::hoverCell(int cell)
{
    if (rest_ == RoundStage::DealingByHand && grid.marker(cell) == 0)
        view_.showBack(cell);
}

void RoundController::hoverTable()
{
    if (rest_ != RoundStage::DealingByHand)
        return;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (grid.marker(cell) == 0)
            view_.clearPicture(cell);
}

void RoundController::SyncHoldMarks()
{
    view_.playCue(Cue::Select);
    grid.syncHoldMarks();
}

void RoundController::ScoreAllLines()
{
    engine_.run(RoundStage::Scoring, [this] {
        if (RoundPhase == 1)
            UnlockTable();
        if (RoundPhase == 1 && watcher_)
            watcher_->gridDealt(cells(), bets.LineBet);
        const ScoringResult result = scoreAllLines(grid, bets, RoundPhase, Eval, meters);
        if (RoundPhase == 2 && watcher_) {
            std::vector<WonLine> won;
            for (int line = 1; line <= LineCount; ++line) {
                const LineScore& l = result.lines[static_cast<std::size_t>(line - 1)];
                if (l.win > 0)
                    won.push_back({line, l.caption, l.win});
            }
            watcher_->gridDrawn(cells(), won, result.total);
        }
        if (result.fiveKind)
            FiveKindFlag = true;
        view_.showScoring(result, meters);
        if (RoundPhase == 1) {
            view_.showHoldCursors(true);   // the player may change the marks and draw
            return;
        }
        view_.showHoldCursors(false);
        WinAmount = result.total;
        EndOfScoring();
    });
}

void RoundController::EndOfScoring()
{
    view_.pump();
    const BonusesDue due = bonusesDue(meters, RoundPhase);
    if (due.jacks) {
        view_.playCue(Cue::Bonus1);
        PayJacksBonus();
        view_.pump();
        meters.JacksMeter = 0;
    }
    if (due.fourKind) {
        view_.playCue(Cue::Bonus1);
        PayFourKindBonus();
        view_.pump();
        meters.FourKindMeter = 0;
    }
    // The bonus a "5 of a kind" starts pays its first third: set before the
    // round is settled, since settling may end the round and start it.
    if (FiveKindFlag)
        JackpotDivisor = 3;
    if (RoundPhase == 2) {
        const Settlement plan = settleWin(WinAmount, options.AdditionalGame);
        view_.playCue(plan.cue);
        view_.pump();
        if (plan.outcome == Settlement::Outcome::NoWin) {
            view_.pause(plan.pauseMs);
            ResetRound();
        } else if (plan.outcome == Settlement::Outcome::CountWin || !offerDoubleUp()) {
            view_.pump();
            view_.pause(plan.pauseMs);
            CollectWin();
        }
    }
}

bool RoundController::offerDoubleUp()
{
    if (!doubleUp_.OfferDoubleUp())
        return false;
    creditBeforeGame_ = purse.Credit;
    doubleUp_.CurrentGame = 0;   // none played yet in this round
    ledger.offered += WinAmount;
    return true;
}

void RoundController::PayJacksBonus() { payBonus(BonusMeters::Kind::Jacks); }

void RoundController::PayFourKindBonus() { payBonus(BonusMeters::Kind::FourKind); }

void RoundController::payBonus(BonusMeters::Kind kind)
{
    engine_.run(RoundStage::PayingBonus, [this, kind] {
        const bool jacks = kind == BonusMeters::Kind::Jacks;
        LockTable();
        view_.beginBonus(kind);
        const int amount = jacks ? meters.JacksBonus : meters.FourKindBonus;
        view_.pump();
        view_.pause(100);

        const BonusPayout plan = bonusPayout(amount, kind);
        CountPump quickPump(view_);
        for (int i = 0; i < plan.winUnits; ++i) {
            if (core::countsAtOnce(plan.winUnits) || core::terminationRequested()) {
                core::addMoneyTo(WinAmount, plan.winUnits - i);
                view_.showWin(WinAmount);
                break;
            }
            core::addMoneyTo(WinAmount, 1);
            view_.showWin(WinAmount);
            view_.showBonusAmount(kind, amount - 1 - i);
            if (plan.winPauseMs > 0) {
                view_.pump();
                view_.pause(plan.winPauseMs);
            } else {
                quickPump();
            }
        }
        view_.showBonusAmount(kind, 0);

        view_.showJackpotCounting(true);
        for (int i = 0; i < plan.jackpotUnits; ++i) {
            if (core::countsAtOnce(plan.jackpotUnits) || core::terminationRequested()) {
                ledger.jackpotRaised += core::addMoneyTo(Jackpot, plan.jackpotUnits - i);
                view_.showJackpot(Jackpot);
                break;
            }
            ledger.jackpotRaised += core::addMoneyTo(Jackpot, 1);
            view_.showJackpot(Jackpot);
            if (plan.jackpotPauseMs > 0) {
                view_.pump();
                view_.pause(plan.jackpotPauseMs);
            } else {
                quickPump();
            }
        }
        view_.pump();
        view_.showJackpotCounting(false);
        if (jacks)
            meters.JacksBonus = 0;
        else
            meters.FourKindBonus = 0;
        view_.endBonus(kind);
        if (watcher_)
            watcher_->bonusPaid(jacks ? RoundWatcher::Bonus::Jacks : RoundWatcher::Bonus::FourKind, plan.winUnits);
    });
}

void RoundController::CollectWin()
{
    engine_.run(RoundStage::CountingWin, [this] {
        doubleUpView_.enableDoubleUpButtons(false, false);
        long long units = 0;
        creditIn(WinAmount, units);
        view_.pump();
        ResetRound();
    });
}

void RoundController::creditIn(int amount, long long& counted)
{
    const int ms = collectPauseMs(amount);
    CountPump quickPump(view_);
    const bool atOnce = core::countsAtOnce(amount);
    for (int i = 0; i < amount; ++i) {
        // A count too long to watch, or one the game's end interrupts,
        // credits the rest at once.
        if (atOnce || core::terminationRequested()) {
            const int rest = amount - i;
            ledger.won += core::addMoneyTo(purse.Credit, rest);
            counted += rest;
            view_.showCredit(purse.Credit);
            view_.showWin(0);
            EnableFundedDeal();
            break;
        }
        ledger.won += core::addMoneyTo(purse.Credit, 1);
        ++counted;
        view_.showCredit(purse.Credit);
        view_.showWin(amount - 1 - i);
        EnableFundedDeal();
        if (ms > 0) {
            view_.pump();
            view_.pause(ms);
        } else {
            quickPump();
        }
    }
}

void RoundController::payStakeNow()
{
    if (!doubleUpOffered())
        return;
    const int paid = core::addMoneyTo(purse.Credit, WinAmount);
    ledger.won += paid;
    ledger.taken += paid;
    WinAmount = 0;
    view_.showCredit(purse.Credit);
    ResetRound();
}

void RoundController::abandonRound()
{
    if (doubleUpOffered())
        ledger.dropped += WinAmount;
    ResetRound();
}

std::array<int, CellCount> RoundController::cells() const
{
    std::array<int, CellCount> all{};
    for (int cell = 1; cell <= CellCount; ++cell)
        all[static_cast<std::size_t>(cell - 1)] = grid.card(cell);
    return all;
}

void RoundController::reportRoundOver()
{
    if (!watcher_)
        return;
    // A double-up played at least one step: what it paid into the credit.
    static const char* const names[] = {"", "coin", "big-small", "red-black"};
    if (doubleUp_.CurrentGame >= 1 && doubleUp_.CurrentGame <= 3)
        watcher_->additionalGameOver(names[doubleUp_.CurrentGame], purse.Credit - creditBeforeGame_);
    watcher_->roundOver(purse.Credit);
    doubleUp_.CurrentGame = 0;   // the next round's double-up, if any, says its own
}

void RoundController::ResetRound()
{
    // A round that opened the find-the-joker bonus is over when the bonus is.
    if (!FiveKindFlag)
        reportRoundOver();
    PictureSet = nextPictureSet(PictureSet);
    // The double-up and its picks end with the round: a pick left pending
    // would turn the next round's clicks on cells 16..20 into picks. A
    // running find-the-joker bonus keeps its own place: it ends by itself.
    if (rest_ != RoundStage::JokerShuffle && rest_ != RoundStage::JokerPicking)
        rest_ = RoundStage::Idle;
    UnlockTable();
    series.reset();
    WinAmount = 0;
    grid.clear();
    RoundPhase = 0;
    doubleUp_.clearPanel();
    view_.showEmptyTable();
    if (FiveKindFlag) {
        // A new bonus pays its first third whatever the divisor stood at.
        JackpotDivisor = 3;
        bonus_.StartJokerBonus();
    }
}

// ---- deal check boxes, showcase ------------------------------------------------

void RoundController::clickDealChoice()
{
    if (!admits(Input::DealChoice))
        return;
    if (rest_ == RoundStage::DealingByHand) {
        view_.showDealChoice(false);   // the cards being dealt by hand keep their way
        return;
    }
    DealAutomatic = !DealAutomatic;
    view_.showDealChoice(DealAutomatic);
}

void RoundController::clickOrderChoice()
{
    if (!admits(Input::OrderChoice))
        return;
    DealInOrder = !DealInOrder;
    view_.showOrderChoice(DealInOrder);
}

void RoundController::playShowcase()
{
    // The showcase takes the table like a draw does, so nothing else can
    // deal, bet or score into it while its cards are being shown.
    if (!admits(Input::ShowcaseSpot) || TableLocked)
        return;
    engine_.run(RoundStage::Showcase, [this] {
        LockTable();
        RoundPhase = 2;
        rest_ = RoundStage::Idle;   // hold marks count no more; the scoring settles the rest
        view_.hideLineMarkers();
        dealer_.DealShowcase(DealDelay);
        ScoreAllLines();
    });
}

}  // namespace gridora
