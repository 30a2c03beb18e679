/*
 * Gives the table's graphics items keyboard focus and a screen-reader face. TableFocus holds a
 * list of FocusStop entries with guarded copies of their items; Tab and Backtab step the current
 * stop round the list, a FocusRing drawn over every layer follows it, and Space or Enter presses
 * it, either through the stop's own press or as a synthetic click sent through the view. Each
 * GameView carrying a TableFocus (found through a dynamic property) gets a TableAccessible from an
 * installed factory; its children are one StopAccessible per living stop item, then one
 * AnnouncerAccessible, all registered with Qt and cached by id. After the stops or their state
 * change, refresh() must run so the focus moves on, tool tips and names are reread and the focus
 * is told to listeners. Mouse presses on the viewport hide the ring until the next key.
 */
#include "tablefocus.h"

#include "gameview.h"
#include "layer.h"
#include "tableitems.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>

namespace core {

namespace ring {

// The view carries a pointer to its TableFocus under this name; of() reads it back, so the
// accessibility factory can find the focus from the view alone.
const char* const FocusProperty = "core.tableFocus";
// The tool tip the kit gave an item: the kit keeps it up to date and never
// touches one the game set itself.
const char* const OwnTipProperty = "core.focusTip";

// The ring: a bright line with a dark halo on both sides, so it reads on
// the felt, on the gold buttons and on white cards alike.
constexpr qreal RingGap = 5;        // from the control's rectangle to the middle of the line
constexpr qreal RingRadius = 7;
constexpr qreal LineWidth = 3;
constexpr qreal HaloWidth = 7;
const QColor LineColour(0x4d, 0xf0, 0xff);
const QColor HaloColour(0, 0, 0, 200);

// One observer for the whole process, set through setEventObserver; tell() hands it each event
// before Qt does, and listened() counts it as a listener even when no screen reader is active.
std::function<void(QAccessibleEvent*)>& observer()
{
    static std::function<void(QAccessibleEvent*)> observer;
    return observer;
}

}  // namespace ring

// Drawn over every layer of the table. It takes no presses and no hover,
// and only its line counts as its shape, so what lies inside the ring is
// still the item at a point there.
class FocusRing : public QGraphicsObject {
public:
    FocusRing()
    {
        setObjectName(QStringLiteral("focusRing"));
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        // Half a step above the Window layer's value, so the ring sits over that layer's items.
        setZValue(static_cast<int>(Layer::Window) + 0.5);
    }

    void setRing(const QRectF& rect)
    {
        // Skipping an unchanged rectangle keeps prepareGeometryChange from marking the area for a
        // repaint each time placeRing runs.
        if (rect == rect_)
            return;
        // The scene repaints the old place and the new one, nothing else.
        prepareGeometryChange();
        rect_ = rect;
    }
    QRectF ring() const { return rect_; }

    QRectF boundingRect() const override
    {
        // The halo reaches HaloWidth / 2 = 3.5 past the rectangle's edge; one more pixel covers
        // antialiasing, so out is 4.5 on each side.
        const qreal out = ring::HaloWidth / 2 + 1;
        return rect_.adjusted(-out, -out, out, out);
    }

    QPainterPath shape() const override
    {
        // The outline is stroked HaloWidth wide, so the shape is a band 7 wide along the ring and
        // its inside is empty.
        QPainterPath outline;
        outline.addRoundedRect(rect_, ring::RingRadius, ring::RingRadius);
        QPainterPathStroker stroker;
        stroker.setWidth(ring::HaloWidth);
        return stroker.createStroke(outline);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(ring::HaloColour, ring::HaloWidth));
        painter->drawRoundedRect(rect_, ring::RingRadius, ring::RingRadius);
        painter->setPen(QPen(ring::LineColour, ring::LineWidth));
        painter->drawRoundedRect(rect_, ring::RingRadius, ring::RingRadius);
    }

private:
    QRectF rect_;
};

// ---- The screen reader's side ---------------------------------------------

