// What a small change on the table costs: a frame of an animation or a
// label's new colour repaints its own rectangle only, the items around and
// under it are copied from their pictures instead of drawn again, the
// animation's pictures show the frame they belong to, and a hidden or
// covered animation neither repaints nor wakes the program.
#include "core/ui/countlabel.h"
#include "core/ui/gametable.h"
#include "core/ui/gameview.h"
#include "core/ui/panelitem.h"
#include "core/ui/tableitems.h"
#include "tests/core/paintrecorder.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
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

using core::testing::PaintRecorder;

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

// A counting number repaints only the digits that changed; whatever it
// repaints, the table then looks exactly as a whole new paint of it.
TEST_F(Repaint, ACountingNumberRepaintsOnlyItsChangedDigits)
{
    struct Case {
        const char* from;
        const char* to;
        bool narrow;   // only a part of the label repainted
    };
    const Case cases[] = {
        {"1000", "1001", true},
        {"1009", "1010", true},   // two digits turn
        {"4999", "5000", true},
        {"999", "1000", false},   // one digit more: all of it moves
        {"PAY", "BET", false},    // words are repainted whole
    };
    aside->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QRect label = view.mapFromScene(aside->boundingRect()).boundingRect();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        aside->setText(QString::fromLatin1(c.from));
        settle();
        recorder.painted = QRegion();
        aside->setText(QString::fromLatin1(c.to));
        settle();
        const QRect painted = recorder.painted.boundingRect();
        ASSERT_FALSE(painted.isEmpty());
        EXPECT_TRUE(label.adjusted(-3, -3, 3, 3).contains(painted));
        if (c.narrow) {
            EXPECT_LT(painted.width(), label.width() / 2);
        } else {
            EXPECT_GE(painted.width(), label.width());
        }
        const QImage counted = view.viewport()->grab().toImage();
        view.viewport()->update();
        settle();
        EXPECT_EQ(counted, view.viewport()->grab().toImage()) << "stale pixels left by the count";
    }
}

// A count label on its window: a step of the count repaints the changed
// digits of the label only, never the window under it, and shows what a
// plain label with that text shows.
TEST(CountLabelRepaint, AStepRepaintsTheChangedDigitsOnlyAndLooksAsAPlainLabel)
{
    // The window: black, counting its own paints.
    class Window : public QWidget {
    public:
        int paints = 0;
        void paintEvent(QPaintEvent*) override
        {
            ++paints;
            QPainter(this).fillRect(rect(), Qt::black);
        }
    } window;
    window.resize(300, 100);
    auto dress = [](QLabel* label) {
        label->setGeometry(20, 20, 250, 56);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(tableFont(40, QFont::Black));
        label->setStyleSheet(QStringLiteral("color: #ffe24a; background: transparent;"));
    };
    auto* count = new CountLabel(QStringLiteral("1234"), &window);
    dress(count);
    auto* plain = new QLabel(QStringLiteral("1234"), &window);
    dress(plain);
    plain->hide();
    PaintRecorder recorder;
    count->installEventFilter(&recorder);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(30);

    struct Step {
        const char* next;
        bool narrow;   // a digit or two turn
    };
    for (const Step& step : {Step{"1235", true}, Step{"1239", true}, Step{"1240", true}, Step{"9999", false},
                             Step{"10000", false}}) {
        const char* next = step.next;
        SCOPED_TRACE(next);
        const int windowPaints = window.paints;
        recorder.painted = QRegion();
        count->setCount(QString::fromLatin1(next));
        QTest::qWait(30);
        EXPECT_EQ(window.paints, windowPaints) << "the window under the label was drawn again";
        ASSERT_FALSE(recorder.painted.isEmpty());
        if (step.narrow) {
            EXPECT_LT(recorder.painted.boundingRect().width(), count->width() / 2);
        }
        const QImage counted = window.grab(count->geometry()).toImage();
        count->hide();
        plain->setText(QString::fromLatin1(next));
        plain->show();
        QTest::qWait(30);
        EXPECT_EQ(counted, window.grab(plain->geometry()).toImage()) << "the count looks unlike a plain label";
        plain->hide();
        count->show();
        QTest::qWait(30);
    }
}

// Smoothing a picture is needed only where it does not land on its own pixels.
TEST(PicturePixels, APictureNeedsSmoothingOnlyOffItsOwnPixels)
{
    struct Case {
        const char* what;
        QTransform world;
        qreal ratio;
        QRectF target;
        bool own;
    };
    const QSize picture(73, 98);
    const Case cases[] = {
        {"at its place", QTransform::fromTranslate(200, 40), 1.0, QRectF(3, 4, 73, 98), true},
        {"half a pixel off", QTransform::fromTranslate(200.5, 40), 1.0, QRectF(3, 4, 73, 98), false},
        {"on a scaled table", QTransform::fromScale(1.5, 1.5), 1.0, QRectF(0, 0, 73, 98), false},
        {"on a dense screen", QTransform(), 2.0, QRectF(0, 0, 73, 98), false},
        {"stretched", QTransform(), 1.0, QRectF(0, 0, 80, 98), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coversOwnPixels(c.world, c.ratio, c.target, picture), c.own) << c.what;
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
