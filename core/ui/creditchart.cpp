/*
 * Draws a run's credit as a polyline over a framed plot area, with the highest and lowest credit
 * as labels on the left and a round count below. setRun replaces the data and clears the
 * selection. position maps an index to widget coordinates, where index -1 stands for the starting
 * credit. Painting, hit testing and tooltips all go through position. pointAt finds the nearest
 * round by x alone, and it backs both a click, which selects the round and emits roundClicked, and
 * the tooltip, which shows the round's label.
 */
#include "creditchart.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// Mark::None and any value not listed fall through to grey.
QColor markColour(CreditChart::Mark mark)
{
    switch (mark) {
    case CreditChart::Mark::Win: return QColor(40, 160, 70);
    case CreditChart::Mark::Loss: return QColor(200, 50, 50);
    case CreditChart::Mark::Bonus: return QColor(220, 170, 20);
    case CreditChart::Mark::None: break;
    }
    return QColor(120, 120, 120);
}

}  // namespace

CreditChart::CreditChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("creditChart"));
    setMouseTracking(false);
    setAccessibleName(tr("Credit over the run"));
}

void CreditChart::setRun(long long startCredit, QVector<Point> points)
{
    start_ = startCredit;
    points_ = std::move(points);
    selected_ = -1;
    update();
}

long long CreditChart::low() const
{
    long long value = start_;
    for (const Point& p : points_)
        value = std::min(value, p.credit);
    return value;
}

long long CreditChart::high() const
{
    long long value = start_;
    for (const Point& p : points_)
        value = std::max(value, p.credit);
    return value;
}

QRectF CreditChart::plotArea() const
{
    // The left margin fits the high label plus 14 px of gap.
    const int left = fontMetrics().horizontalAdvance(QString::number(high())) + 14;
    return QRectF(left, 10, std::max(10, width() - left - 12), std::max(10, height() - 34));
}

QPointF CreditChart::position(int index) const
{
    // Index -1 is allowed; it is the starting credit, drawn at the left edge.
    if (index < -1 || index >= points_.size())
        return {};
    const QRectF area = plotArea();
    // Forcing hi to at least lo + 1 keeps the division below from hitting zero. A flat run at 500
    // gets hi 501, so its line lies along the bottom.
    const long long lo = low(), hi = std::max(high(), low() + 1);
    // With 4 rounds over 400 px, index -1 lands on the left edge, index 0 at 100 px and index 3 at
    // the right edge.
    const double x = area.left() + area.width() * (index + 1) / std::max<qsizetype>(1, points_.size());
    const long long credit = index < 0 ? start_ : points_[index].credit;
    // With lo 0, hi 1000 and a height of 200, a credit of 250 lands 50 px above the bottom.
    const double y = area.bottom() - area.height() * static_cast<double>(credit - lo) / static_cast<double>(hi - lo);
    return {x, y};
}

void CreditChart::select(int index)
{
    // Any index outside the rounds clears the selection.
    selected_ = index >= 0 && index < points_.size() ? index : -1;
    update();
}

void CreditChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(250, 250, 245));
    const QRectF area = plotArea();
    p.setPen(QColor(200, 200, 190));
    p.drawRect(area);
    p.setPen(palette().color(QPalette::WindowText));
    const QString hi = QString::number(high()), lo = QString::number(low());
    p.drawText(QRectF(0, area.top() - 8, area.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter, hi);
    p.drawText(QRectF(0, area.bottom() - 8, area.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter, lo);
    p.drawText(QRectF(area.left(), area.bottom() + 4, area.width(), 18), Qt::AlignCenter,
               points_.isEmpty() ? tr("No round played yet") : tr("Rounds 1 to %1").arg(points_.size()));
    if (points_.isEmpty())
        return;
    QPainterPath line(position(-1));
    for (int i = 0; i < points_.size(); ++i)
        line.lineTo(position(i));
    p.setPen(QPen(QColor(30, 70, 150), 2));
    p.drawPath(line);
    // Marks only where they stay apart; a long run shows its line.
    const bool marks = area.width() / points_.size() >= 4;
    for (int i = 0; i < points_.size(); ++i) {
        if (points_[i].mark == Mark::None || (!marks && i != selected_))
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(markColour(points_[i].mark));
        p.drawEllipse(position(i), 3.5, 3.5);
    }
    if (selected_ >= 0) {
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(position(selected_), 6, 6);
    }
}

int CreditChart::pointAt(QPointF at) const
{
    int best = -1;
    // A point counts only within 12 px horizontally; on a tie the first round found wins, because
    // the test is strict.
    double distance = 12;
    for (int i = 0; i < points_.size(); ++i) {
        const double d = std::abs(position(i).x() - at.x());
        if (d < distance) {
            distance = d;
            best = i;
        }
    }
    return best;
}

void CreditChart::mousePressEvent(QMouseEvent* event)
{
    const int index = pointAt(event->position());
    // A press far from every point leaves the selection as it was.
    if (index < 0)
        return;
    select(index);
    emit roundClicked(index);
}

bool CreditChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = pointAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), points_[index].label, this);
        else
            QToolTip::hideText();
        // Returning true marks the tooltip as handled, and the tooltip is hidden when no point is
        // near.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace core
