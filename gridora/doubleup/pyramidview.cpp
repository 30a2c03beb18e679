#include "pyramidview.h"

#include "core/ui/restingframes.h"
#include "core/ui/tableitems.h"
#include "gridora/artkit.h"
#include "pyramid.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

namespace gridora {

PyramidView::PyramidView(const QString& name, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsObject(parent), rect_(rect),
      resting_(std::make_unique<core::RestingFrames>(this, PyramidFrames, [this](int frame) { frame_ = frame; }))
{
    setObjectName(name);
    // The frames change a tier or the star at a time: paint() draws only
    // what lies in the area to repaint.
    setFlag(ItemUsesExtendedStyleOption);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PyramidView::advance);
}

PyramidView::~PyramidView() = default;

bool PyramidView::isCopiedInServer() const { return resting_->ready(); }

void PyramidView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    paintPyramid(*painter, rect_, frame_, option ? option->exposedRect : QRectF());
}

void PyramidView::setFrame(int frame)
{
    const int next = std::clamp(frame, 0, PyramidFrames - 1);
    // Only the tiers (and the star) that light up or go dark are drawn again.
    update(pyramidChange(rect_, frame_, next));
    frame_ = next;
}

namespace {
qreal tierHeight(const QRectF& area) { return (area.height() - 26) / 5; }

// Where a tier draws: the stone with its pen and its shadow (2, 3) below
// and beside it.
QRectF tierArea(const QRectF& area, int tier)
{
    const qreal tierH = tierHeight(area);
    const qreal bottom = area.bottom() - tier * tierH;
    return QRectF(area.left(), bottom - tierH, area.width(), tierH + 6);
}

// Where the star draws, its rays included.
QRectF starArea(const QRectF& area)
{
    const QPointF apex(area.center().x(), area.top() + 13);
    return QRectF(apex.x() - 24, apex.y() - 24, 48, 48);
}

// Whether a part drawn in `part` reaches the area to repaint (a null one:
// everything is repainted). A pixel of antialiasing round each part.
bool reaches(const QRectF& part, const QRectF& exposed)
{
    return exposed.isNull() || part.adjusted(-2, -2, 2, 2).intersects(exposed);
}
}  // namespace

QRectF pyramidChange(const QRectF& area, int from, int to)
{
    QRectF changed;
    for (int tier = 0; tier < 5; ++tier)
        if ((tier < from) != (tier < to))
            changed |= tierArea(area, tier);
    if ((from >= 5) != (to >= 5))
        changed |= starArea(area);
    return changed.intersected(area.adjusted(-2, -2, 4, 5));
}

void PyramidView::start()
{
    running_ = true;
    timer_.start(pyramidFrameMs(frame_));
}

void PyramidView::stop()
{
    running_ = false;
    timer_.stop();
    resting_->forget();
}

void PyramidView::advance()
{
    if (!running_)
        return;
    // Shown at once, by a copy in the server once the frames are kept.
    frame_ = (frame_ + 1) % PyramidFrames;
    resting_->show(frame_);
    // A frame of no time is passed at the next turn of the event loop.
    timer_.start(std::max(pyramidFrameMs(frame_), 16));
}

QVariant PyramidView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemVisibleHasChanged && !value.toBool())
        resting_->forget();
    return QGraphicsObject::itemChange(change, value);
}

