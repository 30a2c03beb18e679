#pragma once
// Colours and shapes that the table's pictures share: the gold of the
// plaques and frames, and the star of the pyramid and the picture show.

#include <QColor>
#include <QPainterPath>
#include <QPointF>

namespace gridora {

inline const QColor Gold{0xd9, 0xa8, 0x3a};
inline const QColor GoldLight{0xf6, 0xdc, 0x8a};
inline const QColor GoldDark{0x8a, 0x5a, 0x10};

// A star of `points` rays around c, the first ray pointing up.
QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points);

}  // namespace gridora