namespace {

// Value and Text both read as static text; the final return covers any value outside the
// enumeration.
QAccessible::Role accessibleRole(ControlRole role)
{
    switch (role) {
    case ControlRole::Button: return QAccessible::PushButton;
    case ControlRole::Card: return QAccessible::Graphic;
    case ControlRole::Cell: return QAccessible::Cell;
    case ControlRole::Value:
    case ControlRole::Text: return QAccessible::StaticText;
    }
    return QAccessible::StaticText;
}

// Where an item of the view's scene lies on the screen.
QRect stopScreenRect(const GameView& view, const QGraphicsItem& item)
{
    // The item's scene bounding rectangle is mapped to the viewport and clipped to it before
    // moving to screen coordinates, so an item entirely out of view gives an empty rectangle.
    const QWidget* viewport = view.viewport();
    const QRect inViewport = view.mapFromScene(item.sceneBoundingRect()).boundingRect() & viewport->rect();
    return inViewport.translated(viewport->mapToGlobal(QPoint(0, 0)));
}

}  // namespace

// One stop of the table.
class StopAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The const_cast lets the const accessors of TableFocus create these interfaces; both pointers
    // are guarded, so a deleted focus or item turns every query below into null or invalid.
    StopAccessible(const TableFocus* focus, QGraphicsObject* item) : focus_(const_cast<TableFocus*>(focus)), item_(item) {}

    // The item is looked up on each call instead of keeping an index, since setStops may replace
    // or reorder the list; the returned pointer lasts only until the next setStops.
    const FocusStop* stop() const
    {
        if (!focus_ || !item_)
            return nullptr;
        const int i = focus_->indexOf(item_);
        return i < 0 ? nullptr : &focus_->stops_[static_cast<std::size_t>(i)];
    }

    bool isValid() const override { return stop() != nullptr && focus_->view_; }
    QObject* object() const override { return item_; }
    QWindow* window() const override
    {
        return focus_ && focus_->view_ ? focus_->view_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return focus_ && focus_->view_ ? QAccessible::queryAccessibleInterface(focus_->view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The name is spokenName, the key hint in parentheses included; the accelerator is the bare
    // key hint.
    QString text(QAccessible::Text t) const override
    {
        const FocusStop* s = stop();
        if (!s)
            return {};
        switch (t) {
        case QAccessible::Name: return TableFocus::spokenName(*s);
        case QAccessible::Accelerator: return s->keyHint;
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return isValid() ? stopScreenRect(*focus_->view_, *item_) : QRect();
    }
    QAccessible::Role role() const override
    {
        const FocusStop* s = stop();
        return s ? accessibleRole(s->role) : QAccessible::NoRole;
    }
    // Without a stop the interface is invalid. Offscreen follows invisible. A reachable stop is
    // focusable, focused only while the ring is shown on it, and disabled while the round does not
    // admit it; an unreachable one reads as read-only text.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const FocusStop* s = stop();
        if (!s) {
            state.invalid = true;
            return state;
        }
        state.invisible = !item_->isVisible();
        state.offscreen = state.invisible;
        if (s->reachable) {
            state.focusable = true;
            state.focused = focus_->isShown() && focus_->current() == item_;
            state.disabled = !focus_->isAdmitted(focus_->indexOf(item_));
        } else {
            state.readOnly = true;
        }
        return state;
    }
    // Only reachable stops offer the action interface; every other cast gives null.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        const FocusStop* s = stop();
        if (type == QAccessible::ActionInterface && s && s->reachable)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        const FocusStop* s = stop();
        if (!s || !s->reachable)
            return {};
        return {pressAction(), setFocusAction()};
    }
    // Pressing takes the same path as Space (pressItem); setting the focus pins it through
    // focusItem, even where the stop is not admitted.
    void doAction(const QString& action) override
    {
        const FocusStop* s = stop();
        if (!s || !s->reachable)
            return;
        if (action == pressAction())
            focus_->pressItem(item_);
        else if (action == setFocusAction())
            focus_->focusItem(item_);
    }
    // Only the press action has a binding, the stop's key hint, and only when that hint is not
    // empty.
    QStringList keyBindingsForAction(const QString& action) const override
    {
        const FocusStop* s = stop();
        if (action == pressAction() && s && !s->keyHint.isEmpty())
            return {s->keyHint};
        return {};
    }

private:
    QPointer<TableFocus> focus_;
    QPointer<QGraphicsObject> item_;
};

