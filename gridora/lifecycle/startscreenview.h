#pragma once
// Panel3 with its picture fon: the start screen over the whole play area.
// A click or any key but Esc takes it away.

#include "core/ui/tableitems.h"

namespace gridora {

class StartScreenView : public core::ClickableItem {
    Q_OBJECT
public:
    // The line under "Click or press a key to play".
    static constexpr const char* HelpLine = "F1 help";

    explicit StartScreenView(QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
};

}  // namespace gridora
