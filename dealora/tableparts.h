#pragma once
// Small pieces of the video poker table that the shared items do not cover:
// framed panels, the table cloth that drags the window, and the painters of
// the icons and animations.

#include <QGraphicsObject>
#include <QLinearGradient>
#include <QPen>

namespace dealora {

// A framed panel: rounded rectangle with a vertical gradient, an optional
// bevelled border and a soft drop shadow.
class PanelItem : public QGraphicsObject {
    Q_OBJECT
public:
    PanelItem(const QString& name, const QRectF& rect, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    void setColors(const QColor& top, const QColor& bottom);
    void setBorder(const QPen& outer, const QPen& inner = Qt::NoPen);
    void setRadius(qreal radius);
    void setShadow(bool on);
    QRectF rect() const { return rect_; }

private:
    QRectF rect_;
    QColor top_{0x10, 0x22, 0x70}, bottom_{0x06, 0x0e, 0x3a};
    QPen outer_{QColor(0xd8, 0xa8, 0x30), 2};
    QPen inner_ = Qt::NoPen;
    qreal radius_ = 8;
    bool shadow_ = true;
};

// The table cloth under everything. It takes no mouse button: a press on it
// (where no control takes the mouse) reaches the view as a background press,
// which starts dragging the window.
class ClothItem : public QGraphicsObject {
    Q_OBJECT
public:
    explicit ClothItem(const QRectF& rect, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    QRectF rect_;
};

// Painters.
void paintCabinet(QPainter& painter, const QRectF& area);
void paintPayArrows(QPainter& painter, const QRectF& rect, int frame);   // 6 frames
void paintLadder(QPainter& painter, const QRectF& rect, int frame);      // 8 frames
void paintPistol(QPainter& painter, const QRectF& rect, int frame);      // 7 frames
void paintCloseIcon(QPainter& painter, const QRectF& rect, bool hovered, bool pressed);
void paintWindowIcon(QPainter& painter, const QRectF& rect, bool hovered, bool pressed);
void paintMinimiseIcon(QPainter& painter, const QRectF& rect, bool hovered, bool pressed);

}  // namespace dealora
