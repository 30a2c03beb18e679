#pragma once
// Small controls of the twelve-lines table that the table kit does not
// cover: the deal check boxes and the "bonus" badge.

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
