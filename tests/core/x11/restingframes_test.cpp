// On a real X display a table at rest shows its animation frames and blinks
// by copies of pictures kept in the server. What reaches the screen must be
// what the view itself paints, at the item's place, frame for frame; a
// change under the animation must show at once; a part of the window over
// it must not be painted over.
#include "core/ui/gametable.h"
#include "core/ui/gameview.h"
#include "core/ui/panelitem.h"
#include "core/ui/restingframes.h"
#include "core/ui/tableitems.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <array>
#include <map>
#include <cstdlib>
#include <memory>

namespace core {
namespace {

class RestingTable : public GameTable {
public:
    using GameTable::place;
};

const std::array<QColor, 4> FrameColours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0)};
const QColor Under(30, 90, 40);
const QColor NewUnder(200, 120, 20);

class Resting : public ::testing::Test {
protected:
    RestingTable table;
    QWidget window;
    GameView* view = nullptr;
    PanelItem* under = nullptr;
    FrameAnimation* arrows = nullptr;
    TextItem* credit = nullptr;

    void SetUp() override
    {
        if (!RestingFrames::supported())
            GTEST_SKIP() << "no X display with 24-bit colour (Xvfb missing?)";
        // A plate under the animation; the frames fill their middle only, so
        // the plate shows round them.
        under = table.place(new PanelItem(QStringLiteral("under"), QRectF(280, 180, 100, 80)), Layer::Box);
        under->setFill(Under);
        under->setBorder(Qt::NoPen);
        under->setShadow(false);
        arrows = table.place(new FrameAnimation(QStringLiteral("arrows"), QRectF(300, 200, 60, 40), 4, 1000,
                                                [](QPainter& p, const QRectF& r, int frame) {
                                                    p.fillRect(r.adjusted(10, 10, -10, -10), FrameColours[frame]);
                                                }),
                             Layer::Pointer);
        credit = table.place(new TextItem(QStringLiteral("credit"), QRectF(500, 400, 160, 40), QStringLiteral("12345")),
                             Layer::Box);
        credit->setFill(Qt::black);
        credit->setColor(Qt::green);
        window.resize(800, 600);
        view = new GameView(&table.scene, &window);
        view->setGeometry(window.rect());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
    }

    // The area repainted for an item, in the window (the view fills it).
    QRect areaOf(QGraphicsItem* item) const
    {
        return view->mapFromScene(item->sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2) &
               view->viewport()->rect();
    }

    // The pixels the X server shows in the window.
    QImage onScreen(const QRect& area) const
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11->connection();
        const QPoint at = view->viewport()->mapTo(&window, area.topLeft());
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(window.winId()),
                                              static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()),
                                              static_cast<std::uint16_t>(area.width()),
                                              static_cast<std::uint16_t>(area.height()), ~0u),
                                nullptr),
            &std::free);
        if (!reply)
            return {};
        const QImage image(xcb_get_image_data(reply.get()), area.width(), area.height(), area.width() * 4,
                           QImage::Format_RGB32);
        return image.copy();
    }

    // Advances until the frames are copied in the server, keeping what Qt
    // itself put on the screen for each frame on the way: the copies must
    // show exactly that. (A grab through the view would be a paint over the
    // area, which rightly drops the pictures.)
    std::map<int, QImage> advanceUntilCopied()
    {
        std::map<int, QImage> byQt;
        const QRect area = areaOf(arrows);
        for (int i = 0; i < 12 && !arrows->isCopiedInServer(); ++i) {
            arrows->advance();
            if (!arrows->isCopiedInServer())
                byQt[arrows->frame()] = onScreen(area);
        }
        EXPECT_TRUE(arrows->isCopiedInServer()) << "a quiet area's frames were never kept in the server";
        EXPECT_EQ(byQt.size(), 4u);
        return byQt;
    }
};

