#pragma once
// The keyboard focus of a game table and what a screen reader reads of it.
//
// A table is drawn as graphics items, so Qt's own focus chain and
// accessibility see nothing on it. A TableFocus holds the table's controls
// in Tab order (its stops): Tab and Shift+Tab move a ring over those the
// round admits now, Space and Enter press the one the ring is on, and the
// view's accessible interface lists the stops with their names, roles,
// places on screen and a Press action.
//
// The ring stays hidden during mouse play: it shows once a key reaches the
// kit and hides again at the next pointer press on the view. It is an item
// of the scene over every layer; moving it repaints its old and new places
// only, and nothing runs while the table rests.
//
// Keys reach the kit from the game's own key handling, after the session's
// keys and the game's key map:
//     if (session.keyDown(...)) return true;
//     if (keyMap.take(...)) return true;
//     return focus.keyPress(event->key(), event->modifiers());
// A game whose map gives Enter or Space a meaning of its own (deal) lets the
// kit have them first while isShown(): then they press the focused control.

#include <QGraphicsObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAccessibleEvent;
class QAccessibleInterface;

namespace core {

class GameView;
class FocusRing;

// What a control is, told to a screen reader: a push button, a card (a
// picture), a cell of a grid, a value ("Credit 120") or a text.
enum class ControlRole { Button, Card, Cell, Value, Text };

struct FocusStop {
    // The control on the table; the ring is drawn around its rectangle.
    QGraphicsObject* item = nullptr;
    ControlRole role = ControlRole::Button;
    // What a screen reader reads now: "Card 3, queen of hearts, held",
    // "Credit 120". Empty: the item's object name.
    std::function<QString()> name;
    // Whether the round admits a press of it now. Empty: whether the item
    // is shown, enabled and takes a click.
    std::function<bool()> admitted;
    // What Space or Enter on it does. Empty: a press of the item through the
    // view where the player's click goes (a shield lying over it takes it).
    std::function<void()> press;
    // False: read by a screen reader only, never a Tab stop (a value).
    bool reachable = true;
    // The control's key ("Enter", "1"): told with its name and shown in its
    // tool tip, "Deal (Enter)".
    QString keyHint;
};

class TableFocus : public QObject {
    Q_OBJECT
public:
    // Puts the ring into the view's scene and watches the view's pointer
    // presses; the view's accessible interface reads this focus from now on.
    explicit TableFocus(GameView& view);
    ~TableFocus() override;

    // The stops in Tab order; may be called again (another set of controls
    // in another part of the round). The ring stays on its item when the
    // new stops hold it, else it goes to the first admitted one.
    void setStops(std::vector<FocusStop> stops);
    const std::vector<FocusStop>& stops() const { return stops_; }

    // Tab and Shift+Tab (or Backtab) move the ring over the admitted,
    // shown, reachable stops, wrapping at the ends, and show it: the first
    // key after mouse play shows it where it was if that stop is still
    // admitted. Space, Enter and Return press the focused stop while the
    // ring shows on it; with no ring, or on a stop the round does not admit
    // now, nothing is pressed and the key is not taken (the game may give
    // it a meaning of its own). True when the key was taken.
    bool keyPress(int key, Qt::KeyboardModifiers modifiers);
    // After the round changed: a ring on a stop no longer admitted or shown
    // (but for one focusItem() put it on, while shown) goes on to the next
    // admitted one (or hides while there is none, and
    // comes back when one is), the ring follows its item's place, and the
    // stops' names and tool tips are read again (a changed name is told to
    // the screen reader).
    void refresh();
    // Mouse play: the ring hides until the next key. The kit does it itself
    // at every pointer press on the view.
    void hide();
    bool isShown() const;
    // The item the focus is on (also while the ring is hidden), or nullptr.
    QGraphicsObject* current() const { return current_; }
    // Moves the focus to that item and shows the ring (a grid cursor moved
    // with the arrows). The item keeps it while it is shown, even when the
    // round does not admit a press of it now, until Tab or setStops moves
    // the focus; Space and Enter press it only when admitted (an item that
    // is not a stop: when shown, through the view).
    void focusItem(QGraphicsObject* item);
    // Tells the screen reader a change of the table (a win, the dealt hand).
    void announce(const QString& text);
    QString lastAnnouncement() const { return lastAnnouncement_; }

    // Sees every event the kits tell a screen reader (focus, changed names,
    // announcements), also when no screen reader listens: Qt passes events
    // on only while one does, and none does on a test's offscreen screen.
    // An empty function ends it.
    static void setEventObserver(std::function<void(QAccessibleEvent*)> observer);

    // The focus of a view, or nullptr.
    static TableFocus* of(const QObject* view);
    // The name a screen reader reads of a stop: its name and its key,
    // "Deal (Enter)".
    static QString spokenName(const FocusStop& stop);

signals:
    // The focus went to another item (nullptr: to none).
    void moved(QGraphicsObject* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TableAccessible;
    friend class StopAccessible;
    friend class AnnouncerAccessible;

    int indexOf(const QGraphicsObject* item) const;
    bool isAdmitted(int index) const;
    bool isTabStop(int index) const;
    bool canFocus(const QGraphicsObject* item) const;
    // The next Tab stop after index (step +1 or -1), wrapping; -1 if none.
    int nextStop(int from, int step) const;
    void setCurrent(QGraphicsObject* item);
    void placeRing();
    // Space on a stop (also the screen reader's Press): false if refused.
    bool pressItem(QGraphicsObject* item);
    void readNames();
    void tellFocus();
    // Whether anybody hears what the table tells (see setEventObserver).
    static bool listened();
    static void tell(QAccessibleInterface* iface, int event);
    // The screen reader's side of a stop and of the announcements, made
    // when first asked for and kept in Qt's accessibility cache.
    QAccessibleInterface* accessibleStop(QGraphicsObject* item) const;
    QAccessibleInterface* accessibleAnnouncer() const;

    QPointer<GameView> view_;
    QPointer<FocusRing> ring_;
    std::vector<FocusStop> stops_;
    std::vector<QPointer<QGraphicsObject>> items_;   // the stops' items, null once deleted
    std::vector<QString> names_;                      // as last read, for a changed name
    QPointer<QGraphicsObject> current_;
    std::vector<QMetaObject::Connection> watching_;   // the current item's moves
    bool keyboard_ = false;                           // a key was used since the last pointer press
    bool pressing_ = false;                           // the kit's own press is on its way
    bool pinned_ = false;                             // focusItem() put the focus where it is
    QString lastAnnouncement_;
    mutable std::vector<std::pair<const QGraphicsObject*, unsigned>> accessibleIds_;
    mutable unsigned announcerId_ = 0;
};

}  // namespace core
