#include "countlabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace core {

CountLabel::CountLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CountLabel::setGround(const QColor& ground)
{
    ground_ = ground;
    update();
}

void CountLabel::setCount(const QString& text)
{
    const QString before = this->text();
    if (text == before)
        return;
    // QLabel repaints all of itself for a new text.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(changedArea(before, text));
}

QRect CountLabel::changedArea(const QString& before, const QString& after) const
{
    // Digit by digit: a number has no ligatures, and the margin below covers
    // any kerning.
    const QFontMetricsF metrics(font());
    auto advance = [&metrics](const QString& text) {
        qreal width = 0;
        for (QChar c : text)
            width += metrics.horizontalAdvance(c);
        return width;
    };
    const QRectF area = contentsRect();
    const qreal oldWidth = advance(before);
    const qreal newWidth = advance(after);
    const qreal wider = std::max(oldWidth, newWidth);
    qreal left = area.center().x() - wider / 2;
    const qreal right = area.center().x() + wider / 2;
    if (before.size() == after.size() && qFuzzyCompare(oldWidth, newWidth)) {
        int same = 0;
        while (same < after.size() && before[same] == after[same])
            ++same;
        left = area.center().x() - newWidth / 2 + advance(after.left(same));
    }
    // A glyph may reach a little past its advance.
    const int margin = static_cast<int>(metrics.height() / 4) + 2;
    return QRect(QPoint(static_cast<int>(std::floor(left)) - margin, 0),
                 QPoint(static_cast<int>(std::ceil(right)) + margin, height() - 1))
        .intersected(rect());
}

bool CountLabel::event(QEvent* event)
{
    const bool done = QLabel::event(event);
    // A style sheet's polish must not make the label see-through again.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return done;
}

void CountLabel::paintEvent(QPaintEvent* event)
{
    // The ground, then the text as the label's style draws it (its colour
    // from the style sheet, through the palette), without going through
    // the style sheet's rules at every step of the count.
    QPainter p(this);
    p.fillRect(event->rect(), ground_);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

}  // namespace core
