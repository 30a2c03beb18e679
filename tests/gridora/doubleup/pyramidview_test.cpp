// The pyramid running at the top of the ladder: each frame repaints only
// the tiers (and the star) that light up or go dark, and the table then
// looks exactly as a whole new paint of that frame.
#include "gridora/doubleup/pyramidview.h"

#include "core/ui/gametable.h"
#include "core/ui/gameview.h"

#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace gridora::pyramidview_test {
namespace {

class PyramidTable : public core::GameTable {
public:
    using GameTable::place;
};

class PaintRecorder : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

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

}  // namespace
}  // namespace gridora::pyramidview_test