// What the table last told the screen reader (a win, the dealt hand): a
// text whose name changes with each announcement.
class AnnouncerAccessible : public QAccessibleInterface {
public:
    explicit AnnouncerAccessible(const TableFocus* focus) : focus_(const_cast<TableFocus*>(focus)) {}

    // The announcer has no QObject of its own; its rectangle is the whole viewport and its name is
    // the last announcement.
    bool isValid() const override { return focus_ && focus_->view_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? focus_->view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(focus_->view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && focus_ ? focus_->lastAnnouncement() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QWidget* viewport = focus_->view_->viewport();
        return viewport->rect().translated(viewport->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<TableFocus> focus_;
};

// The table's view: its children are the stops, then the announcer.
class TableAccessible : public QAccessibleWidget {
public:
    // The view is presented as a pane.
    explicit TableAccessible(GameView* view) : QAccessibleWidget(view, QAccessible::Pane) {}

    // Read from the view's property on each call, so it turns null once the focus is destroyed and
    // clears that property.
    TableFocus* focus() const { return TableFocus::of(widget()); }

    // The stops whose item still exists.
    std::vector<QGraphicsObject*> items() const
    {
        // Deleted items are skipped, so child indices count living items only: stops A, a deleted
        // B and C give A as 0, C as 1 and the announcer as 2.
        std::vector<QGraphicsObject*> items;
        if (const TableFocus* f = focus())
            for (const QPointer<QGraphicsObject>& item : f->items_)
                if (item)
                    items.push_back(item);
        return items;
    }

    // One more child than living stops, for the announcer; none at all without a focus.
    int childCount() const override { return focus() ? static_cast<int>(items().size()) + 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        const TableFocus* f = focus();
        const std::vector<QGraphicsObject*> all = items();
        // An index equal to the number of living stops names the announcer; anything beyond it
        // gives null.
        if (!f || index < 0 || index > static_cast<int>(all.size()))
            return nullptr;
        if (index == static_cast<int>(all.size()))
            return f->accessibleAnnouncer();
        return f->accessibleStop(all[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !focus())
            return -1;
        // The announcer is recognised by its type, each stop by the item its interface reports.
        if (dynamic_cast<const AnnouncerAccessible*>(child))
            return static_cast<int>(items().size());
        const std::vector<QGraphicsObject*> all = items();
        const auto it = std::find(all.begin(), all.end(), child->object());
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const TableFocus* f = focus();
        if (!f)
            return nullptr;
        // Stops are tried in list order, not by stacking, and the first visible one whose screen
        // rectangle holds the point wins.
        for (QGraphicsObject* item : items())
            if (item->isVisible() && stopScreenRect(*f->view_, *item).contains(x, y))
                return f->accessibleStop(item);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const TableFocus* f = focus();
        // There is a focused child only while the ring is shown and the current item is still one
        // of the stops.
        if (!f || !f->isShown() || f->indexOf(f->current()) < 0)
            return nullptr;
        return f->accessibleStop(f->current());
    }
    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        // Without an accessible name set on the widget, the pane is called Table.
        if (t == QAccessible::Name && s.isEmpty())
            s = QStringLiteral("Table");
        return s;
    }
};

namespace {

// The factory answers only for a GameView that has a TableFocus; for any other object it returns
// null, and Qt builds its usual interface.
QAccessibleInterface* tableInterface(const QString&, QObject* object)
{
    auto* view = qobject_cast<GameView*>(object);
    return view && TableFocus::of(view) ? new TableAccessible(view) : nullptr;
}

// A press and release where a player's click on the item goes: at a point
// of it where it (or an item pressing for it) takes the click, else where
// it shows, whatever lies over it there (a shield takes that press).
void pressThroughView(GameView& view, QGraphicsObject& item)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->window() != view.window())
        return;   // a question over the game takes every press
    QWidget* viewport = view.viewport();
    const QRectF r = item.sceneBoundingRect();
    // The centre is tried first, then a 9 x 9 grid inset 1 pixel: for a rectangle 82 wide the
    // columns sit at left + 1, 11, 21 up to 81.
    std::vector<QPointF> points{r.center()};
    constexpr int steps = 8;
    for (int y = 0; y <= steps; ++y)
        for (int x = 0; x <= steps; ++x)
            points.emplace_back(r.left() + 1 + (r.width() - 2) * x / steps, r.top() + 1 + (r.height() - 2) * y / steps);
    const QString name = item.objectName();
    QPoint target(-1, -1);
    for (const QPointF& scenePoint : points) {
        const QPoint at = view.mapFromScene(scenePoint);
        // A point counts only where it lies in the viewport and, after mapping back through the
        // view, inside the item's own shape.
        if (!viewport->rect().contains(at) || !item.contains(item.mapFromScene(view.mapToScene(at))))
            continue;
        if (target.x() < 0)
            target = at;
        const QGraphicsItem* receiver = nullptr;
        // view.items lists the topmost item first, so the first visible item taking the left
        // button is the one a real click at that point reaches.
        for (QGraphicsItem* over : view.items(at))
            if (over->isVisible() && (over->acceptedMouseButtons() & Qt::LeftButton)) {
                receiver = over;
                break;
            }
        const QGraphicsObject* standIn = receiver ? receiver->toGraphicsObject() : nullptr;
        // A point is taken at once when the click lands on the item itself or on an item for which
        // pressesFor gives this item's object name; an item without a name cannot be pressed for.
        if (receiver == &item || (standIn && !name.isEmpty() && pressesFor(standIn) == name)) {
            target = at;
            break;
        }
    }
    if (target.x() < 0)
        return;   // nowhere in sight
    // A part of the window lying over the table there (a start screen)
    // takes the press, as it takes the player's.
    QWidget* window = view.window();
    QWidget* to = viewport;
    QPoint at = target;
    // A widget of the window other than the viewport or its descendants lying at that point gets
    // the events, in its own coordinates.
    if (QWidget* top = window->childAt(viewport->mapTo(window, target));
        top && top != viewport && !viewport->isAncestorOf(top)) {
        to = top;
        at = top->mapFrom(viewport, target);
    }
    const QPointF global = to->mapToGlobal(QPointF(at));
    // Move, press and release are sent synchronously in that order, so the receiver sees the
    // pointer arrive before the click.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(to, &move);
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(to, &up);
}

}  // namespace

// ---- TableFocus -----------------------------------------------------------------

TableFocus::TableFocus(GameView& view) : view_(&view)
{
    // The static initialiser installs the factory once per process, however many focuses are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(tableInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    view.setProperty(ring::FocusProperty, QVariant::fromValue<QObject*>(this));
    // The viewport filter sees the player's presses and hides the ring on them.
    view.viewport()->installEventFilter(this);
    // The ring starts hidden; with no scene on the view yet it is added to none.
    ring_ = new FocusRing;
    ring_->hide();
    if (view.scene())
        view.scene()->addItem(ring_);
    // A view read before it had a focus keeps Qt's plain interface: dropped,
    // the next reader gets the table's.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
        iface && !dynamic_cast<TableAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// Only interfaces still present in Qt's registry are deleted. The property is cleared only while
// it still points at this focus. The ring pointer is guarded, so a ring already deleted with its
// scene is not deleted twice.
TableFocus::~TableFocus()
{
    for (const auto& [item, id] : accessibleIds_)
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    if (announcerId_ && QAccessible::accessibleInterface(announcerId_))
        QAccessible::deleteAccessibleInterface(announcerId_);
    if (view_ && of(view_) == this)
        view_->setProperty(ring::FocusProperty, QVariant());
    delete ring_.data();
}

void TableFocus::setEventObserver(std::function<void(QAccessibleEvent*)> observer)
{
    ring::observer() = std::move(observer);
}

bool TableFocus::listened() { return QAccessible::isActive() || ring::observer(); }

// A null interface is ignored; otherwise one event goes to the observer first and then to Qt.
void TableFocus::tell(QAccessibleInterface* iface, int event)
{
    if (!iface)
        return;
    QAccessibleEvent told(iface, static_cast<QAccessible::Event>(event));
    if (ring::observer())
        ring::observer()(&told);
    QAccessible::updateAccessibility(&told);
}

TableFocus* TableFocus::of(const QObject* view)
{
    return view ? qobject_cast<TableFocus*>(view->property(ring::FocusProperty).value<QObject*>()) : nullptr;
}

// The stop's name function wins, then the item's object name, else an empty string; a stop named
// Deal with key hint D is spoken as Deal (D).
QString TableFocus::spokenName(const FocusStop& stop)
{
    QString name = stop.name ? stop.name() : stop.item ? stop.item->objectName() : QString();
    if (!stop.keyHint.isEmpty())
        name += QStringLiteral(" (") + stop.keyHint + QLatin1Char(')');
    return name;
}

void TableFocus::setStops(std::vector<FocusStop> stops)
{
    const bool wasShown = isShown();
    QGraphicsObject* before = current_;
    // items_ keeps guarded copies so a deleted item shows as null, and names_ is reset to null
    // strings so readNames sends no name change for the fresh list.
    stops_ = std::move(stops);
    items_.assign(stops_.size(), {});
    for (std::size_t i = 0; i < stops_.size(); ++i)
        items_[i] = stops_[i].item;
    names_.assign(stops_.size(), QString());
    // A current item missing from the new list moves to the first tab stop, or to none when there
    // is none.
    if (current_ && indexOf(current_) < 0) {
        const int first = nextStop(-1, 1);
        setCurrent(first >= 0 ? items_[static_cast<std::size_t>(first)].data() : nullptr);
    }
    refresh();
    // The focus is told only when the ring has just appeared or moved to another item.
    if (isShown() && (!wasShown || before != current_))
        tellFocus();
}

int TableFocus::indexOf(const QGraphicsObject* item) const
{
    // Null never matches, so the null entries of deleted items are never found.
    if (!item)
        return -1;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item)
            return static_cast<int>(i);
    return -1;
}

bool TableFocus::isAdmitted(int index) const
{
    if (index < 0 || index >= static_cast<int>(stops_.size()))
        return false;
    const QGraphicsObject* item = items_[static_cast<std::size_t>(index)];
    const FocusStop& stop = stops_[static_cast<std::size_t>(index)];
    if (!item)
        return false;
    // A stop's own admitted function decides alone; otherwise the item must be visible, enabled
    // and take the left button.
    if (stop.admitted)
        return stop.admitted();
    return item->isVisible() && item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton);
}

