/*
 * Builds star outlines by alternating outer and inner radii around a centre.
 */
#include "artkit.h"

#include <cmath>

namespace gridora {

QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points)
{
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        // Vertices are pi/points apart and shifted by -pi/2, so vertex 0 points straight up on
        // screen.
        const qreal a = M_PI * i / points - M_PI / 2;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i == 0 ? star.moveTo(q) : star.lineTo(q);
    }
    star.closeSubpath();
    return star;
}

}  // namespace gridora
