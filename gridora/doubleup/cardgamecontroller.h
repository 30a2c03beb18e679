#pragma once
// The card games as additional games, played in the emptied grid: the
// dealer's card face up in cell 13, five cards face down in cells 16..20,
// and the player turns one of them (cardgames.h has the rules). Big-Small
// and Red-Black differ only in what they tell the player and how a pick is
// judged; the deal, the pick, a tie and the reveal after a lost step are
// the same for both.

#include "additionalgame.h"
#include "cardgames.h"

#include "core/rules/random.h"

namespace gridora {

class DoubleUpController;
class DoubleUpView;
class RoundPort;
class TableView;

class CardGameController : public AdditionalGame {
public:
    CardGameController(DoubleUpController& series, RoundPort& round, DoubleUpView& view, TableView& table,
                       core::Random& random)
        : view_(view), series_(series), round_(round), table_(table), random_(random)
    {
    }

    Input move() const override { return Input::CardPick; }
    RoundStage awaiting() const override { return RoundStage::PickingCard; }
    void enter() override;
    void pick(int cell) override;

protected:
    // The instruction shown before the cards are dealt (none: nothing).
    virtual const char* firstPrompt() const { return nullptr; }
    // The dealer's card lies: the game notes what it plays against, and may
    // tell the player what to look for.
    virtual void dealerDealt(int card) = 0;
    // The player's card turned against the dealer's.
    virtual PickOutcome judge(int dealerCard, int pickedCard) = 0;

    DoubleUpView& view_;

private:
    void wonStep();
    void revealAndEnd();
    PickCards picks() const;

    DoubleUpController& series_;
    RoundPort& round_;
    TableView& table_;
    core::Random& random_;
};

// The picked card must rank higher than the dealer's; a tie is played again.
class BigSmallController final : public CardGameController {
public:
    using CardGameController::CardGameController;
    AdditionalGameChoice id() const override { return BigSmallGame; }

    int DealerRank = 0, PickedRank = 0;

protected:
    const char* firstPrompt() const override { return text::BigSmallPrompt; }
    void dealerDealt(int card) override { DealerRank = dealerRankOf(card); }
    PickOutcome judge(int dealerCard, int pickedCard) override;
};

// The picked card must have the dealer's colour.
class RedBlackController final : public CardGameController {
public:
    using CardGameController::CardGameController;
    AdditionalGameChoice id() const override { return RedBlackGame; }

    int DealerColour = 0, PickedColour = 0;

protected:
    void dealerDealt(int card) override;
    PickOutcome judge(int dealerCard, int pickedCard) override;
};

}  // namespace gridora
