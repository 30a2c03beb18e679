#pragma once
// Small controls of the twelve-lines table that the shared table items do
// not cover: the deal check boxes, the click shields, the table background,
// the LED boxes of credit and bet, and the "bonus" badge.

#include "core/ui/tableitems.h"

namespace gridora {

// A check box drawn on the table: a gold-rimmed box and its caption, lime
// while checked and green while not.
class CheckBoxItem : public core::ClickableItem {
    Q_OBJECT
public:
    CheckBoxItem(const QString& name, const QRectF& rect, const QString& caption, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    bool isChecked() const { return checked_; }
    void setChecked(bool on);
    QString caption() const { return caption_; }
    // The colour its caption is drawn in (lime checked, green not).
    QColor captionColor() const;

private:
    QRectF rect_;
    QString caption_;
    bool checked_ = false;
};

// An empty picture lying over controls: while it is visible it takes their
// clicks and does nothing with them.
class ShieldItem : public core::ClickableItem {
    Q_OBJECT
public:
    ShieldItem(const QString& name, const QRectF& rect, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    QRectF rect_;
};

// The table under everything ("Image1"): the felt itself is painted by the
// view; this item reports mouse movement between the cells. It takes no
// mouse button: a press on it reaches the view as a background press.
class BackgroundItem : public QGraphicsObject {
    Q_OBJECT
public:
    explicit BackgroundItem(const QRectF& rect, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

signals:
    void mouseMoved();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QRectF rect_;
};

// A number in an LED box: dark glass, unlit segments behind, the value lit.
class LedDisplay : public core::TextItem {
    Q_OBJECT
public:
    LedDisplay(const QString& name, const QRectF& rect, const QString& caption, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString caption_;
};

// The "bonus" badge shown while a meter's bonus is paid.
class BonusBadge : public QGraphicsObject {
    Q_OBJECT
public:
    BonusBadge(const QString& name, const QRectF& rect, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QRectF rect_;
};

}  // namespace gridora
