#pragma once
// TableRoundView: the round's view on the twelve-lines table. It shows what
// the round tells it on the grid table's controls (cells, hold marks, line
// markers and results, credit, bets, win, deck, deal choices, bonus meters,
// jackpot), plays the round's cues and makes its pauses, and blinks the
// credit while the deck cannot deal. What the round has not told it (a
// cell's card, the card back, a hold mark, the lock and the gate) it reads
// from the round's state, never from the screen.

#include "gridora/round/roundview.h"

#include <QTimer>
#include <functional>

namespace core {
class SoundPlayer;
class TextItem;
}  // namespace core

namespace gridora {

class GridoraTable;
class RoundController;

class TableRoundView final : public RoundView {
public:
    TableRoundView(GridoraTable& table, core::SoundPlayer& sound);

    // The round it shows; set once, before the round plays.
    void attach(const RoundController& round) { round_ = &round; }
    // Every pause goes through here (tests record them); none: core::Delay.
    void setPauseFunction(std::function<void(int)> pause) { pause_ = std::move(pause); }

    // Who else hears of the round: the table's screen-reader side learns of
    // each stage and each scoring (none: nobody).
    std::function<void(RoundStage)> stageShown;
    std::function<void(const ScoringResult&)> scored;

    // The credit blinks red and lime while the deck cannot deal (Timer1).
    QTimer& creditBlink() { return blink_; }
    void blinkCredit();
    // The bonus boxes, the meters and the jackpot as a run starts.
    void showBonuses(const BonusMeters& meters, int jackpot);
    // Totals, help, the about box, the options and the deal choice look
    // enabled exactly when a press acts: the lock shuts help, about and
    // options, the gate shuts what a stage refuses.
    void showWindowButtons();

    // DealView, TableView
    void showBack(int cell) override;
    void showFace(int cell) override;
    void clearPicture(int cell) override;
    void hideLineMarkers() override;
    void cardCue() override;
    void pause(int ms) override;
    void playCue(Cue cue) override;
    void pump() override;
    void showCardAt(int cell, int card) override;
    // RoundView
    void showCredit(int credit) override;
    void showBets(const LineBets& bets, int totalBet) override;
    void showWin(int win) override;
    void hideHint() override;
    void showDealBlocked() override;
    void showDealFunded(bool betPlaced) override;
    void showTableLock(bool locked) override;
    void enableDeck() override;
    void enableGameCells() override;
    void showDealChoice(bool automatic) override;
    void showOrderChoice(bool inOrder) override;
    void showHandCursor(bool on) override;
    void showHoldCursors(bool handPoint) override;
    void showHoldMarks() override;
    void showScoring(const ScoringResult& result, const BonusMeters& meters) override;
    void beginBonus(BonusMeters::Kind kind) override;
    void showBonusAmount(BonusMeters::Kind kind, int amount) override;
    void showJackpot(int jackpot) override;
    void showJackpotCounting(bool counting) override;
    void endBonus(BonusMeters::Kind kind) override;
    void showEmptyTable() override;
    void showStage(RoundStage stage) override;

private:
    // The bonus boxes' digits, drawn smaller when a number is too wide.
    static constexpr qreal BonusDigitsPx = 14;
    static void showBonusValue(core::TextItem* box, int amount);
    void showHoldMark(int cell);

    GridoraTable& table_;
    core::SoundPlayer& sound_;
    const RoundController* round_ = nullptr;
    std::function<void(int)> pause_;
    QTimer blink_;
    bool creditRed_ = false;   // the credit's colour in its blink (lime between blinks)
};

}  // namespace gridora
