/*
 * A table-sized item that paints nothing, reports the mouse entering or moving over it through
 * mouseMoved, and lets button presses pass through to the view.
 */
#include "backgrounditem.h"

namespace core {

BackgroundItem::BackgroundItem(const QString& name, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsObject(parent), rect_(rect)
{
    setObjectName(name);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(true);
}

void BackgroundItem::hoverMoveEvent(QGraphicsSceneHoverEvent*) { emit mouseMoved(); }
void BackgroundItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) { emit mouseMoved(); }

}  // namespace core
