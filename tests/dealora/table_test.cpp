// The stacking of the video poker table: what lies on top where the player
// looks and clicks.
#include "dealora/table.h"
#include "dealora/tablelayout.h"

#include <gtest/gtest.h>

namespace dealora::table_test {
namespace {

// Each case gives a scene point and the names of the objects stacked there, topmost first, down to
// the cloth "fon".
TEST(DealoraTableLayers, WhatLiesOnTopWhereThePlayerLooks)
{
    // A single table serves every case, and setUp only ever shows panels. A panel shown for one
    // case therefore stays shown for all the later ones, so the cases must keep this order.
    Table t(nullptr);
    // A null setUp checks the table as it currently stands.
    struct Case { const char* what; QPointF point; std::function<void()> setUp; QStringList stack; };
    const Case cases[] = {
        {"a card over its shadow on the cloth", layout::cardPos(1) + QPointF(60, 80), nullptr,
         {"Im1", "shade1", "fon"}},
        {"the pay hint over Deal", layout::Deal.center(), nullptr, {"dealx", "Deal", "fon"}},
        {"the arrows over the hint", layout::PayArrows.center(), nullptr, {"payment", "dealx", "Deal", "fon"}},
        {"the bonus bar on its box", layout::BonusBar.center(), nullptr,
         {"bonusBar", "RxLabel5Box", "fon"}},
        {"the card table of Red-Black over the paytable", layout::rowCaptionRect(5).center(), [&] { t.RdBl->show(); },
         {"Image5", "RdBl", "L5", "paytable", "fon"}},
        {"the top prize on the ladder over the bonus box", layout::BonusDigits.center(),
         [&] { t.Duble->show(); t.RxLabel25->show(); },
         {"RxLabel25", "Duble", "RxLabel5", "RxLabel5Box", "fon"}},
        {"the trainer's plate over the bet hint", layout::TrainerPlate.topLeft() + QPointF(20, 10),
         [&] { t.trainer->show(); }, {"trainerBestValue", "trainerBest", "trainerPanel", "betHint", "topPrizeBox", "fon"}},
        {"the game's button bar over the pay hint and the round's buttons", layout::PayArrows.center(),
         [&] { t.Panel4->show(); }, {"BtnHalf1", "Panel4", "payment", "dealx", "Deal", "fon"}},
    };
    for (const Case& c : cases) {
        if (c.setUp)
            c.setUp();
        // Both stacks are joined into space-separated strings so a failure prints readable text,
        // and `what` names the case that failed.
        EXPECT_EQ(core::namesAt(t.scene, c.point).join(u' ').toStdString(), c.stack.join(u' ').toStdString()) << c.what;
    }
}

}  // namespace
}  // namespace dealora::table_test
