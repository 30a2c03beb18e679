// The pyramid running at the top of the ladder: each frame repaints only
// the tiers (and the star) that light up or go dark, and the table then
// looks exactly as a whole new paint of that frame.
#include "gridora/doubleup/pyramidview.h"

#include "core/ui/gametable.h"
#include "core/ui/gameview.h"
#include "tests/core/paintrecorder.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace gridora::pyramidview_test {
namespace {

class PyramidTable : public core::GameTable {
public:
    using GameTable::place;
};

using core::testing::PaintRecorder;

TEST(PyramidRepaint, EachFrameRepaintsWhatChangesAndLooksAsAWholePaint)
{
    PyramidTable table;
    const QRectF area(250, 36, 230, 170);
    auto* pyramid = table.place(new PyramidView(QStringLiteral("Piramid"), area), core::Layer::Panel);
    core::GameView view(&table.scene);
    view.resize(800, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(30);
    PaintRecorder recorder;
    view.viewport()->installEventFilter(&recorder);
    const QRect whole = view.mapFromScene(area).boundingRect();

    // Round the cycle: one tier at a time up to the star, then all dark.
    for (int frame = 1; frame <= 6; ++frame) {
        const int shown = frame % 6;
        SCOPED_TRACE(shown);
        recorder.painted = QRegion();
        pyramid->setFrame(shown);
        QTest::qWait(30);
        const QRect painted = recorder.painted.boundingRect();
        ASSERT_FALSE(painted.isEmpty());
        if (shown >= 1 && shown <= 4) {
            EXPECT_LT(painted.height(), whole.height() / 3) << "one tier lit, more repainted";
        }
        const QImage stepped = view.viewport()->grab().toImage();
        view.viewport()->update();
        QTest::qWait(30);
        EXPECT_EQ(stepped, view.viewport()->grab().toImage()) << "stale pixels left by the frame";
    }
}

// A frame painted over the one before where they differ, with the tiers
// and the star outside that area left out, looks as the same repaint
// drawing the whole pyramid: nothing that reaches into the area is skipped.
TEST(PyramidRepaint, LeavingOutWhatLiesOutsideTheRepaintChangesNoPixel)
{
    const QRectF area(20.5, 10.25, 230, 170);
    auto paint = [&area](QImage& image, int frame, const QRectF& clip, const QRectF& exposed) {
        QPainter p(&image);
        if (!clip.isNull()) {
            p.setClipRect(clip);
            p.fillRect(clip, QColor(0x0b, 0x5d, 0x2e));
        }
        paintPyramid(p, area, frame, exposed);
    };
    QImage before(280, 200, QImage::Format_ARGB32_Premultiplied);
    for (int from = 0; from < 6; ++from) {
        for (int to : {(from + 1) % 6, (from + 2) % 6, (from + 5) % 6}) {
            SCOPED_TRACE(::testing::Message() << from << " -> " << to);
            before.fill(QColor(0x0b, 0x5d, 0x2e));
            paint(before, from, {}, {});
            const QRectF changed = QRectF(pyramidChange(area, from, to).toAlignedRect());
            ASSERT_FALSE(changed.isEmpty());
            QImage drawnWhole = before;
            paint(drawnWhole, to, changed, {});
            QImage drawnInPart = before;
            paint(drawnInPart, to, changed, changed);
            EXPECT_EQ(drawnInPart, drawnWhole);
        }
    }
}

}  // namespace
}  // namespace gridora::pyramidview_test
