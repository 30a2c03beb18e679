/*
 * Paints the start screen as one item of 800 by 600 placed above everything else on the table. It
 * draws a felt gradient, a five-by-five grid with both diagonals, a fan of five cards, the title
 * filled with gold, and three lines of text. The item is marked clickable and shows a pointing
 * hand; reacting to the click is left to ClickableItem's users.
 */
#include "startscreenview.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace gridora {

namespace {

// A fanned row of five cards, drawn as plain shapes: the start picture needs
// no card art.
void paintFan(QPainter& p, QPointF centre)
{
    // Even places (A, Q, 10) are drawn red and odd places black.
    static const char* const ranks[] = {"A", "K", "Q", "J", "10"};
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(centre);
        // The angles run -24, -12, 0, 12, 24 degrees about the centre. Each card lies 26 to 130
        // units above that point, so the cards spread out from a pivot below them.
        p.rotate(-24 + 12 * i);
        const QRectF card(-36, -130, 72, 104);
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(QColor(250, 248, 240));
        p.drawRoundedRect(card, 7, 7);
        p.setPen(i % 2 ? QColor(20, 20, 20) : QColor(200, 20, 30));
        QFont f(QStringLiteral("Serif"), 20, QFont::Bold);
        p.setFont(f);
        p.drawText(card.adjusted(6, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(ranks[i]));
        p.restore();
    }
}

}  // namespace

StartScreenView::StartScreenView(QGraphicsItem* parent) : ClickableItem(parent)
{
    setObjectName(QStringLiteral("Panel3"));
    setClickable(true);
    setCursor(Qt::PointingHandCursor);
    // Over everything on the table, shields included.
    setZValue(100);
}

// Fixed size, the whole play area, so the item covers the table it is placed on.
QRectF StartScreenView::boundingRect() const { return {0, 0, 800, 600}; }

void StartScreenView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient felt(QPointF(400, 260), 520);
    felt.setColorAt(0, QColor(20, 110, 60));
    felt.setColorAt(1, QColor(4, 36, 18));
    p.fillRect(boundingRect(), felt);

    // Twelve lines over a five by five grid: the game in one picture.
    const QRectF grid(250, 170, 300, 300);
    p.setPen(QPen(QColor(255, 215, 80, 70), 2));
    // Six lines each way, 60 apart, mark out five cells across the 300-unit square.
    for (int k = 0; k <= 5; ++k) {
        p.drawLine(QPointF(grid.left() + k * 60, grid.top()), QPointF(grid.left() + k * 60, grid.bottom()));
        p.drawLine(QPointF(grid.left(), grid.top() + k * 60), QPointF(grid.right(), grid.top() + k * 60));
    }
    p.drawLine(grid.topLeft(), grid.bottomRight());
    p.drawLine(grid.topRight(), grid.bottomLeft());
    paintFan(p, QPointF(400, 430));

    QFont title(QStringLiteral("Serif"), 64, QFont::Bold);
    p.setFont(title);
    QPainterPath text;
    // The title is made as a path so that it can be outlined with the pen and filled with the
    // gradient.
    text.addText(0, 0, title, QStringLiteral("Gridora"));
    const QRectF r = text.boundingRect();
    // Moves the centre of the path's bounds to (400, 130), whatever the font's metrics are.
    text.translate(400 - r.center().x(), 130 - r.center().y());
    p.setPen(QPen(QColor(90, 40, 0), 3));
    // The gradient runs from y 90 to y 170, which spans the title centred on y 130.
    QLinearGradient gold(0, 90, 0, 170);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(220, 150, 20));
    p.setBrush(gold);
    p.drawPath(text);

    p.setPen(QColor(255, 230, 140));
    p.setFont(QFont(QStringLiteral("Sans"), 18, QFont::Bold));
    p.drawText(QRectF(0, 170, 800, 30), Qt::AlignCenter, QStringLiteral("Twelve lines poker"));
    p.setFont(QFont(QStringLiteral("Sans"), 13));
    p.setPen(QColor(230, 230, 230));
    p.drawText(QRectF(0, 540, 800, 30), Qt::AlignCenter, QStringLiteral("Click or press a key to play"));
    p.setFont(QFont(QStringLiteral("Sans"), 11));
    p.setPen(QColor(200, 200, 200));
    // HelpLine is the bottom line, under the invitation to play.
    p.drawText(QRectF(0, 568, 800, 24), Qt::AlignCenter, QString::fromLatin1(HelpLine));
}

}  // namespace gridora
