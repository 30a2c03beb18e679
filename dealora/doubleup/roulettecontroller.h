#pragma once
// Russian roulette: each pull of the trigger that the drum survives raises
// the amount at stake; a shot loses it.

#include "additionalgame.h"
#include "seriescontroller.h"

namespace dealora {

class RouletteController : public AdditionalGame, private SeriesController {
public:
    using SeriesController::SeriesController;

    DoubleUpGame id() const override { return DoubleUpGame::Roulette; }
    bool ownsButton(BarButton button) const override;
    void enter() override;
    void press(BarButton button) override;   // BtnYes1 (the trigger), BtnHalf1, BtnCash1
    // The roulette's amount, not the win, is at stake.
    void payStake() override;

private:
    void pull();
};

}  // namespace dealora
