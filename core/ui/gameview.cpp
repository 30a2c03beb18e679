#include "gameview.h"

#include <QGraphicsItem>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace core {

GameView::GameView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setBackgroundBrush(Qt::NoBrush);
    // The table never changes under the items: paint it once per size.
    setCacheMode(QGraphicsView::CacheBackground);
}

void GameView::setBackdrop(std::function<void(QPainter&, const QRectF&)> painter)
{
    backdrop_ = std::move(painter);
    resetCachedContent();
    viewport()->update();
}

void GameView::fit()
{
    if (!scene())
        return;
    const QRectF area = scene()->sceneRect();
    const double scale = std::min(width() / area.width(), height() / area.height());
    // The scene sits centred; the margin around it is the letterbox.
    const double dx = (width() - area.width() * scale) / 2.0;
    const double dy = (height() - area.height() * scale) / 2.0;
    setSceneRect(area.adjusted(-dx / scale, -dy / scale, dx / scale, dy / scale));
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(area.center());
    // Pictures are smoothed only while the table is scaled: at its own size
    // they land on whole pixels, and a painter asked to smooth them anyway
    // takes its slow path for each one (see CardItem).
    setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0);
}

void GameView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void GameView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    fit();
}

void GameView::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, Qt::black);
    if (!scene())
        return;
    const QRectF area = scene()->sceneRect();
    painter->save();
    painter->setClipRect(area);
    if (backdrop_)
        backdrop_(*painter, area);
    else
        painter->fillRect(area, QColor(0x0b, 0x5d, 0x2e));
    painter->restore();
}

void GameView::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
    reportFirstFrame();
}

void reportFirstFrame()
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    if (qEnvironmentVariableIsSet("CARDGAMES_REPORT_FIRST_FRAME")) {
        // With the program's own CPU time up to here, in ms: what the first
        // frame cost, whatever else the machine was doing.
        timespec used{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        std::printf("first-frame %.1f\n", used.tv_sec * 1000.0 + used.tv_nsec / 1e6);
        std::fflush(stdout);
    }
}

void GameView::mousePressEvent(QMouseEvent* event)
{
    QGraphicsView::mousePressEvent(event);
    if (!event->isAccepted() || !itemAt(event->position().toPoint()))
        emit backgroundPressed(event->button());
}

}  // namespace core
