#pragma once
// The trainer's plate on the table: two lines, each a text on the left and
// a figure on the right. It lies over the bet hint at the top right while
// the trainer is on; TrainerController decides what it says.

#include "core/ui/panelitem.h"
#include "core/ui/tableitems.h"

#include <array>

namespace dealora {

class TrainerPanel : public core::PanelItem {
    Q_OBJECT
public:
    explicit TrainerPanel(const QRectF& rect, QGraphicsItem* parent = nullptr);

    struct Line {
        QString text;
        QString figure;
        QColor color;
    };
    void showLines(const Line& first, const Line& second);
    // One line across the middle of the plate.
    void showNotice(const QString& text, const QColor& color);

    // line 1..2; right: the figure.
    core::TextItem* item(int line, bool right) const { return items_[(line - 1) * 2 + (right ? 1 : 0)]; }
    core::TextItem* notice() const { return notice_; }
    // Everything the plate shows, line by line (for tests and the log).
    QString shownText() const;

    // The size of the plate's lines, in pixels of the 800 x 600 table.
    static constexpr int LargestPixels = 14;
    static constexpr int SmallestPixels = 12;

private:
    static QFont lineFont(int pixels);
    static constexpr qreal Gap = 6;   // between a line's text and its figure

    std::array<core::TextItem*, 4> items_{};
    core::TextItem* notice_ = nullptr;
    qreal lineWidth_ = 0;
};

}  // namespace dealora
