#pragma once
// TGridora: the main form of the twelve-lines game.
//
// It holds the table (an 800 x 600 scene in a GameView), the state of the
// round, and the handlers the player's clicks run. The rules it plays by
// live in window-free classes: the grid and its lines (grid.h), the bets
// (bets.h), the scoring and bonus meters (scoring.h) and the deals
// (dealing.h). Everything random comes from the injected Random, every
// sound goes to the injected backend and every pause goes through one
// function, so tests drive whole rounds offscreen, instantly.
//
// Values live in the members below; the labels on the table mirror them as
// decimal text.

#include "gridora/round/bets.h"
#include "core/rules/evaluator.h"
#include "core/platform/picturesource.h"
#include "core/rules/random.h"
#include "core/ui/screen.h"
#include "core/platform/sound.h"
#include "gridora/round/dealing.h"
#include "gridoratable.h"
#include "gridora/round/grid.h"
#include "gridora/round/scoring.h"
#include "tableart.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace core {
class GameView;
}

namespace gridora {

using ScreenMetrics = core::ScreenMetrics;

class TGridora : public QWidget, private DealView {
    Q_OBJECT
public:
    TGridora(core::Random& random, std::shared_ptr<core::SoundBackend> sound,
             std::optional<ScreenMetrics> metrics = std::nullopt, QWidget* parent = nullptr);
    ~TGridora() override;

    // ---- the state of the game ---------------------------------------
    Grid grid;
    LineBets bets;
    int TotalBet = 0;
    CreditBook purse;   // Credit and StakedTotal
    int& Credit = purse.Credit;
    int& StakedTotal = purse.StakedTotal;

    int RoundPhase = 0;          // 0 idle, 1 hold phase, 2 the draw is dealt
    bool HoldAllowed = false;
    bool PlayerDealActive = false;
    char BackDesign = '5';
    int WinAmount = 0;
    bool FiveKindFlag = false;
    int AdditionalGame = 1;      // 1 coin, 2 Big-Small, 3 Red-Black, 4 random, 5 none
    int JackpotDivisor = 3;
    int Jackpot = 10000;
    int DealDelay = dealDelayOfSpeed(StartDealSpeed);
    int PictureSet = 1;
    int ShufflePhase = 1;
    bool RankPickPending = false;
    int DoubleUpBase = 0;
    int DoubleUpStep = 0;
    core::EvalState Eval;        // carries JacksFlag from line to line
    BonusMeters meters;

    // ---- handlers (the controls are wired to them) --------------------
    void BtnBetClick(Qt::MouseButton button);
    void BtnBet2Click(Qt::MouseButton button);
    void lineLabelClick(int line, Qt::MouseButton button);   // dk/dkContextPopup
    void BtnKredClick(Qt::MouseButton button);
    void deckClick();
    void cellClick(int cell);          // ikClick, also for lk
    void cellMouseMove(int cell);      // ikMouseMove, also for lk
    void Image1MouseMove();
    void CB1Click();
    void CB2Click();
    void CB3Click();
    void CB4Click();
    void Timer1Timer();
    void gamehintClick();
    void royalClick();                 // the showcase deal
    void imwindClick();
    void Image2Click();
    void closClick();
    void BtnExitClick();

    // ---- operations the round and later games use ---------------------
    void RecountBets();
    void BlockUnfundedDeal();
    void EnableFundedDeal();
    void LockTable();
    void UnlockTable();
    void ResetRound();
    void SyncHoldMarks();
    void CollectWin();
    void ScoreAllLines();
    void PayJacksBonus();
    void PayFourKindBonus();
    bool tableLocked() const;

    // ---- access for the program and the tests -------------------------
    GridoraTable& table() { return *table_; }
    QGraphicsScene* scene() { return &table_->scene; }
    core::GameView* view() { return view_; }
    core::SoundPlayer& sound() { return *sound_; }
    core::ScreenController& screenController() { return *screen_; }
    QTimer& Timer1() { return timer1_; }
    // Every pause of the game goes through here (tests record them).
    void setPauseFunction(std::function<void(int)> pause);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // DealView
    void showBack(int cell) override;
    void showFace(int cell) override;
    void clearPicture(int cell) override;
    bool showsPicture(int cell) const override;
    void hideLineMarkers() override;
    void cardCue() override;
    void pause(int ms) override;

    void wire();
    void stepAllBets(bool raise, Qt::MouseButton button);   // "Bet +" and "Bet -"
    void play(int cue);
    void pump();
    void showCredit();
    void showBets();
    void showHoldMark(int cell);
    void EndOfScoring();
    void CellDealtByHand();
    void finishDealByHand();
    void payBonus(BonusMeters::Kind kind);
    void StartJokerBonus();
    bool OfferDoubleUp();
    void setDealChoice(bool automatic);
    void setOrderChoice(bool inOrder);
    void setHoldCursors(bool handPoint);
    void setTableLocked(bool locked);

    core::Random& random_;
    core::OwnPictures pictures_;
    std::unique_ptr<GridoraTable> table_;
    core::GameView* view_ = nullptr;
    std::unique_ptr<core::SoundPlayer> sound_;
    std::unique_ptr<core::ScreenController> screen_;
    Dealer dealer_;
    TableBackdrop backdrop_;
    QTimer timer1_;
    std::function<void(int)> pause_;
    int busy_ = 0;   // a deal, scoring or count is running
};

}  // namespace gridora
