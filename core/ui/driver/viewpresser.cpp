#include "viewpresser.h"

#include <QApplication>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

#include "core/ui/tableitems.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

QString nameOf(const QGraphicsItem* item)
{
    if (const QGraphicsObject* o = item->toGraphicsObject(); o && !o->objectName().isEmpty())
        return o->objectName();
    return QStringLiteral("(unnamed item)");
}

QString nameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className());
}

// Points of a rectangle to try, its middle first, then a grid over it
// (a control half covered is still pressed where it shows).
std::vector<QPointF> candidatePoints(const QRectF& r)
{
    std::vector<QPointF> points{r.center()};
    constexpr int steps = 8;
    for (int y = 0; y <= steps; ++y)
        for (int x = 0; x <= steps; ++x)
            points.emplace_back(r.left() + 1 + (r.width() - 2) * x / steps, r.top() + 1 + (r.height() - 2) * y / steps);
    return points;
}

Press missing(const QString& name)
{
    Press p;
    p.control = name;
    return p;
}

}  // namespace

QString Press::describe() const
{
    switch (outcome) {
    case PressOutcome::Pressed: return control + QStringLiteral(": pressed");
    case PressOutcome::Disabled: return control + QStringLiteral(": pressed, but it is disabled");
    case PressOutcome::Hidden: return control + QStringLiteral(": not shown");
    case PressOutcome::Missing: return control + QStringLiteral(": no such control");
    case PressOutcome::Covered:
        return control + QStringLiteral(": covered by ") +
               (onTop.isEmpty() ? QStringLiteral("nothing visible (outside the view)") : onTop.join(QStringLiteral(", ")));
    }
    return control;
}

ViewPresser::ViewPresser(QGraphicsView* view) : view_(view)
{
    if (!view_->isVisible()) {
        view_->window()->show();
        QCoreApplication::sendPostedEvents();
    }
}

QGraphicsItem* ViewPresser::find(const QString& name) const
{
    for (QGraphicsItem* item : view_->scene()->items())
        if (const QGraphicsObject* o = item->toGraphicsObject(); o && o->objectName() == name)
            return item;
    return nullptr;
}

QGraphicsItem* ViewPresser::receiver(const QGraphicsView* view, QPoint viewportPoint, Qt::MouseButton button)
{
    // The scene hands a press to the topmost shown item that takes the
    // button; a disabled one takes it and does nothing.
    for (QGraphicsItem* item : view->items(viewportPoint))
        if (item->isVisible() && (item->acceptedMouseButtons() & button))
            return item;
    return nullptr;
}

QWidget* ViewPresser::widgetOver(const QGraphicsView* view, QPoint viewportPoint)
{
    const QWidget* window = view->window();
    // A modal window of another top level takes every press.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->window() != window)
        return modal;
    // Up the chain from the viewport: a sibling stacked above a widget of
    // the chain, shown and lying over the point, covers the table there.
    const QWidget* w = view->viewport();
    QPoint at = viewportPoint;
    while (w != window && w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const QPoint inParent = w->mapToParent(at);
        const QObjectList& siblings = parent->children();
        const auto self = std::find(siblings.begin(), siblings.end(), w);
        for (auto it = self == siblings.end() ? siblings.end() : self + 1; it != siblings.end(); ++it) {
            auto* sibling = qobject_cast<QWidget*>(*it);
            if (sibling && !sibling->isHidden() && !sibling->isWindow() && sibling->geometry().contains(inParent))
                return sibling;
        }
        at = inParent;
        w = parent;
    }
    return nullptr;
}

Press ViewPresser::aim(const QString& name, Qt::MouseButton button) const
{
    QGraphicsItem* item = find(name);
    return item ? aim(item, button) : missing(name);
}

