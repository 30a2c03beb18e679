/*
 * Clickable labels for the options pages, plus the drawing and colour helpers the pages share; a
 * PicturePanel reports a left press as clicked, which the pages connect to their handlers.
 */
#include "picturepanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace dealora {

PicturePanel::PicturePanel(const QString& name, const QPixmap& picture, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setPixmap(picture);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

PicturePanel::PicturePanel(const QString& name, const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void PicturePanel::mousePressEvent(QMouseEvent* event)
{
    // Fires on the press rather than the release, then passes the event on so QLabel still handles
    // it.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

QPixmap cardPairPicture(const QString& left, const QString& right,
                        const std::function<QPixmap(const QString&, QSize)>& face)
{
    const QSize card(46, 62);
    QPixmap pixmap(96, 72);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The first card is centred at (26, 38) turned 8 degrees left; rotating back 16 turns the
    // second 8 degrees right, and the move (38, -6) happens in that turned frame.
    p.translate(26, 38);
    p.rotate(-8);
    p.drawPixmap(-card.width() / 2, -card.height() / 2, face(left, card));
    p.rotate(16);
    p.translate(38, -6);
    p.drawPixmap(-card.width() / 2, -card.height() / 2, face(right, card));
    return pixmap;
}

QString toneColour(int tone)
{
    switch (tone) {
    case 1: return QStringLiteral("red");
    case 2: return QStringLiteral("black");
    default: return QStringLiteral("navy");
    }
}

void setTextColour(QLabel* label, const QString& colour)
{
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
}

}  // namespace dealora
