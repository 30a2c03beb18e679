// The player's hand of the tests: a control is pressed through the view
// only where nothing lies over it, and what lies over it is named.
#include "core/ui/driver/viewpresser.h"
#include "core/ui/gametable.h"
#include "core/ui/gameview.h"
#include "core/ui/shielditem.h"
#include "core/ui/tableitems.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace core::viewpresser_test {
namespace {

// The button (100,100,120,40) starts with both shields hidden. lock (90,90,200,60) covers all of
// it, while halfLock (90,90,70,60) covers only x 100 to 160, leaving x 160 to 220 free.
class PressTable : public GameTable {
public:
    PressTable()
    {
        button = place(new PictureButton(QStringLiteral("Take"), QRectF(100, 100, 120, 40), QStringLiteral("Take")),
                       Layer::Control);
        shield = place(new ShieldItem(QStringLiteral("lock"), QRectF(90, 90, 200, 60)), Layer::Shield);
        shield->hide();
        half = place(new ShieldItem(QStringLiteral("halfLock"), QRectF(90, 90, 70, 60)), Layer::Shield);
        half->hide();
    }
    PictureButton* button;
    ShieldItem* shield;
    ShieldItem* half;
};

class Presser : public ::testing::Test {
protected:
    QWidget window;
    PressTable table;
    // The view and the label are siblings in window. The label is made later, so when shown it
    // lies over the view; its object name is what a covered press reports.
    GameView* view = new GameView(&table.scene, &window);
    QLabel* cover = new QLabel(QStringLiteral("start screen"), &window);
    std::unique_ptr<ViewPresser> hand;

    void SetUp() override
    {
        window.resize(800, 600);
        view->setGeometry(0, 0, 800, 600);
        cover->setObjectName(QStringLiteral("startScreen"));
        cover->setGeometry(0, 0, 800, 600);
        cover->hide();
        hand = std::make_unique<ViewPresser>(view);
    }
};

TEST_F(Presser, WhatTheHandMeetsAtTheControl)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* outcome;
        int clicks;
    };
    const Case cases[] = {
        {"nothing over it", [] {}, "Take: pressed", 1},
        {"a shield over it", [&] { table.shield->show(); }, "Take: covered by lock", 0},
        {"a shield over half of it: pressed where it shows", [&] { table.half->show(); }, "Take: pressed", 1},
        {"disabled: it takes the press and does nothing", [&] { table.button->setEnabled(false); },
         "Take: pressed, but it is disabled", 0},
        {"not shown", [&] { table.button->hide(); }, "Take: not shown", 0},
        {"a widget over the table", [&] { cover->show(); }, "Take: covered by startScreen", 0},
    };
    // Every case starts from the same state: shields hidden, button shown and enabled, cover
    // hidden. Then setUp changes one thing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.shield->hide();
        table.half->hide();
        table.button->show();
        table.button->setEnabled(true);
        cover->hide();
        c.setUp();
        // A new spy for each case counts only this case's press.
        QSignalSpy clicked(table.button, &ClickableItem::clicked);
        const Press p = hand->press(QStringLiteral("Take"));
        EXPECT_EQ(p.describe().toStdString(), c.outcome);
        EXPECT_EQ(clicked.count(), c.clicks);
    }
    // A name that no item on the table carries.
    EXPECT_EQ(hand->press(QStringLiteral("Nowhere")).describe().toStdString(), "Nowhere: no such control");
}

// The shield takes a press meant for what lies under it, as it takes a
// player's.
TEST_F(Presser, APressAtACoveredPlaceGoesToWhatLiesOnTop)
{
    table.shield->show();
    QSignalSpy shieldClicked(table.shield, &ClickableItem::clicked);
    QSignalSpy buttonClicked(table.button, &ClickableItem::clicked);
    // aim finds the point and the outcome without pressing. p.at is in viewport coordinates, so it
    // is mapped to the table before pressAt.
    const Press p = hand->aim(QStringLiteral("Take"));
    ASSERT_EQ(p.outcome, PressOutcome::Covered);
    hand->pressAt(view->mapToScene(p.at));
    EXPECT_EQ(shieldClicked.count(), 1);
    EXPECT_EQ(buttonClicked.count(), 0);
}

}  // namespace
}  // namespace core::viewpresser_test
