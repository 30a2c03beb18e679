// On a real X display the pyramid running at the top of the ladder, while
// the player waits with the music, shows its frames by copies of pictures
// kept in the server: each copy must be exactly what the view itself painted
// for that frame, and a ladder step painted over it drops the pictures.
#include "gridora/doubleup/pyramid.h"
#include "gridora/doubleup/pyramidview.h"

#include "core/ui/gametable.h"
#include "core/ui/gameview.h"
#include "core/ui/restingframes.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace gridora {
namespace {

class PyramidTable : public core::GameTable {
public:
    using GameTable::place;
};

class RunningPyramid : public ::testing::Test {
protected:
    PyramidTable table;
    std::unique_ptr<core::GameView> view;
    PyramidView* pyramid = nullptr;

    void SetUp() override
    {
        if (!core::RestingFrames::supported())
            GTEST_SKIP() << "no X display with 24-bit colour (Xvfb missing?)";
        pyramid = table.place(new PyramidView(QStringLiteral("Piramid"), QRectF(250, 36, 230, 170)),
                              core::Layer::Panel);
        view = std::make_unique<core::GameView>(&table.scene);
        view->resize(800, 600);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QTest::qWait(50);
    }

    QRect area() const
    {
        return view->mapFromScene(pyramid->sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2) &
               view->viewport()->rect();
    }

    // The pixels the X server shows there.
    QImage onScreen(const QRect& rect) const
    {
        xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const QPoint at = view->viewport()->mapTo(view.get(), rect.topLeft());
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(view->winId()),
                                              static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()),
                                              static_cast<std::uint16_t>(rect.width()),
                                              static_cast<std::uint16_t>(rect.height()), ~0u),
                                nullptr),
            &std::free);
        if (!reply)
            return {};
        return QImage(xcb_get_image_data(reply.get()), rect.width(), rect.height(), rect.width() * 4,
                      QImage::Format_RGB32)
            .copy();
    }

    // Runs the top's frames until they are copied in the server, keeping
    // what Qt put on the screen for each frame on the way.
    std::map<int, QImage> runUntilCopied()
    {
        pyramid->setFrame(PyramidFrames - 1);
        pyramid->start();
        QTest::qWait(30);
        std::map<int, QImage> byQt;
        for (int i = 0; i < 3 * PyramidFrames && !pyramid->isCopiedInServer(); ++i) {
            pyramid->advance();
            if (!pyramid->isCopiedInServer())
                byQt[pyramid->frame()] = onScreen(area());
        }
        EXPECT_TRUE(pyramid->isCopiedInServer()) << "the top's frames were never kept in the server";
        EXPECT_EQ(byQt.size(), static_cast<std::size_t>(PyramidFrames));
        return byQt;
    }
};

TEST_F(RunningPyramid, EachCopiedFrameIsWhatTheViewPainted)
{
    const std::map<int, QImage> byQt = runUntilCopied();
    for (int step = 0; step < 2 * PyramidFrames; ++step) {
        pyramid->advance();
        ASSERT_TRUE(pyramid->isCopiedInServer());
        EXPECT_EQ(onScreen(area()), byQt.at(pyramid->frame())) << "frame " << pyramid->frame();
    }
}

TEST_F(RunningPyramid, AStepPaintedOverItOrTheLadderGoingAwayDropsThePictures)
{
    runUntilCopied();
    pyramid->setFrame(2);
    QTest::qWait(30);
    EXPECT_FALSE(pyramid->isCopiedInServer()) << "frames kept over a ladder step painted since";
    runUntilCopied();
    pyramid->setVisible(false);
    EXPECT_FALSE(pyramid->isCopiedInServer()) << "frames kept for a hidden ladder";
}

}  // namespace
}  // namespace gridora
