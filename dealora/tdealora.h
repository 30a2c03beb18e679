#pragma once
// The main form of the video poker game: the table and the round.
//
// A round: Deal charges the bet and deals five cards, the program proposes a
// hold, the player changes it and presses Deal again to replace the other
// cards; the final hand is paid by the paytable row it frames in red. A
// high pair that does not pay feeds the bonus meter of the current
// threshold. FinishRound turns the cards face down and resets the table.
//
// Pauses use core::Delay (the window stays live) or Pause::sleep (no input
// handled meanwhile); with the time scale at 0 a whole round runs at once,
// which is how the tests drive this form.

#include "dealora/round/betting.h"
#include "dealora/round/dealing.h"
#include "dealora/round/roundstate.h"
#include "table.h"

#include "core/rules/cards.h"
#include "core/platform/picturesource.h"
#include "core/rules/random.h"
#include "core/ui/screen.h"
#include "core/platform/sound.h"
#include "core/ui/gameview.h"

#include <QGraphicsScene>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

namespace dealora {

using ScreenMetrics = core::ScreenMetrics;

class TDealora : public QWidget {
    Q_OBJECT
public:
    TDealora(core::Random& random, std::shared_ptr<core::SoundBackend> sound,
             std::optional<ScreenMetrics> metrics = std::nullopt, QWidget* parent = nullptr);
    ~TDealora() override;

    QGraphicsScene* scene() { return &table_->scene; }
    core::GameView* view() { return view_; }
    Table& table() { return *table_; }
    template <class T = QGraphicsObject>
    T* control(const QString& name)
    {
        return core::findItem<T>(&table_->scene, name);
    }
    core::ScreenController& screenControl() { return screen_; }
    core::SoundPlayer& sound() { return sound_; }
    const RoundState& state() const { return s_; }
    const core::CardPictureTable& pictureNames() const { return names_; }
    // The picture names loaded for the hand and the additional games.
    const std::array<QString, 14>& pictures() const { return pictures_; }

    // Handlers of the table's controls.
    void DealClick();
    void btnbet1Click();
    void btnbet2Click();
    void btnpayClick();
    void ImClick(int position);   // 1..5
    void DealShowcase();
    void FinishRound();

    // Values the options dialog and the stored state feed in.
    void setGameVariant(int variant);   // 0 Joker Poker, 1 Jack or Better, 2 Deuces Wild
    void setLuckDeal(int luck);         // -100..100
    void setDoubleUpChoice(DoubleUpChoice choice);
    void setCredit(int credit);
    void setBonusSlots(const std::array<int, 4>& meters);
    void setJackpot(int jackpot);

    bool payHintShown() const;
    bool isHeld(int position) const;   // 1..5: its HOLD label shows

signals:
    // FinishRound after a hand that opens the Jack Pot game.
    void jackPotDue();

protected:
    // Starts the additional game chosen for this win. Until the additional
    // games exist the win goes straight to the credit.
    virtual void EnterDoubleUpGame();
    // The Jack Pot game after a five of a kind or a royal flush.
    virtual void openJackPot();
    void changeEvent(QEvent* event) override;

    // Steps of the round, for the additional games.
    void winAnnouncement();
    void setWinAmount(int amount);
    void setTopPrize(int amount);
    void updatePayHint();

private:
    void connectControls();
    void restoreScreenMode();
    void exitGame(bool closeButton);
    void stepBet(bool down);   // the two bet buttons

    // Dealing with its card turns.
    void firstDealShown();
    void drawShown(const HeldCards& held);
    DealRules dealRules() const;
    char luckCombination(const Hand& hand);

    // Evaluation and what follows it.
    void finalEvaluation();
    void resultStep();
    void bonusStep();
    int chooseDoubleUpGame();

    // Display helpers.
    void loadPicture(int slot, core::CardCode code);
    void showPicture(int position);   // shows the loaded picture of slot position-1
    void showBack(int position);
    void setCardCursors(Qt::CursorShape shape);
    void showCredit();
    void showBet();
    void showBonusMeter();
    void recomputePaytable();
    void showPayHint();
    void hidePayHint();
    void updateDealCaption();
    void setRoundButtonsEnabled(bool on);
    HeldCards heldCards() const;
    std::array<core::CardValue, 5> cardValues(const Hand& hand) const;
    core::Variant variant() const { return static_cast<core::Variant>(s_.GameVariant); }

    core::Random& random_;
    core::SoundPlayer sound_;
    core::GameView* view_ = nullptr;
    core::OwnPictures ownPictures_;
    std::unique_ptr<Table> table_;
    core::ScreenController screen_;
    core::CardPictureTable names_;
    std::array<QString, 14> pictures_;
    Dealer dealer_;
    RoundState s_;
    DoubleUpChoice doubleUpChoice_ = DoubleUpChoice::RedBlack;
    bool busy_ = false;      // a Deal press is being played out, or the table cleared
    bool dealing_ = false;   // cards are being dealt or drawn
};

}  // namespace dealora
