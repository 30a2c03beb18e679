// The table kit's items on a small table seen through a real view: clicks
// and moves go in as mouse events on the view.
#include "core/ui/backgrounditem.h"
#include "core/ui/gametable.h"
#include "core/ui/gameview.h"
#include "core/ui/ledbox.h"
#include "core/ui/panelitem.h"
#include "core/ui/shielditem.h"
#include "core/ui/windowbutton.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace core {
namespace {

// KitTable makes GameTable's place public here, so the tests can put any item straight onto the
// table's scene on a chosen layer.
class KitTable : public GameTable {
public:
    using GameTable::place;
};

// Each test gets a fresh table and a view that is shown on screen. The view is built on
// table.scene, so table must be declared before view, since members are built in the order they
// are declared.
class TableKit : public ::testing::Test {
protected:
    KitTable table;
    GameView view{&table.scene};

    void SetUp() override
    {
        view.resize(800, 600);   // one view pixel per table unit
        view.show();
        // The clicks and moves below go to the view's viewport. If the window is never exposed,
        // this assertion ends the test before any event is sent.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // QGraphicsView::mapFromScene gives viewport coordinates, which is where the QTest mouse
    // events are delivered.
    QPoint at(const QPointF& scenePoint) { return view.mapFromScene(scenePoint); }
    void clickAt(const QPointF& scenePoint) { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(scenePoint)); }
    // The given table area is drawn into an image of the same size, one pixel per table unit, over
    // black. For example, rect (20,20,200,60) gives a 200x60 image whose pixel (0,0) is table
    // point (20,20). Two renders of one area can then be compared pixel for pixel.
    QImage render(const QRectF& area)
    {
        QImage image(area.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        table.scene.render(&p, QRectF(QPointF(0, 0), area.size()), area);
        return image;
    }
};

TEST_F(TableKit, TheLedBoxShowsTheValueItIsGivenInEitherLook)
{
    for (const LedLook look : {LedLook::Plate, LedLook::Glass}) {
        // Each look gets a table of its own, so findItem by the name "Credit" can only meet this
        // round's box.
        KitTable t;
        const QRectF rect(20, 20, 200, 60);
        auto* box = t.place(new LedBox(QStringLiteral("Credit"), rect, QStringLiteral("CREDIT"), look, Qt::red, 30),
                            Layer::Box);
        box->setValue(4071);
        // The game finds the number by the box's name and reads it back.
        auto* number = findItem<TextItem>(&t.scene, QStringLiteral("Credit"));
        ASSERT_EQ(number, box->number());
        EXPECT_EQ(number->text(), QStringLiteral("4071"));
        EXPECT_EQ(number->value(), 4071);
        EXPECT_EQ(box->caption()->text(), QStringLiteral("CREDIT"));
        // Plate, caption and digits come and go together.
        box->hide();
        EXPECT_FALSE(number->isVisible());
        EXPECT_FALSE(box->caption()->isVisible());
    }
}

TEST_F(TableKit, TheLedDigitsArePaintedOverTheirPlate)
{
    for (const LedLook look : {LedLook::Plate, LedLook::Glass}) {
        const QRectF rect(20, 20, 200, 60);
        // This box goes on the fixture's table and is deleted at the end of the round, so the
        // second look renders alone.
        auto* box = table.place(new LedBox(QStringLiteral("Bet"), rect, QStringLiteral("BET"), look, Qt::green, 30),
                                Layer::Box);
        box->setValue(1);
        const QImage one = render(rect);
        box->setValue(9);
        // If the plate were painted over the digits, the 1 and the 9 would render alike. A
        // different image shows that the digits reach the picture.
        EXPECT_NE(render(rect), one) << "the digits do not show through the plate";
        delete box;
    }
}

TEST_F(TableKit, AShieldTakesClicksWhileShownAndLetsThemThroughWhileHidden)
{
    auto* button = table.place(new PictureButton(QStringLiteral("Deal"), QRectF(100, 100, 120, 50), QStringLiteral("DEAL")),
                               Layer::Control);
    // The shield (80,80,200,100) covers the whole button (100,100,120,50), so the click point
    // (160,125) lies inside both.
    auto* shield = table.place(new ShieldItem(QStringLiteral("lock"), QRectF(80, 80, 200, 100)), Layer::Shield);
    QSignalSpy buttonClicks(button, &ClickableItem::clicked);
    QSignalSpy shieldClicks(shield, &ClickableItem::clicked);
    QSignalSpy backgroundPresses(&view, &GameView::backgroundPressed);

    struct Case { bool shown; int button; int shield; };
    // The third case shows the shield again, to check that it takes clicks once more after having
    // been hidden.
    for (const Case c : {Case{true, 0, 1}, Case{false, 1, 0}, Case{true, 0, 1}}) {
        shield->setVisible(c.shown);
        // The spies are cleared each round, so the counts belong to this click alone.
        buttonClicks.clear();
        shieldClicks.clear();
        clickAt(QPointF(160, 125));
        EXPECT_EQ(buttonClicks.count(), c.button) << "shield shown: " << c.shown;
        EXPECT_EQ(shieldClicks.count(), c.shield) << "shield shown: " << c.shown;
    }
    // A press the shield takes is no press on the bare table (no window drag).
    EXPECT_EQ(backgroundPresses.count(), 0);
}

TEST_F(TableKit, TheBackgroundReportsMovesAndLetsPressesReachTheView)
{
    // The cloth spans the whole scene rect, and the plate lies on it one layer up.
    auto* cloth = table.place(new BackgroundItem(QStringLiteral("cloth"), table.scene.sceneRect()), Layer::Cloth);
    auto* plate = table.place(new PanelItem(QStringLiteral("plate"), QRectF(300, 300, 100, 60)), Layer::Table);
    QSignalSpy moves(cloth, &BackgroundItem::mouseMoved);
    QSignalSpy presses(&view, &GameView::backgroundPressed);

    QTest::mouseMove(view.viewport(), at(QPointF(50, 50)));
    QTest::mouseMove(view.viewport(), at(QPointF(60, 55)));
    // Only at least one report is required, not one per move.
    EXPECT_GE(moves.count(), 1);

    // The cloth and the plates on it take no button: a press on either
    // reaches the view as a press on the table.
    for (const QPointF p : {QPointF(50, 50), plate->rect().center()}) {
        // Presses are counted separately for each point, and exactly one is required for each.
        presses.clear();
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(p));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(p));
        ASSERT_EQ(presses.count(), 1) << p.x() << "," << p.y();
        EXPECT_EQ(presses.first().first().value<Qt::MouseButton>(), Qt::LeftButton);
    }
}

