#pragma once
// The ladder of a series (Duble): seven rungs up to the crown of the top
// prize. Frame 0 is the foot, frames 1..6 light one rung more each, frame 7
// is the top.

class QPainter;
class QRectF;

namespace dealora {

void paintLadder(QPainter& painter, const QRectF& rect, int frame);   // 8 frames

}  // namespace dealora
