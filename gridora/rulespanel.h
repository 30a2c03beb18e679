#pragma once
// The rules panel "gamehint": the twenty-five lines of rules that lie over
// the grid at start until the player clicks them away.

#include "core/ui/tableitems.h"

#include <QStringList>

namespace gridora {

// The rules, line by line, exactly as the panel carries them.
const QStringList& rulesLines();
// The panel's caption: the lines joined by carriage return and line feed.
QString rulesText();

class RulesPanel : public core::ClickableItem {
    Q_OBJECT
public:
    explicit RulesPanel(const QRectF& rect, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    QString text() const { return text_; }

private:
    QRectF rect_;
    QString text_;
};

}  // namespace gridora
