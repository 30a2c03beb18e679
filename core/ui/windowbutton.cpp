/*
 * Paints the faces of the window buttons: windowButtonFace returns a painter function for one
 * action and look, and WindowButton installs it through setFacePainter, so the button shows that
 * face in place of a caption. Round faces draw a shaded disc and then a white sign on it; square
 * faces draw a gradient plate with a sign inside. Every face drops one pixel while pressed and
 * lightens while hovered.
 */
#include "windowbutton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace core {

namespace {

// The gold of the round buttons' rim, then the light and dark ends of the square plates' gradient
// for minimise and mode.
const QColor RimGold(0xd8, 0xa8, 0x30);
const QColor PlateGoldLight(0xf6, 0xdc, 0x8a);
const QColor PlateGoldDark(0x8a, 0x5a, 0x10);

void roundBase(QPainter& p, const QRectF& r, const QColor& base, bool hovered, bool pressed)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 1.2-wide rim stays inside r; the one-pixel drop while pressed is
    // repeated by each sign drawn over the disc, so disc and sign move together.
    const QRectF c = r.adjusted(1, 1, -1, -1).translated(0, pressed ? 1 : 0);
    // The gradient's centre sits up and left of the middle, which puts the highlight there: for a
    // disc 22 wide it is 4.4 left and 5.5 up, with radius 16.5.
    QRadialGradient g(c.center() - QPointF(c.width() * 0.2, c.height() * 0.25), c.width() * 0.75);
    const QColor b = hovered ? base.lighter(130) : base;
    g.setColorAt(0, b.lighter(170));
    g.setColorAt(0.6, b);
    g.setColorAt(1, b.darker(180));
    p.setPen(QPen(RimGold, 1.2));
    p.setBrush(g);
    p.drawEllipse(c);
}

void paintRound(QPainter& p, const QRectF& r, WindowAction action, bool hovered, bool pressed)
{
    const QColor blue(0x1c, 0x3c, 0xa0);
    switch (action) {
    case WindowAction::Close: {
        roundBase(p, r, QColor(0xb0, 0x18, 0x18), hovered, pressed);
        // Inset 32% from each side, so the cross spans the middle 36% of the button: 8.64 pixels
        // on a 24-pixel one.
        const QRectF c = r.adjusted(r.width() * 0.32, r.height() * 0.32, -r.width() * 0.32, -r.height() * 0.32)
                             .translated(0, pressed ? 1 : 0);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c.topLeft(), c.bottomRight());
        p.drawLine(c.topRight(), c.bottomLeft());
        break;
    }
    case WindowAction::Mode: {
        roundBase(p, r, blue, hovered, pressed);
        const QRectF c = r.adjusted(r.width() * 0.3, r.height() * 0.32, -r.width() * 0.3, -r.height() * 0.3)
                             .translated(0, pressed ? 1 : 0);
        p.setPen(QPen(Qt::white, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(c);
        p.setPen(QPen(Qt::white, 2.4));
        p.drawLine(c.topLeft() + QPointF(0, 1), c.topRight() + QPointF(0, 1));
        break;
    }
    case WindowAction::Minimise: {
        roundBase(p, r, blue, hovered, pressed);
        // The dash sits at 64% of the height and spans the middle 40% of the width.
        const qreal y = r.top() + r.height() * 0.64 + (pressed ? 1 : 0);
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + r.width() * 0.3, y), QPointF(r.right() - r.width() * 0.3, y));
        break;
    }
    }
}

void paintSquare(QPainter& p, const QRectF& r, WindowAction action, bool hovered, bool pressed)
{
    p.setRenderHint(QPainter::Antialiasing);
    const bool close = action == WindowAction::Close;
    // The whole square plate drops a pixel while pressed, and the sign with it, since the sign's
    // box i is taken from b.
    const QRectF b = r.translated(0, pressed ? 1 : 0);
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    const QColor top = close ? QColor(0xe2, 0x4a, 0x3a) : PlateGoldLight;
    const QColor bottom = close ? QColor(0x8a, 0x12, 0x0a) : PlateGoldDark;
    g.setColorAt(0, hovered ? top.lighter(115) : top);
    g.setColorAt(1, hovered ? bottom.lighter(120) : bottom);
    p.setBrush(g);
    p.setPen(QPen(QColor(0x30, 0x18, 0x00), 1));
    p.drawRoundedRect(b, 4, 4);
    p.setPen(QPen(close ? Qt::white : QColor(0x2b, 0x14, 0x00), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The sign's box is the middle 44% of the plate in each direction.
    const QRectF i = b.adjusted(b.width() * 0.28, b.height() * 0.28, -b.width() * 0.28, -b.height() * 0.28);
    switch (action) {
    case WindowAction::Minimise:
        p.drawLine(QPointF(i.left(), i.bottom()), QPointF(i.right(), i.bottom()));
        break;
    case WindowAction::Mode:
        p.drawRect(i);
        p.drawLine(QPointF(i.left(), i.top() + 1.5), QPointF(i.right(), i.top() + 1.5));
        break;
    case WindowAction::Close:
        p.drawLine(i.topLeft(), i.bottomRight());
        p.drawLine(i.topRight(), i.bottomLeft());
        break;
    }
}

}  // namespace

ButtonFace windowButtonFace(WindowAction action, WindowButtonLook look)
{
    return [action, look](QPainter& p, const QRectF& r, bool hovered, bool pressed) {
        if (look == WindowButtonLook::Round)
            paintRound(p, r, action, hovered, pressed);
        else
            paintSquare(p, r, action, hovered, pressed);
    };
}

WindowButton::WindowButton(const QString& name, const QRectF& rect, WindowAction action, WindowButtonLook look,
                           const QString& hint, QGraphicsItem* parent)
    : PictureButton(name, rect, QString(), parent), action_(action)
{
    setFacePainter(windowButtonFace(action, look));
    setToolTip(hint);
}

}  // namespace core
