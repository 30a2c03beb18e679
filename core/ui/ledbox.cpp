/*
 * Builds and paints the two looks of an LED box. The LedBox constructor places and styles two
 * children for the chosen look: a caption TextItem and a LedNumber that carries the box's name. On
 * a Plate, both items use their base painting, and the digits' glow is a soft shadow. On Glass,
 * LedBox paints its own bezel and glass, and LedNumber adds unlit segments, a four-way glow and a
 * sheen around the base text. setValue and value pass straight through to the number.
 */
#include "ledbox.h"

#include <QLinearGradient>
#include <QPainter>

namespace core {

namespace {
// The gold of the Plate's frame and caption; BezelGold is the Glass caption's colour.
const QColor PlateGold(0xf2, 0xc8, 0x4b);
const QColor BezelGold(0xd9, 0xa8, 0x3a);

// The same colour with its alpha replaced, out of 255; paint uses 26 for the unlit segments and 70
// for the glow.
QColor withAlpha(const QColor& c, int alpha) { return QColor(c.red(), c.green(), c.blue(), alpha); }
}  // namespace

// ---- LedNumber ----------------------------------------------------------

LedNumber::LedNumber(const QString& name, const QRectF& rect, LedLook look, QGraphicsItem* parent)
    : TextItem(name, rect, QStringLiteral("0"), parent), look_(look)
{
    // Right-aligned like the unlit "888888" drawn in paint, so the lit digits fill the places from
    // the right edge.
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void LedNumber::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // A Plate draws only the base text; its glow comes from the shadow that LedBox sets.
    if (look_ == LedLook::Plate) {
        TextItem::paint(painter, option, widget);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // Inset 8 px on each side, the same as the padding LedBox gives Glass digits, so the unlit 8s
    // lie under the lit ones.
    const QRectF digits = r.adjusted(8, 0, -8, 0);
    // Unlit segments behind the lit digits.
    painter->setFont(font());
    painter->setPen(withAlpha(color(), 26));
    // Six unlit 8s at alpha 26, about a tenth of full strength; a value of 42 lights only the last
    // two places.
    painter->drawText(digits, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("888888"));
    // Glow, then the digits.
    painter->setPen(withAlpha(color(), 70));
    // The text is drawn four times, one pixel left, right, up and down, at alpha 70, which leaves
    // a halo round the sharp digits drawn next.
    for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        painter->drawText(digits.translated(d), Qt::AlignRight | Qt::AlignVCenter, text());
    TextItem::paint(painter, option, widget);
    // A sheen across the glass.
    QLinearGradient sheen(r.topLeft(), QPointF(r.left(), r.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(sheen);
    // Inset 2 px at the sides and 1 px at the top, and half the box's height tall.
    painter->drawRoundedRect(QRectF(r.left() + 2, r.top() + 1, r.width() - 4, r.height() / 2), 3, 3);
}

// ---- LedBox -------------------------------------------------------------

LedBox::LedBox(const QString& name, const QRectF& rect, const QString& caption, LedLook look, const QColor& digits,
               qreal digitSize, QGraphicsItem* parent)
    : PanelItem(name + QStringLiteral("Box"), look == LedLook::Glass ? rect.adjusted(-3, -3, 3, 3) : rect, parent),
      look_(look)
{
    // Plate: a dark gradient, a 2 px gold frame with a dark inner line and radius 7; a 15 px
    // caption strip 4 px down, and the digits from 18 px down to 4 px above the bottom (18 +
    // height − 22).
    if (look == LedLook::Plate) {
        setColors(QColor(0x1c, 0x1c, 0x22), QColor(0x02, 0x02, 0x04));
        setBorder(QPen(PlateGold, 2), QPen(QColor(0, 0, 0, 200), 1));
        setRadius(7);
        caption_ = new TextItem(name + QStringLiteral("Caption"),
                                QRectF(rect.left() + 8, rect.top() + 4, rect.width() - 16, 15), caption, this);
        caption_->setFont(tableFont(11, QFont::Bold));
        caption_->setColor(PlateGold);
        caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        number_ = new LedNumber(name, QRectF(rect.left() + 8, rect.top() + 18, rect.width() - 16, rect.height() - 22),
                                look, this);
        QFont f = tableFont(digitSize, QFont::Bold);
        // Switched to a monospaced family so each digit keeps one width as the value changes.
        f.setFamily(QStringLiteral("DejaVu Sans Mono"));
        number_->setFont(f);
        // A shadow in the digit colour at alpha 70 with no offset spreads evenly round the digits
        // as a glow.
        number_->setShadow(true, withAlpha(digits, 70), QPointF(0, 0));
        number_->setPadding(4);
    } else {
        // Glass: the caption sits in the glass's top-left corner, 6 px in and 2 px down, over
        // digits that take the whole rect.
        caption_ = new TextItem(name + QStringLiteral("Caption"), rect.adjusted(6, 2, 0, 0), caption, this);
        caption_->setFont(tableFont(9, QFont::Bold));
        caption_->setColor(BezelGold);
        caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        caption_->setPadding(0);
        number_ = new LedNumber(name, rect, look, this);
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        // Two thirds of the glass height: a 30 px rect gives 30 × 0.66 = 19.8, truncated to 19 px
        // digits.
        f.setPixelSize(static_cast<int>(rect.height() * 0.66));
        f.setBold(true);
        number_->setFont(f);
        number_->setPadding(8);
    }
    // Set for both looks; LedNumber::paint derives the unlit segments and the glow from this
    // colour.
    number_->setColor(digits);
}

void LedBox::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // PanelItem draws the plate from the colours and border set in the constructor.
    if (look_ == LedLook::Plate) {
        PanelItem::paint(painter, option, widget);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bezelRect = rect();
    // rect() is the caller's rect grown by 3 px in the constructor, so the glass 3 px inside it is
    // exactly the rect the digits fill.
    const QRectF glassRect = bezelRect.adjusted(3, 3, -3, -3);
    // The bezel runs from light gold to dark brown. The glass, near black to dark green, is drawn
    // over it, so only a 3 px rim of bezel stays visible.
    QLinearGradient bezel(glassRect.topLeft(), glassRect.bottomLeft());
    bezel.setColorAt(0, QColor(0xf4, 0xd0, 0x6a));
    bezel.setColorAt(1, QColor(0x8a, 0x5a, 0x10));
    painter->setPen(Qt::NoPen);
    painter->setBrush(bezel);
    painter->drawRoundedRect(bezelRect, 6, 6);
    QLinearGradient glass(glassRect.topLeft(), glassRect.bottomLeft());
    glass.setColorAt(0, QColor(0x02, 0x0a, 0x04));
    glass.setColorAt(1, QColor(0x08, 0x1a, 0x0c));
    painter->setBrush(glass);
    painter->drawRoundedRect(glassRect, 4, 4);
}

}  // namespace core