bool TableFocus::isTabStop(int index) const
{
    if (index < 0 || index >= static_cast<int>(stops_.size()))
        return false;
    const QGraphicsObject* item = items_[static_cast<std::size_t>(index)];
    // A tab stop must exist, be reachable, be visible and be admitted; visibility is checked even
    // when the stop has its own admitted function.
    return item && stops_[static_cast<std::size_t>(index)].reachable && item->isVisible() && isAdmitted(index);
}

bool TableFocus::canFocus(const QGraphicsObject* item) const
{
    if (!item)
        return false;
    // An item the game put the focus on (a grid cursor) keeps it while it
    // shows, admitted or not.
    if (pinned_ && item == current_)
        return item->isVisible();
    return isTabStop(indexOf(item));
}

int TableFocus::nextStop(int from, int step) const
{
    const int n = static_cast<int>(stops_.size());
    if (n == 0)
        return -1;
    // A negative start begins before index 0 when stepping forward and after the last index when
    // stepping back.
    if (from < 0)
        from = step > 0 ? -1 : n;
    for (int k = 1; k <= n; ++k) {
        // The double modulo keeps the index in range for negative steps: with 4 stops, from 0 and
        // step -1 gives 3, from 3 and step 1 gives 0. The start itself comes last, at k = n, and
        // -1 means no tab stop anywhere.
        const int i = ((from + step * k) % n + n) % n;
        if (isTabStop(i))
            return i;
    }
    return -1;
}

