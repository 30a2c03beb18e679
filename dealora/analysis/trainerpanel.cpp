/*
 * Builds the plate from four text items, a left text and a right figure for each of two lines,
 * plus one centred notice over the whole plate. showLines and showNotice each hide the other
 * layout, so only one layout is visible at a time. showLines fits each line to the width in three
 * steps: it shrinks the font, then drops the EV prefix, then elides the text. shownText reads back
 * whichever layout is showing.
 */
#include "trainerpanel.h"

#include <QFontMetricsF>

namespace dealora {

TrainerPanel::TrainerPanel(const QRectF& rect, QGraphicsItem* parent)
    : PanelItem(QStringLiteral("trainerPanel"), rect, parent)
{
    setColors(QColor(0x12, 0x26, 0x86), QColor(0x06, 0x0e, 0x44));
    setBorder(QPen(QColor(0xf2, 0xc8, 0x4b), 1.5));
    setRadius(7);
    // Each line takes half of the height left after a 2-pixel margin at top and bottom, and sits 6
    // pixels in from each side.
    const qreal half = (rect.height() - 4) / 2;
    lineWidth_ = rect.width() - 12;
    const char* names[4] = {"trainerBest", "trainerBestValue", "trainerYours", "trainerYoursValue"};
    for (int i = 0; i < 4; ++i) {
        const bool right = i % 2 == 1;
        // Item i lands on line i / 2 + 1, on the right when i is odd, matching item()'s index
        // (line - 1) * 2 + right.
        const QRectF line(rect.left() + 6, rect.top() + 2 + (i / 2) * half, rect.width() - 12, half);
        auto* item = new core::TextItem(QString::fromLatin1(names[i]), line, QString(), this);
        item->setFont(lineFont(LargestPixels));
        item->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        item->setShadow(true, QColor(0, 0, 0, 200), QPointF(1, 1));
        item->setPadding(0);
        items_[i] = item;
    }
    notice_ = new core::TextItem(QStringLiteral("trainerNotice"), rect.adjusted(4, 2, -4, -2), QString(), this);
    notice_->setFont(core::tableFont(14, QFont::Bold));
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setShadow(true, QColor(0, 0, 0, 200), QPointF(1, 1));
    notice_->hide();
}

QFont TrainerPanel::lineFont(int pixels)
{
    QFont font = core::tableFont(pixels, QFont::Bold);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

// A hold of five cards and its value share one line of the plate: each line
// takes the largest size at which both fit, never below SmallestPixels;
// should they not fit even then, a value drops its "EV " prefix, and a text
// still too long is cut short with an ellipsis.
void TrainerPanel::showLines(const Line& first, const Line& second)
{
    notice_->hide();
    auto width = [](int px, const QString& text) { return QFontMetricsF(lineFont(px)).horizontalAdvance(text); };
    for (int line = 1; line <= 2; ++line) {
        const Line& l = line == 1 ? first : second;
        core::TextItem* left = item(line, false);
        core::TextItem* right = item(line, true);
        QString figure = l.figure;
        int pixels = LargestPixels;
        auto fits = [&] { return width(pixels, l.text) + width(pixels, figure) + Gap <= lineWidth_; };
        while (pixels > SmallestPixels && !fits())
            --pixels;
        // fits() can still fail here only once pixels has reached SmallestPixels.
        if (!fits() && figure.startsWith(QLatin1String("EV ")))
            figure = figure.mid(3);
        const QFontMetricsF metrics(lineFont(pixels));
        // The text gets whatever width the figure and Gap leave, so the figure itself is never
        // elided.
        left->setText(metrics.elidedText(l.text, Qt::ElideRight, lineWidth_ - Gap - metrics.horizontalAdvance(figure)));
        right->setText(figure);
        for (core::TextItem* item : {left, right}) {
            item->setFont(lineFont(pixels));
            item->setColor(l.color);
            item->show();
        }
    }
}

void TrainerPanel::showNotice(const QString& text, const QColor& color)
{
    for (core::TextItem* item : items_)
        item->hide();
    notice_->setText(text);
    notice_->setColor(color);
    notice_->show();
}

QString TrainerPanel::shownText() const
{
    if (notice_->isVisible())
        return notice_->text();
    // trimmed() drops the joining space when a line has no figure, as with OPTIMAL HOLD.
    auto line = [&](int n) { return (item(n, false)->text() + QLatin1Char(' ') + item(n, true)->text()).trimmed(); };
    return line(1) + QLatin1Char('\n') + line(2);
}

}  // namespace dealora
