#pragma once
// Big-Small: the dealer's card lies, the player picks one of the hand's
// cards; the higher rank doubles the stake, a tie plays the step again.

#include "additionalgame.h"
#include "seriescontroller.h"

namespace dealora {

class BigSmallController : public AdditionalGame, private SeriesController {
public:
    using SeriesController::SeriesController;

    DoubleUpGame id() const override { return DoubleUpGame::BigSmall; }
    bool ownsButton(BarButton button) const override;
    void enter() override;
    void press(BarButton button) override;   // BtnYes1, BtnHalf1, BtnCash1
    void pick(int position) override;        // Im1..Im5 while the dealer's card lies
    void payStake() override { creditWin(); }

private:
    void prompt();
    void dealDealerCard();
    void showCardsAfterLoss();
};

}  // namespace dealora
