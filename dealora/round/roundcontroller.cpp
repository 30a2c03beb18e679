#include "roundcontroller.h"

#include "cues.h"
#include "variantrules.h"

#include "core/platform/pause.h"
#include "core/rules/money.h"

#include <algorithm>
#include <utility>

namespace dealora {

using core::Pause;

RoundController::RoundController(core::Random& random, core::SoundPlayer& sound, RoundView& view, DoubleUpView& games)
    : random_(random),
      sound_(sound),
      view_(view),
      games_(games),
      dealer_(random),
      doubleUp_(*this, random, sound, games),
      engine_(&gate, Phase::Idle, Input::Exit, Phase::Closed, engineHooks())
{
}

RoundController::Engine::Hooks RoundController::engineHooks()
{
    return {[this] { return restPhase(); }, [this](Phase phase) { showGate(phase); }, [this] { settled(); },
            [this](ExitKind kind) { exitNow(kind); }};
}

bool RoundController::admit(Input input)
{
    switch (engine_.verdict(input)) {
    case Verdict::Act: return true;
    case Verdict::Defer:
        if (input == Input::Pay)
            pendingPays_ = std::min(pendingPays_ + 1, MaxPendingPays);
        return false;
    case Verdict::Refuse: return false;
    }
    return false;
}

RoundController::Phase RoundController::restPhase() const
{
    if (s_.seriesOn())
        return s_.pickAwaited() ? Phase::PickWaits : Phase::DoubleUpWaits;
    return s_.holding() ? Phase::Holding : Phase::Idle;
}

// Presses of pay that waited were made while the button showed: they buy
// credit now, even when the step ends in a series over the button.
void RoundController::settled()
{
    while (pendingPays_ > 0) {
        --pendingPays_;
        purchase();
    }
}

// ---- inputs -------------------------------------------------------------

void RoundController::deal()
{
    if (!admit(Input::Deal))
        return;
    const HeldCards held = s_.Held;
    // The pay hint covers Deal whenever the credit cannot pay the bet; should
    // a press still arrive, it costs nothing and changes nothing.
    if (!dealAffordable(held, s_.Credit, s_.Bet)) {
        view_.showPayHint(true);
        return;
    }
    const bool draws = dealDraws(held);
    if (watcher_ && holdingHand())
        watcher_->holdPlayed(held);
    Step step(*this, draws ? Phase::Drawing : Phase::Dealing);

    s_.Eval.JacksOrBetterWin = false;
    view_.setBetsEnabled(false);
    if (dealIsCharged(held))
        charge();
    s_.keepValidMoney(opt_.StatisticsEnabled());
    doubleUp_.prepareBars(opt_.DoubleUp == DoubleUpChoice::RedBlack);
    updatePayHint();

    if (draws) {
        drawShown(held);
        s_.Stage = HandStage::Shown;
    } else {
        firstDealShown();
        s_.Stage = HandStage::Holding;
    }
    finalEvaluation();
    if (draws && watcher_) {
        roundReported_ = false;
        watcher_->handShown(s_.CurrentHand, std::string(), 0);
    }
    resultStep();
    if (watcher_ && !draws)
        watcher_->handDealt(s_.CurrentHand, variant(), s_.Bet, s_.Held);
    // A drawn hand that won nothing is over at once.
    if (draws && !s_.seriesOn())
        reportRoundOver();

    view_.setBetsEnabled(true);
    updateDealCaption();
}

void RoundController::stepBet(bool down)
{
    if (!admit(Input::Bet))
        return;
    Step step(*this, Phase::Finishing);
    playCue(sound_, Cue::Bet);
    s_.Bet = down ? betStepDown(s_.Bet) : betStepUp(s_.Bet);
    s_.BonusThreshold = thresholdAfterBetStep(s_.Bet, down, s_.BonusThreshold);
    showBonusMeter();
    view_.showBet(s_.Bet);
    recomputePaytable();
    // A hand in progress is abandoned; its bet stays charged.
    finishRound();
    updatePayHint();
}

void RoundController::buyCredit()
{
    if (admit(Input::Pay))
        purchase();
}

void RoundController::purchase()
{
    if (const auto credit = creditAfterPurchase(s_.Credit)) {
        const int bought = *credit - s_.Credit;
        s_.Credit = *credit;
        core::addMoneyTo(s_.Money.StakedTotal, bought);
        sound_.CurrentCue = cueNumber(Cue::Pay);
        view_.showCredit(s_.Credit);
    }
    sound_.PlayCue();
    s_.keepValidMoney(opt_.StatisticsEnabled());
    updatePayHint();
}

void RoundController::toggleHold(int position)
{
    if (!admit(Input::Card))
        return;
    if (position < 1 || position > 5 || !s_.holding())
        return;
    if (s_.Held[position - 1]) {
        setHold(position, false);
    } else {
        playCue(sound_, Cue::Select);
        setHold(position, true);
    }
    if (watcher_)
        watcher_->holdChanged(s_.Held);
    updateDealCaption();
}

// Five aces, free: the hidden spot on the card table.
void RoundController::showcase()
{
    if (!admit(Input::Showcase))
        return;
    Step step(*this, Phase::Showcase);
    leaveHand();
    view_.setDealEnabled(false);
    view_.setBetsEnabled(false);
    s_.CurrentHand = {1, 14, core::JokerCode, 27, 40};
    for (int i = 1; i <= 5; ++i) {
        view_.showBack(i);
        view_.loadPicture(i, s_.CurrentHand[i - 1]);
    }
    view_.setCardCursors(false);
    Pause::processEvents();
    Pause::sleep(300);
    for (int i = 1; i <= 5; ++i) {
        view_.showPicture(i);
        Pause::sleep(80);
    }
    s_.Stage = HandStage::Shown;
    // Scored with the joker wild whatever the variant: a five of a kind.
    core::evaluateHand(cardValues(s_.CurrentHand), core::WildMode::Joker, false, core::EvalForm::Plain, s_.Eval);
    resultStep();
    view_.setDealEnabled(true);
    view_.setBetsEnabled(true);
    updateDealCaption();
}

void RoundController::requestExit(ExitKind kind) { engine_.requestExit(kind); }

// Leaving the table: the round ends and the credit is taken away. The exit
// buttons ask first; the question is a step, so nothing else runs under it.
void RoundController::exitNow(ExitKind kind)
{
    if ((kind == ExitKind::ExitButton || kind == ExitKind::CloseButton) && confirmExit_) {
        bool yes = false;
        {
            Step asking(*this, Phase::Asking);
            yes = confirmExit_();
        }
        // A request from the system while the question was up has closed the table.
        if (!yes || closed())
            return;
    }
    Step step(*this, Phase::Finishing);
    // Nobody is asked after a signal: the stake of a series is paid, not lost.
    if (kind == ExitKind::Signal)
        doubleUp_.payStakeNow();
    finishRound();
    s_.Money.TakenTotal = s_.Credit;
    s_.Credit = 0;
    view_.showCredit(s_.Credit);
    if (kind == ExitKind::CloseButton || kind == ExitKind::TimeLimit)
        playCue(sound_, Cue::Home);
    Pause::processEvents();
    // Pays that waited for this step buy nothing any more: the credit is gone.
    pendingPays_ = 0;
    engine_.close();
    exitKind_ = kind;
    view_.closeTable();
}

// ---- the round ----------------------------------------------------------

void RoundController::charge()
{
    const int before = s_.Credit;
    s_.Credit = core::takeMoney(s_.Credit, s_.Bet);
    s_.Money.ChargedTotal += before - s_.Credit;
    view_.showCredit(s_.Credit);
}

core::HandClass RoundController::luckCombination(const Hand& hand)
{
    // The luck test's evaluations leave their traces in the round's
    // evaluation state, the high-pair counter included.
    const EvalMode mode = luckEvalMode(variant());
    core::evaluateHand(cardValues(hand), mode.wild, s_.holding(), mode.form, s_.Eval);
    return s_.Eval.Combination;
}

void RoundController::firstDealShown()
{
    playCue(sound_, Cue::Rasd);
    Pause::processEvents();
    sound_.CurrentCue = cueNumber(Cue::Card);
    view_.setDealEnabled(false);
    view_.setCardCursors(true);
    if (!s_.tableCleared())
        for (int i = 1; i <= 5; ++i)
            view_.showBack(i);
    Pause::processEvents();
    core::Delay(300);

    s_.CurrentHand = dealer_.firstDeal(dealRules(opt_), s_.LuckRoll, [this](const Hand& h) { return luckCombination(h); });
    for (int i = 1; i <= 5; ++i)
        view_.loadPicture(i, s_.CurrentHand[i - 1]);

    for (int i = 1; i <= 5; ++i) {
        Pause::processEvents();
        core::Delay(80);
        view_.showPicture(i);
        sound_.PlayCue();
    }
}

void RoundController::drawShown(const HeldCards& held)
{
    view_.setDealEnabled(false);
    sound_.CurrentCue = cueNumber(Cue::Card);
    s_.DealtHand = s_.CurrentHand;
    if (!s_.tableCleared())
        for (int i = 0; i < 5; ++i)
            if (!held[i])
                view_.showBack(i + 1);
    Pause::processEvents();
    core::Delay(300);

    s_.CurrentHand = dealer_.draw(s_.DealtHand, held, dealRules(opt_), s_.LuckRoll,
                                  [this](const Hand& h) { return luckCombination(h); });
    for (int i = 0; i < 5; ++i)
        if (!held[i])
            view_.loadPicture(i + 1, s_.CurrentHand[i]);

    for (int i = 0; i < 5; ++i) {
        if (held[i])
            continue;
        view_.showPicture(i + 1);
        Pause::processEvents();
        sound_.PlayCue();
        core::Delay(80);
    }
    clearHolds();
    view_.setCardCursors(false);
}

void RoundController::finalEvaluation()
{
    const EvalMode mode = finalEvalMode(variant());
    core::evaluateHand(cardValues(s_.CurrentHand), mode.wild, s_.holding(), mode.form, s_.Eval);
    if (variantRules(variant()).countsHands && opt_.StatisticsEnabled())
        core::addCount(s_.Stats.deals);
}

void RoundController::resultStep()
{
    updateDealCaption();
    view_.frameRow(winRow(variant(), s_.Eval));
    clearHolds();

    const ResultPlan plan = resultPlan(s_.Stage, s_.Eval);
    if (plan.proposeHold) {
        // The proposed hold, card by card.
        sound_.CurrentCue = cueNumber(Cue::Select);
        for (int i = 0; i < 5; ++i) {
            if (!s_.Eval.CardMarks[i])
                continue;
            setHold(i + 1, true);
            sound_.PlayCue();
            core::Delay(100);
        }
    }
    if (plan.markWinners)
        for (int i = 0; i < 5; ++i)
            setHold(i + 1, s_.Eval.CardMarks[i]);
    if (plan.announce) {
        s_.Eval.BonusPairCount = 0;
        winAnnouncement();
    }
    if (plan.feedBonus)
        bonusStep();

    view_.setDealEnabled(true);
    s_.Eval.BonusPairCount = 0;
}

void RoundController::bonusStep()
{
    Step step(*this, Phase::Announcing);
    const int slot = bonusSlotOf(s_.BonusThreshold);
    const BonusStep fed = feedBonus(s_.BonusMeter(), s_.Bet, s_.BonusThreshold);
    // The meter shows its full count first, then pays the threshold out of it.
    s_.BonusSlots[slot] = fed.paid ? core::addMoney(fed.meter, fed.win) : fed.meter;
    showBonusMeter();

    playCue(sound_, Cue::Bonus1);
    Pause::processEvents();
    Pause::sleep(600);
    if (!fed.paid)
        return;

    playCue(sound_, Cue::Bonus);
    Pause::processEvents();
    Pause::sleep(600);
    setTopPrize(fed.topPrize);
    setWinAmount(fed.win);
    s_.BonusSlots[slot] = fed.meter;
    core::addMoneyTo(s_.Jackpot, fed.jackpotRaise);
    view_.showJackpot(s_.Jackpot);
    if (opt_.StatisticsEnabled())
        s_.PersistedJackpot = s_.Jackpot;
    showBonusMeter();
    view_.setWinCaption(core::BonusCaption);
    s_.Eval.CombinationRank = 4;
    winAnnouncement(true);
}

void RoundController::winAnnouncement(bool bonus)
{
    Step step(*this, Phase::Announcing);
    if (!s_.winAnnounced()) {
        // A bonus payout keeps its own top prize and the game of the last
        // ordinary win.
        if (!bonus) {
            playCue(sound_, Cue::Zvon);
            s_.Game = chooseDoubleUpGame(opt_.DoubleUp, random_);
            Pause::processEvents();
            core::Delay(announcementPauseMs(s_.Game));
            view_.showDoubleUpPrompt(true);
            setTopPrize(topPrize(variant(), s_.Bet));
        }
        s_.Series = SeriesStage::Announced;
    }
    // The additional games show the deuces as the plain cards they are,
    // those of the hand on the table too.
    if (variantRules(variant()).wildDeuces) {
        names_.setWildDeuces(false);
        showHandDeuces();
    }

    if (s_.Series != SeriesStage::RedBlackShown) {
        // The caption names the hand in every variant; a pair is a hand of
        // its own only as Jacks or Better (a bonus keeps "Bonus..."). The
        // win is the value of the variant's row, where it has one.
        const core::HandClass c = s_.Eval.Combination;
        const std::string caption = core::announcementCaption(c);
        if (!caption.empty() && (c != core::HandClass::Pair || s_.Eval.JacksOrBetterWin))
            view_.setWinCaption(caption);
        if (const auto amount = winAmount(variant(), s_.Bet, s_.Eval))
            setWinAmount(*amount);
        view_.showWinCaption(true);
        if (variantRules(variant()).countsHands && opt_.StatisticsEnabled())
            s_.Stats.countWin(c);
        if (watcher_ && s_.Stage == HandStage::Shown)
            watcher_->handShown(s_.CurrentHand, bonus ? std::string(core::BonusCaption) : caption, s_.WinAmount);
    }

    if (s_.Game == DoubleUpGame::None) {
        payWin();
        finishRound();
    } else {
        Step game(*this, Phase::InAdditionalGame);
        gameEntered_ = true;
        paidBeforeGame_ = s_.Money.DoubleUpPaid;
        emit doubleUpEntering();
        doubleUp_.enter();
    }
    updatePayHint();
}

// The deuces of the hand on the table take the pictures their names now give.
void RoundController::showHandDeuces()
{
    if (s_.tableCleared())
        return;
    const auto& deuces = core::CardPictureTable::DeuceCodes;
    for (int i = 0; i < 5; ++i) {
        if (std::find(deuces.begin(), deuces.end(), s_.CurrentHand[i]) == deuces.end())
            continue;
        view_.loadPicture(i + 1, s_.CurrentHand[i]);
        view_.showPicture(i + 1);
    }
}

// A stake of an additional game taken, whole or by half.
void RoundController::creditIn(int amount)
{
    s_.Money.DoubleUpPaid += core::addMoneyTo(s_.Credit, amount);
    view_.showCredit(s_.Credit);
}

void RoundController::beginStep() { gameSteps_.push_back(std::make_unique<Step>(*this, Phase::InAdditionalGame)); }

// The step ends outside the list: its end may settle the round, which may
// run what waited for it.
void RoundController::endStep()
{
    if (gameSteps_.empty())
        return;
    std::unique_ptr<Step> ending = std::move(gameSteps_.back());
    gameSteps_.pop_back();
    ending.reset();
}

void RoundController::payWin()
{
    s_.Money.PaidTotal += core::addMoneyTo(s_.Credit, s_.WinAmount);
    view_.showCredit(s_.Credit);
}

void RoundController::finishRound()
{
    Step step(*this, Phase::Finishing);
    view_.showWinCaption(false);
    if (s_.seriesOn()) {
        // Whatever is still at stake is lost: a lost guess, pick or pull,
        // or an exit in the middle of a series.
        s_.Money.DoubleUpLost += s_.WinAmount;
    }
    s_.Series = SeriesStage::None;
    leaveHand();
    if (!s_.tableCleared()) {
        doubleUp_.resetBars(opt_.DoubleUp == DoubleUpChoice::RedBlack);
        setWinAmount(0);
        s_.RankPickPending = false;
        sound_.CurrentCue = cueNumber(Cue::Rasd);

        view_.showDoubleUpPrompt(false);
        doubleUp_.stopLadder();
        Pause::processEvents();
        doubleUp_.putAway();
        s_.ChambersLoaded = 6;
        s_.ShotsFired = 0;
        s_.ChamberRoll = 6;

        view_.frameRow(0);
        clearHolds();
        view_.setCardsEnabled(true);
        for (int i = 1; i <= 5; ++i)
            view_.showBack(i);
        view_.setCardCursors(false);
        s_.Stage = HandStage::Cleared;

        if (watcher_ && gameEntered_)
            watcher_->additionalGameOver(s_.Game, s_.Money.DoubleUpPaid - paidBeforeGame_);
        gameEntered_ = false;
        if (opensJackPot(variant(), s_.Eval.Combination)) {
            // The round is over when the Jack Pot has paid.
            jackPotDue_ = true;
            Step jackPot(*this, Phase::JackPotCounting);
            view_.startJackPot();
        } else {
            reportRoundOver();
        }
        // A draw class, which no dealora hand has: the hand is spent.
        s_.Eval.Combination = core::HandClass::SuitDraw;
    }
    Pause::processEvents();
    s_.AlwaysSeven = opt_.AlwaysSeven;
    if (variantRules(variant()).wildDeuces)
        names_.setWildDeuces(true);
    updateDealCaption();
}

// ---- values from outside -------------------------------------------------

void RoundController::setVariant(int variantIndex)
{
    opt_.GameVariant = std::clamp(variantIndex, 0, 2);
    names_.setPack(names_.packCharacter(), variantRules(variant()).wildDeuces);
    recomputePaytable();
    if (watcher_)
        watcher_->optionsChanged(opt_);
}

void RoundController::setLuckDeal(int luck)
{
    opt_.LuckDeal = std::clamp(luck, -100, 100);
    if (watcher_)
        watcher_->optionsChanged(opt_);
}

void RoundController::setDoubleUpChoice(DoubleUpChoice choice)
{
    opt_.DoubleUp = choice;
    if (watcher_)
        watcher_->optionsChanged(opt_);
}

void RoundController::setOptions(const Options& options)
{
    opt_ = options;
    for (int* luck : {&opt_.LuckDeal, &opt_.LuckRedBlack, &opt_.LuckBigSmall, &opt_.LuckJackPot})
        *luck = std::clamp(*luck, -100, 100);
    opt_.ShowCardsDelay = std::clamp(opt_.ShowCardsDelay, 1, 10);
    sound_.SoundOn = opt_.SoundOn;
    s_.AlwaysSeven = opt_.AlwaysSeven;
    opt_.CardBack = std::clamp(opt_.CardBack, 1, 5);
    s_.BackIndex = core::FirstBackIndex - 1 + opt_.CardBack;
    setVariant(opt_.GameVariant);
}

void RoundController::setJackPotPhase(Phase phase) { engine_.enter(phase); }

// The table shows what the gate opens and closes in the phase entered.
void RoundController::showGate(Phase phase)
{
    const auto acts = [phase](Input input) { return gate(phase, input) == Verdict::Act; };
    view_.showGate({acts(Input::Menu), acts(Input::Options), acts(Input::Card) || acts(Input::Pick),
                    acts(Input::Deal), acts(Input::Bet)});
    games_.showGate(acts(Input::Take));
}

bool RoundController::runWindow(const std::function<void()>& show, Input input)
{
    if (!admit(input))
        return false;
    Step step(*this, Phase::WindowOpen);
    show();
    return true;
}

void RoundController::restore(const StartValues& stored)
{
    for (std::size_t i = 0; i < stored.Wins.size(); ++i)
        s_.Stats.wins[i] = std::max(0, stored.Wins[i]);
    s_.Stats.deals = std::max(0, stored.Deals);
    setBonusSlots(stored.BonusSlots);
    setJackpot(stored.Jackpot);
    s_.PersistedJackpot = s_.Jackpot;
    s_.ValidJackpot = s_.Jackpot;
}

void RoundController::rollBackToValid()
{
    s_.rollBackToValid();
    view_.showCredit(s_.Credit);
    view_.showJackpot(s_.Jackpot);
    updatePayHint();
}

void RoundController::setPackFromLibrary(bool on)
{
    s_.PackFromLibrary = on;
    names_.setPack(on ? '0' : '2', variantRules(variant()).wildDeuces);
}

void RoundController::reportRoundOver()
{
    if (roundReported_)
        return;
    roundReported_ = true;
    if (watcher_)
        watcher_->roundOver(s_.Credit);
}

void RoundController::jackPotClosed(int meter, int won)
{
    s_.Jackpot = std::max(0, meter);
    view_.showJackpot(s_.Jackpot);
    if (opt_.StatisticsEnabled())
        s_.PersistedJackpot = s_.Jackpot;
    s_.Money.JackpotPaid += core::addMoneyTo(s_.Credit, std::max(0, won));
    view_.showCredit(s_.Credit);
    if (std::exchange(jackPotDue_, false)) {
        if (watcher_)
            watcher_->jackPotOver(std::max(0, won));
        reportRoundOver();
    }
}

void RoundController::setCredit(int credit)
{
    s_.Credit = std::max(0, credit);
    view_.showCredit(s_.Credit);
    updatePayHint();
}

void RoundController::setBonusSlots(const std::array<int, 4>& meters)
{
    for (int i = 0; i < 4; ++i)
        s_.BonusSlots[i] = std::max(0, meters[i]);
    showBonusMeter();
}

void RoundController::setJackpot(int jackpot)
{
    s_.Jackpot = std::max(0, jackpot);
    view_.showJackpot(s_.Jackpot);
}

// ---- mirrors ------------------------------------------------------------

// The top prize of an announced win or a running series is that series'
// own (it may have been raised, halved or set by "always seven"): a refresh
// of the paytable, which also runs whenever the window becomes active
// again, leaves it alone.
void RoundController::recomputePaytable()
{
    view_.showPaytableValues(paytableValues(variant(), s_.Bet));
    if (!s_.winAnnounced())
        setTopPrize(topPrize(variant(), s_.Bet));
}

// The pay hint shows exactly while the credit cannot pay the bet.
void RoundController::updatePayHint() { view_.showPayHint(s_.Credit < s_.Bet); }

// A hand in the hold phase given up without a press of Deal.
void RoundController::leaveHand()
{
    if (watcher_ && holdingHand())
        watcher_->handLeft();
}

void RoundController::setHold(int position, bool held)
{
    s_.Held[position - 1] = held;
    view_.showHold(position, held);
}

void RoundController::clearHolds()
{
    for (int i = 1; i <= 5; ++i)
        setHold(i, false);
}

void RoundController::setWinAmount(int amount)
{
    s_.WinAmount = amount;
    view_.showWinAmount(amount);
}

void RoundController::setTopPrize(int amount)
{
    s_.TopPrize = amount;
    view_.showTopPrize(amount);
}

void RoundController::showBonusMeter() { view_.showBonusMeter(s_.BonusMeter(), s_.BonusThreshold); }

void RoundController::updateDealCaption() { view_.setDealCaption(s_.holding() && dealDraws(s_.Held)); }

std::array<core::CardValue, 5> RoundController::cardValues(const Hand& hand) const
{
    std::array<core::CardValue, 5> values;
    for (int i = 0; i < 5; ++i)
        values[i] = names_.value(std::clamp(hand[i], 0, core::CardPictureTable::Size - 1));
    return values;
}

}  // namespace dealora
