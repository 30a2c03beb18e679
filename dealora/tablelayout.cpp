/*
 * Derives the rectangles of repeated elements from a base coordinate plus a fixed pitch. Rows,
 * positions and k are 1-based, so index 1 lands on the base.
 */
#include "tablelayout.h"

namespace dealora::layout {

namespace {
constexpr qreal RowTop = 19;
constexpr qreal RowPitch = 19;
constexpr qreal RowHeight = 18;
constexpr qreal SmallCardPitch = 56;
}  // namespace

// Row 3, for example, has top 19 + 2 * 19 = 57 and height 18, which leaves a 1 px gap between
// rows.
QRectF rowCaptionRect(int row) { return QRectF(24, RowTop + (row - 1) * RowPitch, 372, RowHeight); }

QRectF rowValueRect(int row) { return QRectF(402, RowTop + (row - 1) * RowPitch, 128, RowHeight); }

QPointF cardPos(int position) { return QPointF(CardLeft + (position - 1) * CardPitch, CardTop); }

// The shadow is the card slot moved 3 px right and 4 px down.
QRectF cardShade(int position) { return QRectF(cardPos(position), CardSlot).translated(3, 4); }

QRectF holdRect(int position)
{
    const QPointF card = cardPos(position);
    return QRectF(card.x() + 12, card.y() + 162, 93, 25);
}

QRectF smallButton(int row, int column)
{
    // Any row other than 1 falls on the second row. Column 2 gives x = 18 + 86 = 104.
    return QRectF(18 + (column - 1) * 86, row == 1 ? SmallRow1 : SmallRow2, SmallWidth, SmallHeight);
}

QRectF smallCardShade(int k) { return QRectF(126 + (k - 1) * SmallCardPitch, 34, 82, 112); }

QPointF smallCardPos(int k) { return QPointF(124 + (k - 1) * SmallCardPitch, 32); }

}  // namespace dealora::layout
