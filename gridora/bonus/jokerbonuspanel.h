#pragma once
// JokerBonusPanel: the find-the-joker bonus's view on the twelve-lines
// table: the jackpot indicator with its caption, the shield over the
// double-up panel and the instruction line.

#include "jokerbonuscontroller.h"

namespace gridora {

class GridoraTable;

class JokerBonusPanel final : public JokerBonusView {
public:
    explicit JokerBonusPanel(GridoraTable& table) : table_(table) {}

    void showJokerBonus(bool running) override;
    void showShield(bool shown) override;
    void showInstruction(const char* text) override;
    void hideInstruction() override;

private:
    GridoraTable& table_;
};

}  // namespace gridora