// The ring shows only in keyboard mode and while the current item can take the focus.
bool TableFocus::isShown() const { return keyboard_ && canFocus(current_); }

void TableFocus::setCurrent(QGraphicsObject* item)
{
    if (item == current_)
        return;
    // The old item's connections go first, so its moves no longer touch the ring.
    for (const QMetaObject::Connection& c : watching_)
        disconnect(c);
    watching_.clear();
    current_ = item;
    // Any change of item clears the pin; focusItem sets it again afterwards.
    pinned_ = false;
    if (item) {
        // The ring follows its item's place and look at once.
        watching_.push_back(connect(item, &QGraphicsObject::xChanged, this, &TableFocus::placeRing));
        watching_.push_back(connect(item, &QGraphicsObject::yChanged, this, &TableFocus::placeRing));
        watching_.push_back(connect(item, &QGraphicsObject::visibleChanged, this, &TableFocus::placeRing));
        watching_.push_back(connect(item, &QGraphicsObject::enabledChanged, this, &TableFocus::placeRing));
        watching_.push_back(connect(item, &QObject::destroyed, this, &TableFocus::placeRing));
    }
    // Emitted for every change, a change to null included.
    emit moved(item);
}

void TableFocus::placeRing()
{
    if (!ring_)
        return;
    if (!isShown()) {
        ring_->hide();
        return;
    }
    const QRectF r = current_->sceneBoundingRect();
    // The ring lies RingGap outside the item: an item 100 x 40 gets a ring rectangle 110 x 50.
    ring_->setRing(r.adjusted(-ring::RingGap, -ring::RingGap, ring::RingGap, ring::RingGap));
    ring_->show();
}

