#pragma once
// A label showing a number that counts (a jackpot counted up 50 times a
// second): a new value repaints only the digits that changed, on the plain
// ground the label lies on, so that neither the rest of the label nor the
// window under it is drawn again for each step. It shows text only, in the
// colour its style sheet gives, with its font and alignment.

#include <QColor>
#include <QLabel>

namespace core {

class CountLabel : public QLabel {
public:
    CountLabel(const QString& text, QWidget* parent);

    // The colour of the window under the label (the label paints it itself).
    void setGround(const QColor& ground);
    // A new value: only what differs from the one shown is drawn again.
    void setCount(const QString& text);
    // Where the old and the new text differ, as drawn centred in the label.
    QRect changedArea(const QString& before, const QString& after) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor ground_ = Qt::black;
};

}  // namespace core
