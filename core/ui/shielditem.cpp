/*
 * A named, clickable ClickableItem over a fixed rectangle that paints nothing.
 */
#include "shielditem.h"

namespace core {

ShieldItem::ShieldItem(const QString& name, const QRectF& rect, QGraphicsItem* parent)
    : ClickableItem(parent), rect_(rect)
{
    setObjectName(name);
    setClickable(true);
}

}  // namespace core