TEST_F(TableKit, WindowButtonsClickAndShowWhatTheyDo)
{
    const WindowAction actions[] = {WindowAction::Minimise, WindowAction::Mode, WindowAction::Close};
    for (const WindowButtonLook look : {WindowButtonLook::Round, WindowButtonLook::Square}) {
        QList<QImage> faces;
        for (int i = 0; i < 3; ++i) {
            // The buttons stand 30 units apart and are 24 wide: for example, i = 2 spans x 560 to
            // 584, so no two overlap. Each button is deleted after its click and render, so each
            // face is rendered alone.
            const QRectF rect(500 + i * 30, 20, 24, 24);
            auto* button = table.place(new WindowButton(QStringLiteral("w%1").arg(i), rect, actions[i], look,
                                                        QStringLiteral("hint")),
                                       Layer::Control);
            EXPECT_EQ(button->action(), actions[i]);
            EXPECT_EQ(button->toolTip(), QStringLiteral("hint"));
            QSignalSpy clicks(button, &ClickableItem::clicked);
            clickAt(rect.center());
            EXPECT_EQ(clicks.count(), 1);
            faces << render(rect);
            delete button;
        }
        // Each button wears its own sign.
        EXPECT_NE(faces[0], faces[1]);
        EXPECT_NE(faces[0], faces[2]);
        EXPECT_NE(faces[1], faces[2]);
    }
}

TEST_F(TableKit, ItemsOfALowerLayerStayBelowWhateverTheOrderOfAdding)
{
    // Overlays added first still lie over the cards, the cards over the plates.
    auto* overlay = table.place(new PanelItem(QStringLiteral("overlay"), QRectF(0, 0, 100, 100)), Layer::Overlay);
    auto* card = table.place(new CardItem(QStringLiteral("card"), QSizeF(100, 100), nullptr), Layer::Card);
    auto* plate = table.place(new PanelItem(QStringLiteral("plate"), QRectF(0, 0, 100, 100)), Layer::Table);
    // All three items contain (50,50). DescendingOrder lists the topmost first, so the order
    // checked below is the stacking order.
    const QList<QGraphicsItem*> top = table.scene.items(QPointF(50, 50), Qt::IntersectsItemBoundingRect,
                                                        Qt::DescendingOrder);
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0], overlay);
    EXPECT_EQ(top[1], card);
    EXPECT_EQ(top[2], plate);
    // layerOf reads back the layer that place gave the card.
    EXPECT_EQ(layerOf(card), Layer::Card);
}

}  // namespace
}  // namespace core
