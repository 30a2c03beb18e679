#pragma once
// The hands of the coin game, drawn by our own code: a closed fist, or an
// open palm, empty or with the coin, in a dealer's black sleeve and white
// cuff. The left hand is the right one mirrored.

#include "coingame.h"

#include <QRectF>

class QPainter;

namespace gridora {

void paintHand(QPainter& painter, const QRectF& area, Hand hand, bool open, bool coin);
// The hand picture of this name ("HRK", "HandLLM", ...); false for another name.
bool paintHandPicture(QPainter& painter, const QRectF& area, const QString& name);

}  // namespace gridora
