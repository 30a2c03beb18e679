/*
 * Draws the start splash entirely in paintEvent: a radial green felt, five card pictures rotated
 * about a point below the centre, the name with a drop shadow and a gold gradient, and two lines
 * of text. A mouse press is accepted and passed on as clicked.
 */
#include "splashpanel.h"

#include "core/ui/gameview.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace dealora {

SplashPanel::SplashPanel(const core::PictureSource& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures)
{
    setObjectName(QStringLiteral("Panel2"));
    setAccessibleName(QStringLiteral("Dealora"));
    setAccessibleDescription(QStringLiteral("Press any key or click to start"));
    setCursor(Qt::PointingHandCursor);
    // The opaque-paint attribute holds because paintEvent fills the whole rectangle before drawing
    // anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SplashPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QRadialGradient felt(area.center(), area.width() * 0.7);
    felt.setColorAt(0, QColor(18, 110, 62));
    felt.setColorAt(1, QColor(4, 40, 22));
    p.fillRect(area, felt);

    // A royal flush fanned out under the name (the image Image4).
    const QSize card(110, 154);
    const char* names[] = {"1V2", "JV2", "QV2", "KV2", "AV2"};
    // Each card is rotated by -24, -12, 0, 12 or 24 degrees about a pivot 230 px below the centre.
    // Unrotated, its top lies 340 px above the pivot, so 110 px above the centre, and it is
    // centred on the pivot's x.
    const QPointF pivot(area.center().x(), area.center().y() + 230);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(pivot);
        p.rotate(-24 + 12 * i);
        p.translate(-card.width() / 2.0, -340);
        p.drawPixmap(0, 0, pictures_.picture(QString::fromLatin1(names[i]), card));
        p.restore();
    }

    QFont title(QStringLiteral("Serif"), 64, QFont::Black);
    p.setFont(title);
    const QRectF titleBox(0, area.height() * 0.08, area.width(), 110);
    p.setPen(QColor(0, 0, 0, 160));
    // The shadow is drawn first, 4 px down and right in translucent black, so the gold name lies
    // over it.
    p.drawText(titleBox.translated(4, 4), Qt::AlignCenter, QStringLiteral("DEALORA"));
    QLinearGradient gold(titleBox.topLeft(), titleBox.bottomLeft());
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(1, QColor(214, 150, 30));
    p.setPen(QPen(QBrush(gold), 1));
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("DEALORA"));

    QFont small(QStringLiteral("Sans"), 14, QFont::Bold);
    p.setFont(small);
    p.setPen(QColor(240, 240, 210));
    p.drawText(QRectF(0, area.height() * 0.08 + 110, area.width(), 30), Qt::AlignCenter,
               QStringLiteral("Video Poker  \u00b7  Joker Poker  \u00b7  Jack or Better  \u00b7  Deuces Wild"));
    p.setPen(QColor(200, 220, 200));
    p.drawText(QRectF(0, area.height() - 50, area.width(), 30), Qt::AlignCenter,
               QStringLiteral("Click or press a key to play  \u00b7  F1 help"));
    core::reportFirstFrame();
}

void SplashPanel::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted so it does not travel on to the parent.
    event->accept();
    emit clicked();
}

}  // namespace dealora
