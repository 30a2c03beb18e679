// The stacking of the twelve-lines table: what lies on top where the player
// looks and clicks.
#include "gridoratable.h"
#include "tablelayout.h"

#include <gtest/gtest.h>

namespace gridora::gridoratable_test {
namespace {

// The cases run in turn on one table, and each setUp adds to what the cases before it left
// showing. Every expected stack therefore depends on the earlier cases: the rules sheet hidden in
// the second case stays hidden, and the lock shown in the fourth still lies under the double-up
// panel in the fifth and sixth.
TEST(GridoraTableLayers, WhatLiesOnTopWhereThePlayerLooks)
{
    GridoraTable t(nullptr);
    const QPointF cell13 = layout::cellCentre(13);
    // A null setUp leaves the table as built, which the first case checks.
    struct Case { const char* what; QPointF point; std::function<void()> setUp; QStringList stack; };
    const Case cases[] = {
        {"the rules sheet over the grid at the start", cell13, nullptr, {"gamehint", "l13", "i13", "bed13", "Image1"}},
        {"the hold mark over its line marker over the card", cell13,
         [&] { t.gamehint->hide(); t.marker(3)->show(); }, {"l13", "line3", "i13", "bed13", "Image1"}},
        {"the hand of the coin game over the cells", layout::cellCentre(16), [&] { t.HandLK->show(); },
         {"HandLK", "l16", "i16", "bed16", "Image1"}},
        {"the lock over the deck, the \"X\" over the lock", layout::DeckRect.center(), [&] { t.Imblock->show(); },
         {"labelDeal", "Imblock", "deck", "Image1"}},
        {"the double-up buttons over the lock", layout::DoubleUpPanel.topLeft() + QPointF(12, 24),
         [&] { t.Panel2->show(); }, {"ButDubl", "Panel2", "Imblock", "Image1"}},
        {"the panel's own shield over its buttons", layout::DoubleUpPanel.topLeft() + QPointF(12, 24),
         [&] { t.imDublBlock->show(); }, {"imDublBlock", "ButDubl", "Panel2", "Imblock", "Image1"}},
        {"the bonus badge over the win", layout::resultRow().topLeft() + QPointF(40, 12), [&] { t.bonusa->show(); },
         {"bonusa", "res", "Image1"}},
    };
    // Each point is looked at after its own setUp, never before, so the stack shows the item just
    // raised over what was already there.
    for (const Case& c : cases) {
        if (c.setUp)
            c.setUp();
        // The names at the point are listed topmost first and joined with spaces, so a failure
        // prints the whole stack against the expected one and names the case.
        EXPECT_EQ(core::namesAt(t.scene, c.point).join(u' ').toStdString(), c.stack.join(u' ').toStdString()) << c.what;
    }
}

}  // namespace
}  // namespace gridora::gridoratable_test
