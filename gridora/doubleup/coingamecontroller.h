#pragma once
// The coin in hand as an additional game: two closed hands on the panel,
// the player clicks one (coingame.h has the rules).

#include "additionalgame.h"

#include "core/rules/random.h"

namespace gridora {

class DoubleUpController;
class DoubleUpView;
class RoundPort;
class TableView;

class CoinGameController final : public AdditionalGame {
public:
    CoinGameController(DoubleUpController& series, RoundPort& round, DoubleUpView& view, TableView& table,
                       core::Random& random)
        : series_(series), round_(round), view_(view), table_(table), random_(random)
    {
    }

    AdditionalGameChoice id() const override { return CoinGame; }
    Input move() const override { return Input::Hand; }
    RoundStage awaiting() const override { return RoundStage::ChoosingHand; }
    void enter() override;
    void chooseHand(Hand hand) override;
    void hidePanel() override;

private:
    DoubleUpController& series_;
    RoundPort& round_;
    DoubleUpView& view_;
    TableView& table_;
    core::Random& random_;
};

}  // namespace gridora