TEST_F(Resting, EachCopiedFrameIsWhatTheViewPaintsInItsPlace)
{
    const std::map<int, QImage> byQt = advanceUntilCopied();
    const QRect area = areaOf(arrows);
    const QPoint middle = area.center() - area.topLeft();
    for (int round = 0; round < 2; ++round)
        for (int step = 0; step < 4; ++step) {
            arrows->advance();
            ASSERT_TRUE(arrows->isCopiedInServer());
            const QImage screen = onScreen(area);
            EXPECT_EQ(screen, byQt.at(arrows->frame())) << "frame " << arrows->frame();
            EXPECT_EQ(screen.pixelColor(middle), FrameColours[static_cast<std::size_t>(arrows->frame())]);
            EXPECT_EQ(screen.pixelColor(2, 2), Under);
        }
}

TEST_F(Resting, AChangeUnderTheAnimationShowsAtOnceAndIsKeptAfresh)
{
    advanceUntilCopied();
    const QRect area = areaOf(arrows);
    under->setFill(NewUnder);
    QTest::qWait(30);   // the scene repaints the plate
    EXPECT_FALSE(arrows->isCopiedInServer()) << "frames over an old plate are still copied";
    EXPECT_EQ(onScreen(area).pixelColor(2, 2), NewUnder);
    const std::map<int, QImage> byQt = advanceUntilCopied();
    for (int step = 0; step < 4; ++step) {
        arrows->advance();
        ASSERT_TRUE(arrows->isCopiedInServer());
        EXPECT_EQ(onScreen(area), byQt.at(arrows->frame())) << "frame " << arrows->frame();
        EXPECT_EQ(onScreen(area).pixelColor(2, 2), NewUnder);
    }
}

TEST_F(Resting, APartOfTheWindowOverTheAnimationIsNotPaintedOver)
{
    advanceUntilCopied();
    const QRect area = areaOf(arrows);
    QWidget cover(&window);
    cover.setAutoFillBackground(true);
    QPalette palette = cover.palette();
    palette.setColor(QPalette::Window, Qt::magenta);
    cover.setPalette(palette);
    cover.setGeometry(QRect(view->viewport()->mapTo(&window, area.topLeft()), area.size()).adjusted(-5, -5, 5, 5));
    cover.show();
    QTest::qWait(30);
    for (int step = 0; step < 4; ++step) {
        arrows->advance();
        EXPECT_FALSE(arrows->isCopiedInServer());
        EXPECT_EQ(onScreen(area).pixelColor(area.width() / 2, area.height() / 2), QColor(Qt::magenta));
    }
}

TEST_F(Resting, ABlinkingLabelShowsEachColourAsTheViewPaintsIt)
{
    const QRect area = areaOf(credit);
    const auto other = [this] { return credit->color() == Qt::green ? QColor(Qt::red) : QColor(Qt::green); };
    std::map<QRgb, QImage> byQt;
    for (int i = 0; i < 8 && !credit->isBlinkCopiedInServer(); ++i) {
        credit->blink(other());
        if (!credit->isBlinkCopiedInServer())
            byQt[credit->color().rgb()] = onScreen(area);
    }
    ASSERT_TRUE(credit->isBlinkCopiedInServer());
    ASSERT_EQ(byQt.size(), 2u);
    EXPECT_NE(byQt.begin()->second, byQt.rbegin()->second) << "the two colours look the same";
    for (int step = 0; step < 4; ++step) {
        credit->blink(other());
        EXPECT_EQ(onScreen(area), byQt.at(credit->color().rgb())) << "in " << credit->color().name().toStdString();
    }
    // A new number is painted at once, in the colour of the moment, and the
    // blink goes on with it.
    credit->setText(QStringLiteral("99"));
    QTest::qWait(30);
    EXPECT_FALSE(credit->isBlinkCopiedInServer());
    const QImage newNumber = onScreen(area);
    EXPECT_NE(newNumber, byQt.at(credit->color().rgb()));
    credit->blink(other());
    credit->blink(other());
    EXPECT_EQ(onScreen(area), newNumber);
}

}  // namespace
}  // namespace core