bool TableFocus::keyPress(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad modifier is dropped, so keypad Enter counts as Enter; Tab takes no modifier other
    // than Shift.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(mods & ~Qt::ShiftModifier)) {
        const int step = key == Qt::Key_Backtab || (mods & Qt::ShiftModifier) ? -1 : 1;
        const bool wasShown = isShown();
        QGraphicsObject* before = current_;
        keyboard_ = true;
        // The first key after mouse play shows where the focus is.
        if (wasShown || !canFocus(current_)) {
            if (const int next = nextStop(indexOf(current_), step); next >= 0)
                setCurrent(items_[static_cast<std::size_t>(next)]);
        }
        placeRing();
        if (isShown() && (!wasShown || before != current_))
            tellFocus();
        // Every Tab is used up here, even when no stop takes the focus.
        return true;
    }
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        // Returning false lets the key go on to whatever else handles it.
        if (!isShown()) {
            placeRing();   // a stop the round no longer admits loses its ring now
            return false;
        }
        return pressItem(current_);
    }
    return false;
}

bool TableFocus::pressItem(QGraphicsObject* item)
{
    // Items that are not stops can be pressed too, through the view; a stop the round does not
    // admit cannot.
    if (!item || !item->isVisible() || !view_)
        return false;
    const int i = indexOf(item);
    if (i >= 0 && !isAdmitted(i))
        return false;
    // The press may change the stops: it runs from a copy.
    const std::function<void()> press = i >= 0 ? stops_[static_cast<std::size_t>(i)].press : nullptr;
    // The press may destroy this focus, so members are touched afterwards only while the guard is
    // still set.
    QPointer<TableFocus> self(this);
    if (press) {
        press();
    } else {
        // pressing_ keeps the viewport filter from hiding the ring on the kit's own synthetic
        // press.
        pressing_ = true;
        pressThroughView(*view_, *item);
        if (self)
            pressing_ = false;
    }
    if (self)
        refresh();
    return true;
}

