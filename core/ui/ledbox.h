#pragma once
// A number in an LED box: a plate with a small caption and large digits.
// The digits are a TextItem carrying the box's name, so the game reads and
// writes the number like any label; the plate is named name + "Box" and the
// caption name + "Caption".

#include "panelitem.h"
#include "tableitems.h"

namespace core {

enum class LedLook {
    Plate,   // black plate with a gold frame; caption above the digits, which glow softly
    Glass,   // gold bezel round dark glass; unlit segments behind the digits, a sheen over them
};

// The digits of an LED box.
class LedNumber : public TextItem {
    Q_OBJECT
public:
    LedNumber(const QString& name, const QRectF& rect, LedLook look, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    LedLook look_;
};

class LedBox : public PanelItem {
    Q_OBJECT
public:
    // digitSize: pixel size of the digits on a Plate; Glass digits fill
    // two thirds of the glass.
    LedBox(const QString& name, const QRectF& rect, const QString& caption, LedLook look, const QColor& digits,
           qreal digitSize = 0, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    LedNumber* number() const { return number_; }
    TextItem* caption() const { return caption_; }
    void setValue(int value) { number_->setValue(value); }
    int value() const { return number_->value(); }

private:
    LedLook look_;
    TextItem* caption_ = nullptr;
    LedNumber* number_ = nullptr;
};

}  // namespace core
