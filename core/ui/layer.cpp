/*
 * Keeps an item's layer in its z value as the enum's integer, and reads it back.
 */
#include "layer.h"

#include <QGraphicsItem>

namespace core {

void setLayer(QGraphicsItem* item, Layer layer) { item->setZValue(static_cast<int>(layer)); }

Layer layerOf(const QGraphicsItem* item) { return static_cast<Layer>(static_cast<int>(item->zValue())); }

}  // namespace core