void TableFocus::refresh()
{
    const bool wasShown = isShown();
    QGraphicsObject* before = current_;
    // A current item that lost the focus moves on only when another stop takes it; otherwise it
    // stays current and the ring stays hidden until the item can take the focus again.
    if (current_ && !canFocus(current_)) {
        // Gone from the round: the focus goes on to the next stop admitted
        // now, or waits where it is until one is.
        if (const int next = nextStop(indexOf(current_), 1); next >= 0)
            setCurrent(items_[static_cast<std::size_t>(next)]);
    } else if (!current_ && keyboard_) {
        // In keyboard mode with no current item, the first tab stop takes the focus.
        if (const int first = nextStop(-1, 1); first >= 0)
            setCurrent(items_[static_cast<std::size_t>(first)]);
    }
    readNames();
    placeRing();
    if (isShown() && (!wasShown || before != current_))
        tellFocus();
}

void TableFocus::hide()
{
    // The current item is kept, so the next Tab shows the ring there again.
    keyboard_ = false;
    placeRing();
}

void TableFocus::focusItem(QGraphicsObject* item)
{
    // The item need not be a stop; once pinned it keeps the focus while visible, admitted or not.
    if (!item)
        return;
    const bool wasShown = isShown();
    QGraphicsObject* before = current_;
    keyboard_ = true;
    setCurrent(item);
    // Set after setCurrent, which clears the pin.
    pinned_ = true;
    placeRing();
    if (isShown() && (!wasShown || before != current_))
        tellFocus();
}

void TableFocus::readNames()
{
    const bool told = listened();
    names_.resize(stops_.size());
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        QGraphicsObject* item = items_[i];
        if (!item)
            continue;
        const QString spoken = spokenName(stops_[i]);
        // Only reachable stops get a tool tip, and only where the item has none or still shows the
        // one the kit set; the kit's own tip is recorded so a tip the game sets later is left
        // alone.
        if (stops_[i].reachable) {
            const QString own = item->property(ring::OwnTipProperty).toString();
            if ((item->toolTip().isEmpty() || item->toolTip() == own) && item->toolTip() != spoken) {
                item->setToolTip(spoken);
                item->setProperty(ring::OwnTipProperty, spoken);
            }
        }
        // A name change is told only to listeners and only for a name read before, so null entries
        // (a fresh list) stay silent.
        if (told && !names_[i].isNull() && names_[i] != spoken)
            tell(accessibleStop(item), QAccessible::NameChanged);
        names_[i] = spoken;
    }
}

void TableFocus::tellFocus()
{
    if (listened() && indexOf(current_) >= 0)
        tell(accessibleStop(current_), QAccessible::Focus);
}

void TableFocus::announce(const QString& text)
{
    // Kept even with no listener, so a later read of the announcer finds it.
    lastAnnouncement_ = text;
    if (!listened())
        return;
    // The name change comes before the alert, so the alert's interface already carries the new
    // text.
    tell(accessibleAnnouncer(), QAccessible::NameChanged);
    tell(accessibleAnnouncer(), QAccessible::Alert);
}

QAccessibleInterface* TableFocus::accessibleStop(QGraphicsObject* item) const
{
    if (!item || indexOf(item) < 0)
        return nullptr;
    // Interfaces are cached per item; when Qt's registry no longer knows the id, the entry is
    // dropped and a fresh interface is registered below.
    for (auto it = accessibleIds_.begin(); it != accessibleIds_.end(); ++it) {
        if (it->first != item)
            continue;
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(it->second))
            return iface;
        accessibleIds_.erase(it);   // the item was deleted and its interface with it
        break;
    }
    auto* iface = new StopAccessible(this, item);
    accessibleIds_.emplace_back(item, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

QAccessibleInterface* TableFocus::accessibleAnnouncer() const
{
    // One announcer per focus, made again when Qt has deleted the registered one.
    if (announcerId_)
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(announcerId_))
            return iface;
    auto* iface = new AnnouncerAccessible(this);
    announcerId_ = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

bool TableFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        // Mouse play: the ring goes until the next key (the kit's own press
        // through the view keeps it).
        if (!pressing_)
            hide();
        break;
    default: break;
    }
    // The filter never consumes an event; presses still reach the view.
    return QObject::eventFilter(watched, event);
}

}  // namespace core
