#pragma once
// The look of the twelve-lines table: the felt with its plates and gold
// trim, painted once per scale and kept, and the face of the logo button.

#include <QPixmap>
#include <QRectF>
#include <functional>

class QPainter;

namespace gridora {

class TableBackdrop {
public:
    // Paints the table into `area` (the 800 x 600 scene rectangle), reusing
    // the picture made for the painter's current scale.
    void paint(QPainter& painter, const QRectF& area);

private:
    QPixmap cache_;
    qreal scale_ = 0;
};

// Draws the static table at 800 x 600 scene units.
void paintTableArt(QPainter& painter);

using FacePainter = std::function<void(QPainter&, const QRectF&, bool hovered, bool pressed)>;
// The game's name in gold (the about-box button).
FacePainter logoFace();

}  // namespace gridora
