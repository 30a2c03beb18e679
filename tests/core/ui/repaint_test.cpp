// What a small change on the table costs: a frame of an animation or a
// label's new colour repaints its own rectangle only, the items around and
// under it are copied from their pictures instead of drawn again, the
// animation's pictures show the frame they belong to, and a hidden or
// covered animation neither repaints nor wakes the program.
#include "core/ui/gametable.h"
#include "core/ui/gameview.h"
#include "core/ui/panelitem.h"
#include "core/ui/tableitems.h"

#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

namespace core {
namespace {

class RepaintTable : public GameTable {
public:
    using GameTable::place;
};

// A label that counts how often it is really drawn.
class CountingLabel : public TextItem {
public:
    using TextItem::TextItem;
    int paints = 0;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        TextItem::paint(painter, option, widget);
    }
};

// Remembers the areas the view's viewport repaints.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

const std::array<QColor, 4> FrameColours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0)};

class Repaint : public ::testing::Test {
protected:
    RepaintTable table;
    GameView view{&table.scene};
    PaintRecorder recorder;
    FrameAnimation* animation = nullptr;
    CountingLabel* under = nullptr;
    CountingLabel* aside = nullptr;
    const QRectF animationRect{300, 200, 60, 40};

    void SetUp() override
    {
        // Each frame fills the animation's rectangle with its own colour.
        animation = table.place(new FrameAnimation(QStringLiteral("arrows"), animationRect, 4, 50,
                                                   [](QPainter& p, const QRectF& r, int frame) {
                                                       p.fillRect(r, FrameColours[frame]);
                                                   }),
                                Layer::Pointer);
        table.place(new PanelItem(QStringLiteral("plate"), QRectF(250, 150, 200, 150)), Layer::Table);
        under = table.place(new CountingLabel(QStringLiteral("under"), QRectF(280, 190, 120, 60), QStringLiteral("PAY")),
                            Layer::Label);
        aside = table.place(new CountingLabel(QStringLiteral("aside"), QRectF(20, 20, 120, 40), QStringLiteral("1000")),
                            Layer::Label);
        view.resize(800, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(20);
        view.viewport()->installEventFilter(&recorder);
    }

    // Lets the view paint what is pending.
    void settle() { QTest::qWait(30); }
    QColor shownAt(const QPointF& scenePoint)
    {
        return view.viewport()->grab().toImage().pixelColor(view.mapFromScene(scenePoint));
    }
};

TEST_F(Repaint, AnAnimationFrameRepaintsItsOwnRectangleAndDrawsNothingElseAgain)
{
    animation->start();
    // The first frames may draw what lies under the animation once.
    QTest::qWait(120);
    settle();
    recorder.painted = QRegion();
    recorder.paints = 0;
    const int underBefore = under->paints, asideBefore = aside->paints;

    QTest::qWait(400);   // about eight frames
    ASSERT_GT(recorder.paints, 3) << "the animation did not run";
    const QRect own = view.mapFromScene(animationRect).boundingRect();
    EXPECT_TRUE(own.adjusted(-3, -3, 3, 3).contains(recorder.painted.boundingRect()))
        << "repainted " << recorder.painted.boundingRect().width() << "x" << recorder.painted.boundingRect().height()
        << " for a " << own.width() << "x" << own.height() << " animation";
    EXPECT_EQ(under->paints, underBefore) << "the label under the animation was drawn again for each frame";
    EXPECT_EQ(aside->paints, asideBefore);
}

TEST_F(Repaint, ALabelsNewColourRepaintsTheLabelOnly)
{
    settle();
    recorder.painted = QRegion();
    const int asideBefore = aside->paints;
    under->setColor(Qt::red);   // a blinking credit
    QTest::qWait(50);
    const QRect label = view.mapFromScene(under->boundingRect()).boundingRect();
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(label.adjusted(-3, -3, 3, 3).contains(recorder.painted.boundingRect()));
    EXPECT_EQ(aside->paints, asideBefore);
}

// Hidden, by itself or with the panel it lies on, a running animation
// neither repaints nor wakes the program; shown again it goes on from its
// frame.
TEST_F(Repaint, AHiddenAnimationRestsAndGoesOnWhenShown)
{
    auto* panel = table.place(new PanelItem(QStringLiteral("cashout"), QRectF(500, 400, 200, 100)), Layer::Table);
    auto* onPanel = new FrameAnimation(QStringLiteral("cashoutArrows"), QRectF(520, 420, 60, 40), 4, 50,
                                       [](QPainter& p, const QRectF& r, int frame) { p.fillRect(r, FrameColours[frame]); },
                                       panel);
    struct Case {
        const char* what;
        FrameAnimation* animation;
        QGraphicsItem* hidden;
    };
    for (const Case& c : {Case{"the animation", animation, animation}, Case{"its panel", onPanel, panel}}) {
        SCOPED_TRACE(c.what);
        c.animation->start();
        QTest::qWait(80);
        c.hidden->hide();
        settle();
        recorder.painted = QRegion();
        recorder.paints = 0;
        const int frame = c.animation->frame();
        QTest::qWait(300);   // six frames' time
        EXPECT_TRUE(c.animation->isRunning());
        EXPECT_FALSE(c.animation->isTicking());
        EXPECT_EQ(c.animation->frame(), frame);
        EXPECT_EQ(recorder.paints, 0) << "a hidden animation repainted the table";

        c.hidden->show();
        EXPECT_TRUE(c.animation->isTicking());
        for (int waited = 0; waited < 1000 && c.animation->frame() == frame; waited += 10)
            QTest::qWait(10);
        EXPECT_NE(c.animation->frame(), frame) << "the animation did not go on once shown";

        // Stopped while hidden, it stays stopped when shown.
        c.hidden->hide();
        c.animation->stop();
        c.hidden->show();
        EXPECT_FALSE(c.animation->isRunning());
        EXPECT_FALSE(c.animation->isTicking());
    }
}

// A start screen is an opaque window part over the table's view: the
// animation under it rests until the cover goes, then runs on.
TEST(RepaintUnderCover, AnAnimationUnderAnOpaqueCoverRestsUntilUncovered)
{
    RepaintTable table;
    auto* arrows = table.place(new FrameAnimation(QStringLiteral("arrows"), QRectF(300, 200, 60, 40), 4, 50,
                                                  [](QPainter& p, const QRectF& r, int frame) {
                                                      p.fillRect(r, FrameColours[frame]);
                                                  }),
                               Layer::Pointer);
    QWidget window;
    window.resize(800, 600);
    auto* view = new GameView(&table.scene, &window);
    view->setGeometry(window.rect());
    auto* cover = new QWidget(&window);
    cover->setAttribute(Qt::WA_OpaquePaintEvent);
    cover->setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    arrows->start();
    QTest::qWait(200);
    EXPECT_TRUE(arrows->isRunning());
    EXPECT_FALSE(arrows->isTicking()) << "the animation under the cover still wakes the program";
    const int frame = arrows->frame();

    cover->hide();
    for (int waited = 0; waited < 1000 && arrows->frame() == frame; waited += 10)
        QTest::qWait(10);
    EXPECT_TRUE(arrows->isTicking());
    EXPECT_NE(arrows->frame(), frame) << "the animation did not go on once uncovered";
}

TEST_F(Repaint, EachFrameShowsItsOwnPictureAtEveryScale)
{
    const QPointF middle = animationRect.center();
    // Twice round, so the second round comes from the kept pictures.
    for (int round = 0; round < 2; ++round)
        for (int frame = 0; frame < 4; ++frame) {
            animation->setFrame(frame);
            EXPECT_EQ(shownAt(middle), FrameColours[frame]) << "round " << round << " frame " << frame;
        }
    // A larger view draws the frames again at the new scale, edge to edge.
    view.resize(1200, 900);
    QTest::qWait(20);
    for (int frame = 0; frame < 4; ++frame) {
        animation->setFrame(frame);
        EXPECT_EQ(shownAt(middle), FrameColours[frame]) << "scaled, frame " << frame;
        EXPECT_EQ(shownAt(animationRect.topLeft() + QPointF(1, 1)), FrameColours[frame]) << "scaled, frame " << frame;
        EXPECT_EQ(shownAt(animationRect.bottomRight() - QPointF(1, 1)), FrameColours[frame]) << "scaled, frame " << frame;
    }
}

}  // namespace
}  // namespace core
