#include "doubleupcontroller.h"

#include "bigsmall.h"
#include "roulette.h"
#include "series.h"

#include "dealora/round/cues.h"

#include "core/platform/pause.h"
#include "core/rules/money.h"

namespace dealora {

using core::Pause;
using doubleup::Colour;
using doubleup::RedBlack;

DoubleUpController::DoubleUpController(RoundPort& round, core::Random& random, core::SoundPlayer& sound,
                                       DoubleUpView& view)
    : round_(round), random_(random), sound_(sound), view_(view)
{
    barShown_.fill(true);
    barEnabled_.fill(true);
}

RoundState& DoubleUpController::s() { return round_.roundState(); }
const RoundState& DoubleUpController::s() const { return round_.roundState(); }
bool DoubleUpController::statistics() const { return round_.options().StatisticsEnabled(); }
bool DoubleUpController::jokerPoker() const { return round_.variant() == core::Variant::JokerPoker; }

// A stake taken, whole or by half.
void DoubleUpController::credit(int amount) { round_.creditIn(amount); }

// What the hand's own row pays in the variant played (none for a bonus).
std::optional<int> DoubleUpController::ownValue() const { return winAmount(round_.variant(), s().Bet, s().Eval); }

void DoubleUpController::setWin(int amount) { round_.setWin(amount); }
void DoubleUpController::setTop(int amount) { round_.setTopPrize(amount); }

// The bars' buttons as the series offers them; the table mirrors them.
void DoubleUpController::show(BarButton button, bool shown)
{
    barShown_[static_cast<int>(button)] = shown;
    view_.showButton(button, shown);
}

void DoubleUpController::enable(BarButton button, bool on)
{
    barEnabled_[static_cast<int>(button)] = on;
    view_.enableButton(button, on);
}

bool DoubleUpController::offered(BarButton button) const
{
    return barShown_[static_cast<int>(button)] && barEnabled_[static_cast<int>(button)];
}

void DoubleUpController::prepareBars(bool redBlack)
{
    show(BarButton::BtnCash, redBlack);
    show(BarButton::BtnCash1, !redBlack);
}

// The end of a round: the bars as the next game will need them. Both bars
// are made whole: with the game drawn at random the next series may be
// either, and a top reached hid the half buttons.
void DoubleUpController::resetBars(bool redBlack)
{
    show(BarButton::Btn12, true);
    show(BarButton::BtnHalf1, true);
    show(BarButton::BtnYes1, true);
    prepareBars(redBlack);
}

void DoubleUpController::stopLadder()
{
    cardTableUp_ = false;
    view_.stopLadder();
}

void DoubleUpController::putAway() { view_.putAwayPieces(); }

void DoubleUpController::showCardTable(bool redBlack)
{
    cardTableUp_ = true;
    view_.showCardTable(redBlack);
}

void DoubleUpController::startTopMusic() { sound_.PlayMusic(); }

void DoubleUpController::stopTopMusic()
{
    if (sound_.musicTimerActive())
        sound_.StopMusic();
}

void DoubleUpController::showRedBlackButtons(bool shown)
{
    for (BarButton b : {BarButton::BtnBlack, BarButton::BtnRed, BarButton::BtnNo, BarButton::BtnCash})
        show(b, shown);
}

void DoubleUpController::showChoiceButtons(bool shown)
{
    for (BarButton b : {BarButton::BtnYes1, BarButton::BtnHalf1, BarButton::BtnCash1})
        show(b, shown);
}

// The ladder below the top: the frame of the stage, the heartbeat on the
// last two steps.
void DoubleUpController::ladderStage(int stage, bool beat)
{
    if (const auto frame = doubleup::ladderFrame(stage))
        view_.setLadderFrame(*frame);
    if (beat && doubleup::heartbeat(stage))
        sound_.play(cue::Serdze);
}

// ---- the entry ------------------------------------------------------------

void DoubleUpController::enter()
{
    RoundState& st = s();
    if (!st.seriesOn()) {
        st.Series = SeriesStage::Running;
        st.DoubleStage = st.Eval.CombinationRank;
        setTop(doubleup::atLeastOwnValue(st.TopPrize, ownValue()));
    }
    if (st.Game == DoubleUpGame::BigSmall)
        st.CurrentHand.fill(54);   // Big-Small deals from a full deck
    if (st.Game == DoubleUpGame::RedBlack || st.Game == DoubleUpGame::BigSmall) {
        if (st.AlwaysSeven) {
            const auto start = doubleup::alwaysSeven(st.DoubleStage, st.WinAmount, st.TopPrize, ownValue());
            st.DoubleStage = start.stage;
            setTop(start.topPrize);
        }
        st.AlwaysSeven = false;
        if (st.Game == DoubleUpGame::RedBlack)
            redBlackPrompt();
        else
            doubleUpPrompt();
    } else if (st.Game == DoubleUpGame::Roulette) {
        setupRoulette();
    }
}

// ---- Red-Black ------------------------------------------------------------

void DoubleUpController::redBlackPrompt()
{
    RoundState& st = s();
    if (doubleup::heartbeat(st.DoubleStage)) {
        Pause::processEvents();
        core::Delay(1000);
    }
    if (st.Series != SeriesStage::RedBlackShown) {
        st.Series = SeriesStage::RedBlackShown;
        showCardTable(true);
        view_.showDeckBack();
        round_.clearHolds();
        view_.showMessage("Red or Black?");
    }
    if (doubleup::atTop(st.DoubleStage)) {
        startTopMusic();
        setWin(st.TopPrize);
        view_.showMessage("Yahoo-o!");
        show(BarButton::BtnCash, true);
        show(BarButton::BtnCash1, false);
        for (BarButton b : {BarButton::BtnRed, BarButton::BtnBlack, BarButton::BtnNo, BarButton::Btn12})
            show(b, false);
        enable(BarButton::BtnCash, true);
        view_.runCashOut(true, true);
        view_.setLadderFrame(7);
        core::Delay(1000);
        view_.setLadderFrame(0);
        view_.runLadder(true);
    } else {
        ladderStage(st.DoubleStage, true);
    }
    enable(BarButton::BtnCash, true);
    show(BarButton::BtnCash, true);
}

void DoubleUpController::guess(Colour colour) { colourGuess(colour, false); }

void DoubleUpController::randomGuess() { colourGuess(Colour::Red, true); }

void DoubleUpController::colourGuess(Colour colour, bool randomPick)
{
    const Input input = randomPick ? Input::RandomGuess : colour == Colour::Red ? Input::Red : Input::Black;
    RoundState& st = s();
    if (!round_.admit(input) || st.Game != DoubleUpGame::RedBlack || doubleup::atTop(st.DoubleStage))
        return;
    GameStep step(round_);

    if (round_.variant() == core::Variant::DeucesWild && st.DoubleStage == 10)
        st.DoubleStage = 9;
    const bool counted = statistics();
    if (counted)
        core::addCount(st.Stats.RedBlackAttempts);
    showRedBlackButtons(false);

    doubleup::Luck luck = doubleup::Luck::Natural;
    if (randomPick) {
        colour = RedBlack::randomGuess(random_.next(100));
    } else {
        st.LuckRoll = random_.next(101);
        if (counted)
            st.LuckRoll = round_.options().LuckRedBlack;
        luck = doubleup::luckDecision(round_.options().LuckRedBlack, st.LuckRoll);
    }
    drawRowCard(RedBlack::drawFor(colour, luck));
    const core::CardCode card = st.RowCards[RedBlack::placeOf(st.DoubleStage) - 1];

    if (RedBlack::wins(colour, card)) {
        sound_.play(cue::Yes);
        if (counted && luck == doubleup::Luck::Natural)
            core::addCount(st.Stats.RedBlackVictories);
        --st.DoubleStage;
        setWin(doubleup::doubled(st.WinAmount));
        // The announcement leads through the entry back to the prompt, which
        // at the top pays the top prize.
        round_.announceAgain();
        Pause::processEvents();
        Pause::sleep(700);
    } else {
        // After a forced loss the stake stays shown until FinishRound.
        if (luck == doubleup::Luck::Natural) {
            st.Money.DoubleUpLost += st.WinAmount;
            setWin(0);
        }
        sound_.play(cue::No);
        if (randomPick) {
            Pause::sleep(2000);
            Pause::processEvents();
        } else {
            Pause::processEvents();
            Pause::sleep(2000);
        }
        round_.finish();
    }
    if (randomPick) {
        Pause::processEvents();
        Pause::processEvents();
    }
    if (!doubleup::atTop(st.DoubleStage))
        showRedBlackButtons(true);
}

void DoubleUpController::drawRowCard(RedBlack::Draw kind)
{
    RoundState& st = s();
    const int place = RedBlack::placeOf(st.DoubleStage);
    std::vector<core::CardCode> excluded(st.RowCards.begin(), st.RowCards.begin() + (place - 1));
    excluded.insert(excluded.end(), st.DealtHand.begin(), st.DealtHand.end());
    excluded.insert(excluded.end(), st.CurrentHand.begin(), st.CurrentHand.end());
    const core::CardCode card = RedBlack::drawCard(kind, jokerPoker(), excluded, random_);
    st.RowCards[place - 1] = card;
    view_.showRowBack(place);
    Pause::processEvents();
    Pause::sleep(440);
    view_.showRowFace(place, card);
}

void DoubleUpController::takeRedBlack()
{
    RoundState& st = s();
    if (!round_.admit(Input::Take) || st.Game != DoubleUpGame::RedBlack)
        return;
    GameStep step(round_);
    showRedBlackButtons(false);
    credit(st.WinAmount);
    setWin(0);
    view_.runLadder(false);
    Pause::processEvents();
    view_.setLadderFrame(0);
    view_.runCashOut(true, false);
    Pause::processEvents();
    stopTopMusic();
    Pause::processEvents();
    sound_.play(cue::Home);
    if (round_.options().SeeNextCard && st.DoubleStage >= 3 && st.DoubleStage <= 9) {
        // What the next guess would have turned.
        drawRowCard(RedBlack::Draw::Natural);
        Pause::processEvents();
        core::Delay(1000);
    }
    core::Delay(1000);
    showRedBlackButtons(true);
    round_.finish();
    round_.updatePayHint();
}

void DoubleUpController::halfRedBlack()
{
    RoundState& st = s();
    if (!round_.admit(Input::Half) || st.Game != DoubleUpGame::RedBlack ||
        !offered(BarButton::Btn12))
        return;
    GameStep step(round_);
    enable(BarButton::Btn12, false);
    if (st.WinAmount > 0) {
        sound_.play(cue::Halt);
        const auto h = doubleup::takeHalf(st.WinAmount, st.TopPrize);
        setWin(h.stake);
        setTop(h.topPrize);
        credit(h.credited);
    }
    enable(BarButton::Btn12, true);
    endIfStakeGone();
}

// ---- Big-Small and Russian roulette: the bar of Panel4 ----------------------

void DoubleUpController::go()
{
    RoundState& st = s();
    if (!round_.admit(Input::Go) || !offered(BarButton::BtnYes1))
        return;
    if (st.Game == DoubleUpGame::BigSmall)
        dealDealerCard();
    else if (st.Game == DoubleUpGame::Roulette)
        pull();
}

void DoubleUpController::take()
{
    RoundState& st = s();
    if (!round_.admit(Input::Take) ||
        (st.Game != DoubleUpGame::BigSmall && st.Game != DoubleUpGame::Roulette))
        return;
    GameStep step(round_);
    enable(BarButton::BtnYes1, false);
    enable(BarButton::BtnCash1, false);
    stopTopMusic();
    sound_.play(cue::Home);
    creditStake();
    view_.runCashOut(false, false);
    view_.runLadder(false);
    Pause::processEvents();
    view_.setLadderFrame(0);
    core::Delay(1000);
    enable(BarButton::BtnCash1, true);
    round_.finish();
    round_.updatePayHint();
    enable(BarButton::BtnYes1, true);
}

void DoubleUpController::payStakeNow()
{
    if (!s().seriesOn())
        return;
    stopTopMusic();
    creditStake();
}

void DoubleUpController::creditStake()
{
    RoundState& st = s();
    if (st.Game == DoubleUpGame::Roulette) {
        credit(st.RouletteAmount);
        st.RouletteAmount = 0;
        view_.showRouletteAmount(0);
    } else {
        credit(st.WinAmount);
    }
    setWin(0);
}

void DoubleUpController::half()
{
    RoundState& st = s();
    if (!round_.admit(Input::Half) || !offered(BarButton::BtnHalf1) ||
        (st.Game != DoubleUpGame::BigSmall && st.Game != DoubleUpGame::Roulette))
        return;
    GameStep step(round_);
    const bool roulette = st.Game == DoubleUpGame::Roulette;
    enable(BarButton::BtnHalf1, false);
    if (roulette)
        setWin(st.RouletteAmount);
    if (st.WinAmount > 0) {
        const auto h = doubleup::takeHalf(st.WinAmount, st.TopPrize);
        setWin(h.stake);
        setTop(h.topPrize);
        credit(h.credited);
        sound_.play(cue::Halt);
    }
    enable(BarButton::BtnHalf1, true);
    st.RouletteAmount = st.WinAmount;
    if (roulette)
        view_.showRouletteAmount(st.RouletteAmount);
    Pause::processEvents();
    core::Delay(500);
    if (roulette)
        sound_.play(cue::Serdze);
    endIfStakeGone();
}

// ---- Big-Small --------------------------------------------------------------

void DoubleUpController::doubleUpPrompt()
{
    RoundState& st = s();
    round_.clearHolds();
    if (sound_.SoundOn && cardTableUp_) {
        Pause::processEvents();
        core::Delay(1000);
    }
    showCardTable(false);
    view_.showDeckBack();   // the deck the dealer's card comes from
    enable(BarButton::BtnCash1, true);
    if (st.RankPickPending)
        --st.DoubleStage;
    view_.runLadder(false);
    Pause::processEvents();
    view_.setLadderFrame(0);
    if (st.DoubleStage >= 3)
        showChoiceButtons(true);
    view_.showMessage("Double Up?");
    if (doubleup::atTop(st.DoubleStage)) {
        startTopMusic();
        setWin(doubleup::bigSmallTopWin(st.Eval.Combination, st.TopPrize, ownValue()));
        show(BarButton::BtnYes1, false);
        show(BarButton::BtnHalf1, false);
        show(BarButton::BtnCash1, true);
        view_.hideMessage();
        view_.runCashOut(false, true);
        view_.setLadderFrame(7);
        core::Delay(1000);
        view_.setLadderFrame(0);
        view_.runLadder(true);
    } else {
        ladderStage(st.DoubleStage, true);
    }
    if (st.RankPickPending) {
        Pause::processEvents();
        core::Delay(2000);
    }
}

void DoubleUpController::dealDealerCard()
{
    RoundState& st = s();
    GameStep step(round_);
    showChoiceButtons(false);
    view_.hideMessage();
    enable(BarButton::BtnCash1, false);
    st.RankPickPending = true;

    view_.hideRowCard(5);
    view_.showDeckBack();
    round_.clearHolds();
    for (int i = 1; i <= 5; ++i)
        view_.showTurning(i);
    Pause::processEvents();
    core::Delay(500);
    for (int i = 1; i <= 5; ++i) {
        view_.showHandBack(i);
        sound_.play(cue::Card);
        Pause::processEvents();
        core::Delay(100);
    }

    sound_.play(cue::Rasd);
    const core::CardCode dealer = doubleup::BigSmall::dealerCard(random_, round_.options().LuckBigSmall, jokerPoker());
    st.RowCards[4] = dealer;
    view_.showRowBack(5);
    Pause::processEvents();
    Pause::sleep(440);
    view_.showRowFace(5, dealer);

    view_.showMessage("Choose more...");
    if (doubleup::heartbeat(st.DoubleStage))
        sound_.play(cue::Serdze);
    showChoiceButtons(false);
    view_.setHandEnabled(true);
    view_.setHandCursors(true);
    st.Series = SeriesStage::PickAwaited;
}

void DoubleUpController::pick(int position)
{
    RoundState& st = s();
    if (position < 1 || position > 5 || !st.pickAwaited() || !round_.admit(Input::Pick))
        return;
    GameStep step(round_);
    st.Series = SeriesStage::Running;
    const bool counted = statistics();
    if (counted)
        core::addCount(st.Stats.BigSmallAttempts);
    view_.hideMessage();
    view_.setHandEnabled(false);

    const doubleup::BigSmall game(round_.pictureNames());
    const core::CardCode dealer = st.RowCards[4];
    const core::CardCode card = game.pick(random_, round_.options().LuckBigSmall, jokerPoker(), dealer);
    st.CurrentHand[position - 1] = card;
    view_.showHandCard(position, card);

    switch (game.result(dealer, card)) {
    case doubleup::PickResult::Lost:
        st.Money.DoubleUpLost += st.WinAmount;
        setWin(0);
        sound_.play(cue::No);
        Pause::processEvents();
        st.PickedSlot = position - 1;
        showCardsAfterLoss();
        round_.finish();
        break;
    case doubleup::PickResult::Won:
        if (counted)
            core::addCount(st.Stats.BigSmallVictories);
        setWin(doubleup::BigSmall::wonStake(st.WinAmount, st.TopPrize));
        sound_.play(cue::Yes);
        doubleUpPrompt();
        break;
    case doubleup::PickResult::Tie:
        sound_.play(cue::Zvjak);
        ++st.DoubleStage;
        doubleUpPrompt();
        Pause::processEvents();
        break;
    }
}

void DoubleUpController::showCardsAfterLoss()
{
    RoundState& st = s();
    const Options& opt = round_.options();
    if (opt.ShowCardsAfterLoss) {
        core::Delay(1500);
        const auto hand = doubleup::BigSmall::cardsAfterLoss(st.CurrentHand, st.PickedSlot, st.RowCards[4],
                                                             jokerPoker(), random_);
        for (int i = 0; i < 5; ++i) {
            if (i == st.PickedSlot)
                continue;
            st.CurrentHand[i] = hand[i];
            view_.showHandCard(i + 1, hand[i]);
        }
        if (st.PickedSlot != 4)
            sound_.play(cue::Card);
        core::Delay(std::clamp(opt.ShowCardsDelay, 1, 10) * 1000);
    } else {
        core::Delay(2000);
    }
    st.PickedSlot = -1;
}

// ---- Russian roulette ---------------------------------------------------------

void DoubleUpController::setupRoulette()
{
    RoundState& st = s();
    round_.clearHolds();
    sound_.play(cue::Serdze);
    enable(BarButton::BtnCash1, true);
    st.RouletteAmount = st.WinAmount;
    view_.showRouletteAmount(st.RouletteAmount);
    cardTableUp_ = false;
    view_.showRouletteTable();
    Pause::processEvents();
    view_.setLadderFrame(2);
    setTop(doubleup::Roulette::topPrize(st.RouletteAmount));
    st.DoubleStage = doubleup::Roulette::StartStage;
}

void DoubleUpController::pull()
{
    RoundState& st = s();
    GameStep step(round_);
    showChoiceButtons(false);
    view_.hideMessage();
    enable(BarButton::BtnCash1, false);
    setWin(st.RouletteAmount);
    stopTopMusic();

    st.ChamberRoll = random_.next(doubleup::Roulette::Chambers);
    ++st.ShotsFired;
    view_.setPistolFrame(st.ShotsFired);
    sound_.play(cue::Gun);
    core::Delay(500);
    view_.spinDrum();
    core::Delay(3200);

    if (doubleup::Roulette::survives(st.ChamberRoll, st.ChambersLoaded)) {
        sound_.play(cue::Gunno);
        Pause::processEvents();
        core::Delay(300);
        sound_.play(cue::Serdze);
        --st.DoubleStage;
        st.RouletteAmount = st.WinAmount;
        st.RouletteBase = st.RouletteAmount;
        view_.showMessage("Double Up?");
        st.RouletteAmount = doubleup::Roulette::raise(st.DoubleStage, st.RouletteBase, st.TopPrize);
        view_.setLadderFrame(doubleup::Roulette::frameAfter(st.DoubleStage));
        view_.showRouletteAmount(st.RouletteAmount);
        if (doubleup::atTop(st.DoubleStage)) {
            st.RouletteAmount = st.TopPrize;
            setWin(st.TopPrize);
            view_.showRouletteAmount(st.RouletteAmount);
            show(BarButton::BtnYes1, false);
            show(BarButton::BtnHalf1, false);
            show(BarButton::BtnCash1, true);
            enable(BarButton::BtnCash1, true);
            view_.showMessage("Double Up?");
            view_.runCashOut(false, true);
            view_.setLadderFrame(7);
            core::Delay(1000);
            view_.setLadderFrame(0);
            view_.runLadder(true);
            startTopMusic();
        } else {
            showChoiceButtons(true);
            enable(BarButton::BtnCash1, true);
        }
        --st.ChambersLoaded;
        return;
    }

    sound_.play(cue::Gunyes);
    st.RouletteAmount = 0;
    view_.showRouletteAmount(0);
    view_.setLadderFrame(0);
    Pause::processEvents();
    core::Delay(300);
    if (!round_.options().DisableBlood) {
        view_.flashBlood(true);
        Pause::processEvents();
        core::Delay(400);
        view_.flashBlood(false);
    }
    Pause::processEvents();
    core::Delay(1500);
    // A shot opens no Jack Pot.
    st.Eval.Combination = 'm';
    round_.finish();
}

// A half that leaves no stake ends the series: all of it is in the credit.
void DoubleUpController::endIfStakeGone()
{
    if (s().WinAmount > 0)
        return;
    sound_.play(cue::Home);
    round_.finish();
    round_.updatePayHint();
}

}  // namespace dealora