void paintPyramid(QPainter& p, const QRectF& area, int frame, const QRectF& exposed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    static const char* const labels[] = {"x2", "x4", "x8", "x16", "x50"};
    const qreal tierH = tierHeight(area);
    const qreal baseW = area.width() - 8;
    const qreal topW = baseW * 0.3;
    for (int tier = 0; tier < 5; ++tier) {
        if (!reaches(tierArea(area, tier), exposed))
            continue;
        // Tier 0 at the bottom.
        const qreal bottom = area.bottom() - tier * tierH;
        const qreal top = bottom - tierH + 3;
        const qreal wBottom = baseW - (baseW - topW) * tier / 5.0;
        const qreal wTop = baseW - (baseW - topW) * (tier + 1) / 5.0;
        const qreal cx = area.center().x();
        QPainterPath block;
        block.moveTo(cx - wBottom / 2, bottom);
        block.lineTo(cx + wBottom / 2, bottom);
        block.lineTo(cx + wTop / 2, top);
        block.lineTo(cx - wTop / 2, top);
        block.closeSubpath();
        const bool lit = tier < frame;
        const bool top5 = tier == 4;
        QLinearGradient g(QPointF(cx, top), QPointF(cx, bottom));
        if (lit) {
            g.setColorAt(0, top5 ? QColor(0xff, 0x6a, 0x4a) : QColor(0xff, 0xe8, 0x8a));
            g.setColorAt(1, top5 ? QColor(0xa0, 0x10, 0x10) : QColor(0xc8, 0x84, 0x10));
        } else {
            g.setColorAt(0, QColor(0x2a, 0x22, 0x18, 220));
            g.setColorAt(1, QColor(0x0c, 0x08, 0x04, 230));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawPath(block.translated(2, 3));
        p.setBrush(g);
        p.setPen(QPen(lit ? QColor(0xff, 0xf4, 0xc0) : QColor(0xd9, 0xa8, 0x3a), lit ? 1.6 : 1.2));
        p.drawPath(block);
        if (lit) {
            // A sheen on the lit stone.
            p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
            p.drawLine(QPointF(cx - wTop / 2 + 4, top + 3), QPointF(cx + wTop / 2 - 4, top + 3));
        }
        QFont f = core::tableFont(std::min<qreal>(tierH * 0.56, 17), QFont::Black, true);
        p.setFont(f);
        const QRectF textRect(cx - wTop / 2, top, wTop, bottom - top);
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(textRect.translated(1, 1), Qt::AlignCenter, QString::fromLatin1(labels[tier]));
        p.setPen(lit ? (top5 ? QColor(0xff, 0xff, 0x80) : QColor(0x5a, 0x1a, 0x00)) : QColor(0xd9, 0xa8, 0x3a));
        p.drawText(textRect, Qt::AlignCenter, QString::fromLatin1(labels[tier]));
    }
    if (!reaches(starArea(area), exposed)) {
        p.restore();
        return;
    }
    // The star on the top: golden once the top is reached.
    const QPointF apex(area.center().x(), area.top() + 13);
    const QPainterPath star = starPath(apex, 12, 5, 5);
    QRadialGradient sg(apex, 12);
    if (frame >= 5) {
        sg.setColorAt(0, QColor(0xff, 0xff, 0xe0));
        sg.setColorAt(1, QColor(0xf2, 0xb8, 0x2c));
    } else {
        sg.setColorAt(0, QColor(0x60, 0x50, 0x30));
        sg.setColorAt(1, QColor(0x30, 0x24, 0x10));
    }
    p.setBrush(sg);
    p.setPen(QPen(QColor(0xd9, 0xa8, 0x3a), 1));
    p.drawPath(star);
    if (frame >= 5) {
        p.setPen(QPen(QColor(0xff, 0xf0, 0x90, 150), 1.4));
        for (int i = 0; i < 8; ++i) {
            const qreal a = M_PI * i / 4;
            p.drawLine(apex + QPointF(15 * std::cos(a), 15 * std::sin(a)), apex + QPointF(22 * std::cos(a), 22 * std::sin(a)));
        }
    }
    p.restore();
}

void paintJackpotIndicator(QPainter& p, const QRectF& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = area.center();
    const qreal r = std::min(area.width(), area.height()) / 2 - 1;
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.6);
    g.setColorAt(0, QColor(0xff, 0xf6, 0xb0));
    g.setColorAt(0.5, QColor(0xf2, 0xb8, 0x2c));
    g.setColorAt(1, QColor(0xa0, 0x50, 0x00));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x7a, 0x30, 0x00), 1.2));
    p.drawPath(starPath(c, r, r * 0.62, 8));
    p.setFont(core::tableFont(r * 0.62, QFont::Black, true));
    p.setPen(QColor(0x8b, 0x00, 0x00));
    p.drawText(area, Qt::AlignCenter, QStringLiteral("JP"));
    p.restore();
}

}  // namespace gridora
