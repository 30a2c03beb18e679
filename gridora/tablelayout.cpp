#include "tablelayout.h"

#include "gridora/round/grid.h"

#include <array>
#include <cmath>

namespace gridora::layout {

QRectF cellRect(int cell)
{
    return QRectF(GridLeft + (columnOfCell(cell) - 1) * PitchX, GridTop + (rowOfCell(cell) - 1) * PitchY,
                  CardWidth, CardHeight);
}

QPointF cellCentre(int cell) { return cellRect(cell).center(); }

QRectF gridRect() { return QRectF(GridLeft, GridTop, GridWidth, GridHeight); }

namespace {
constexpr qreal NumberW = 24, NumberH = 22;   // lime line numbers
constexpr qreal BetW = 34, BetH = 22;         // maroon bet boxes
constexpr qreal Gap = 4;

qreal columnX(int column) { return GridLeft + (column - 1) * PitchX + CardWidth / 2; }
qreal rowY(int row) { return GridTop + (row - 1) * PitchY + CardHeight / 2; }

QRectF centred(QPointF c, qreal w, qreal h) { return QRectF(c.x() - w / 2, c.y() - h / 2, w, h); }
}  // namespace

QRectF labelRect(int label)
{
    const qreal leftOfGrid = GridLeft - Gap - NumberW / 2;
    const qreal rightOfGrid = GridLeft + GridWidth + Gap + BetW / 2;
    const qreal aboveGrid = GridTop - Gap - NumberH / 2 + 2;
    const qreal belowGrid = GridTop + GridHeight + Gap + BetH / 2;
    if (label >= 1 && label <= 5)
        return centred({leftOfGrid, rowY(label)}, NumberW, NumberH);
    if (label >= 6 && label <= 10)
        return centred({columnX(label - 5), aboveGrid}, NumberW, NumberH);
    if (label == 11)
        return centred({leftOfGrid, aboveGrid}, NumberW, NumberH);
    if (label == 12)
        return centred({rightOfGrid, aboveGrid}, NumberW, NumberH);
    if (label == 13)
        return centred({leftOfGrid, belowGrid}, BetW - 4, BetH);
    if (label == 14)
        return centred({rightOfGrid, belowGrid}, BetW, BetH);
    if (label >= 15 && label <= 19)
        return centred({columnX(label - 14), belowGrid}, BetW, BetH);
    if (label >= 20 && label <= 24)
        return centred({rightOfGrid, rowY(label - 19)}, BetW, BetH);
    return {};
}

QLineF markerLine(int line)
{
    const QRectF number = labelRect(numberLabelOfLine(line));
    const QRectF bet = labelRect(betLabelOfLine(line));
    if (line <= 5)
        return QLineF(number.right(), rowY(line), bet.left(), rowY(line));
    if (line <= 10)
        return QLineF(columnX(line - 5), number.bottom(), columnX(line - 5), bet.top());
    // The diagonals run through the centres of their corner cells and on to
    // the corners of the grid, pointing at their labels.
    const auto& cells = lineCells(line);
    const QPointF first = cellCentre(cells.front());
    const QPointF last = cellCentre(cells.back());
    const QLineF through(first, last);
    const qreal dy = through.dy();
    // Stretch until the line leaves the grid by the gap of the labels.
    const qreal reach = (CardHeight / 2 + Gap) / std::abs(dy);
    const QPointF a = first - (last - first) * reach;
    const QPointF b = last + (last - first) * reach;
    // Line 11 starts at the top left; line 12 is drawn from the bottom left
    // to the top right, where its number stands.
    return line == 11 ? QLineF(a, b) : QLineF(b, a);
}

QRectF tablePanel() { return QRectF(TableLeft - 4, TableTop - 4, TableWidth + 8, TableHeadHeight + 12 * TableRowHeight + 44); }

QRectF tableCell(int row, int column)
{
    static constexpr std::array<qreal, 4> x{0, 24, 54, 150};
    static constexpr std::array<qreal, 4> w{22, 28, 96, 40};
    const qreal top = row == 0 ? TableTop : TableTop + TableHeadHeight + (row - 1) * TableRowHeight;
    const qreal h = row == 0 ? TableHeadHeight : TableRowHeight;
    return QRectF(TableLeft + x[column], top, w[column], h);
}

QRectF resultRow()
{
    const qreal top = TableTop + TableHeadHeight + 12 * TableRowHeight + 6;
    return QRectF(TableLeft, top, TableWidth, 30);
}

QRectF windowButton(int place)
{
    // Square buttons 2 px apart, the last one flush with the right edge.
    const qreal side = WindowButtons.height();
    return QRectF(WindowButtons.right() - (4 - place) * side - (3 - place) * 2, WindowButtons.top(), side, side);
}

}  // namespace gridora::layout
