#pragma once
// The painters of the video poker table: the cabinet under everything and
// the frames of its animations.

class QPainter;
class QRectF;

namespace dealora {

void paintCabinet(QPainter& painter, const QRectF& area);
void paintPayArrows(QPainter& painter, const QRectF& rect, int frame);   // 6 frames

}  // namespace dealora