Press ViewPresser::aim(QGraphicsItem* item, Qt::MouseButton button) const
{
    Press p;
    p.control = nameOf(item);
    if (!item->isVisible()) {
        p.outcome = PressOutcome::Hidden;
        return p;
    }
    p.outcome = PressOutcome::Covered;
    const QRect viewport = view_->viewport()->rect();
    const bool takesButton = item->acceptedMouseButtons() & button;
    QStringList firstOnTop;
    for (const QPointF& scenePoint : candidatePoints(item->sceneBoundingRect())) {
        const QPoint at = view_->mapFromScene(scenePoint);
        if (!viewport.contains(at) || !item->contains(item->mapFromScene(view_->mapToScene(at))))
            continue;
        QStringList onTop;
        bool reached = false;
        QGraphicsItem* takesIt = item;
        if (QWidget* over = widgetOver(view_, at)) {
            onTop << nameOf(over);
        } else if (takesButton) {
            QGraphicsItem* r = receiver(view_, at, button);
            // What lies over the control and stands for it takes its press.
            const QGraphicsObject* standIn = r ? r->toGraphicsObject() : nullptr;
            reached = r == item || (standIn && !p.control.isEmpty() && pressesFor(standIn) == p.control);
            if (reached)
                takesIt = r;
            if (!reached && r)
                onTop << nameOf(r);
        } else {
            // A control that takes no press (a picture, a disabled-looking
            // label) is met where nothing that takes presses lies over it.
            for (QGraphicsItem* above : view_->items(at)) {
                if (above == item) {
                    reached = true;
                    break;
                }
                if (above->isVisible() && (above->acceptedMouseButtons() & button)) {
                    onTop << nameOf(above);
                    break;
                }
            }
        }
        if (reached) {
            p.at = at;
            p.onTop.clear();
            p.outcome = takesIt->isEnabled() ? PressOutcome::Pressed : PressOutcome::Disabled;
            return p;
        }
        if (firstOnTop.isEmpty()) {
            firstOnTop = onTop;
            p.at = at;
        }
    }
    p.onTop = firstOnTop;
    return p;
}

namespace {

// One mouse event to a widget, delivered at once like the window system's:
// nothing queued runs in between (QTest's move lets pending events run).
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

void ViewPresser::send(QPoint at, Qt::MouseButton button)
{
    moveTo(view_->viewport(), at);
    sendMouse(view_->viewport(), QEvent::MouseButtonPress, at, button, button);
    sendMouse(view_->viewport(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void ViewPresser::moveTo(QWidget* widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

Press ViewPresser::press(const QString& name, Qt::MouseButton button)
{
    QGraphicsItem* item = find(name);
    return item ? press(item, button) : missing(name);
}

Press ViewPresser::press(QGraphicsItem* item, Qt::MouseButton button)
{
    const Press p = aim(item, button);
    if (p.reached())
        send(p.at, button);
    return p;
}

Press ViewPresser::pressWhereShown(const QString& name, Qt::MouseButton button)
{
    const Press p = press(name, button);
    if (p.outcome == PressOutcome::Covered)
        pressAt(view_->mapToScene(p.at), button);
    return p;
}

Press ViewPresser::hover(const QString& name)
{
    Press p = aim(name);
    if (p.reached())
        moveTo(view_->viewport(), p.at);
    return p;
}

void ViewPresser::pressAt(const QPointF& scenePoint, Qt::MouseButton button)
{
    const QPoint at = view_->mapFromScene(scenePoint);
    if (QWidget* over = widgetOver(view_, at)) {
        // A window of its own over the table (a modal dialog) takes the
        // press away from it; a part of the table's window lying over the
        // view (a start screen) takes it.
        if (over->window() != view_->window())
            return;
        const QPoint inWindow = view_->viewport()->mapTo(view_->window(), at);
        if (QWidget* deepest = view_->window()->childAt(inWindow))
            over = deepest;
        const QPoint inOver = over->mapFrom(view_->window(), inWindow);
        moveTo(over, inOver);
        sendMouse(over, QEvent::MouseButtonPress, inOver, button, button);
        sendMouse(over, QEvent::MouseButtonRelease, inOver, button, Qt::NoButton);
        return;
    }
    send(at, button);
}

QWidget* ViewPresser::pressWidget(QWidget* widget, Qt::MouseButton button)
{
    return pressWidget(widget, widget->rect().center(), button);
}

QWidget* ViewPresser::pressWidget(QWidget* widget, QPoint point, Qt::MouseButton button)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, point);
    QWidget* top = window->childAt(inWindow);
    if (!top)
        top = window;
    const QPoint at = top->mapFrom(window, inWindow);
    moveTo(top, at);
    sendMouse(top, QEvent::MouseButtonPress, at, button, button);
    sendMouse(top, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    return top;
}

void ViewPresser::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != view_->window())
        target = view_;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace core
