#pragma once
// Presses a table's controls the way a player does: at a point of the
// control that can be seen and is not covered, with a real press and
// release sent to the view's viewport. Flow tests, monkeys and shot tools
// play through it, so a shield, a panel or a window lying over a control
// stops them exactly as it stops a player's mouse.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class QGraphicsItem;
class QGraphicsView;
class QWidget;

namespace core {

enum class PressOutcome {
    Pressed,    // the press and release reached the control
    Disabled,   // reached, but the control is disabled: it takes the press and does nothing
    Hidden,     // the control is not shown (nothing was sent)
    Covered,    // every visible point of it lies under something else (nothing was sent)
    Missing,    // no control of that name (nothing was sent)
};

struct Press {
    PressOutcome outcome = PressOutcome::Missing;
    QString control;
    QPoint at;              // the viewport point pressed or last tried
    QStringList onTop;      // what lies over the control there, topmost first
    // The player's hand met the control (pressed or disabled).
    bool reached() const { return outcome == PressOutcome::Pressed || outcome == PressOutcome::Disabled; }
    // "Take: covered by Imblock" and the like.
    QString describe() const;
};

class ViewPresser {
public:
    // The view's window is shown if it is not yet: a player presses only
    // what is on the screen.
    explicit ViewPresser(QGraphicsView* view);

    Press press(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    Press press(QGraphicsItem* item, Qt::MouseButton button = Qt::LeftButton);
    // A press where the control shows, whatever lies over it there (a
    // shield, a bar, a start screen takes it, as it takes a player's); for
    // presses that must be refused and for monkeys. Nothing for a control
    // not shown.
    Press pressWhereShown(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    // Where a press would land, without pressing.
    Press aim(QGraphicsItem* item, Qt::MouseButton button = Qt::LeftButton) const;
    Press aim(const QString& name, Qt::MouseButton button = Qt::LeftButton) const;
    // Moves the pointer over the control (hover), if it can be reached.
    Press hover(const QString& name);
    // A press and release at a point of the play area (800 x 600 scene
    // coordinates), whatever lies there.
    void pressAt(const QPointF& scenePoint, Qt::MouseButton button = Qt::LeftButton);
    // A key pressed and released, as the keyboard sends it to the window.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // A press and release in the middle of a widget of a window (a dialog's
    // card or button), sent to whatever widget lies on top there, as a
    // player's click would be. Hands back the widget that got it.
    static QWidget* pressWidget(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
    // The same at a point of the widget (in its own coordinates): a check
    // box takes a click on its box or its text only, not beside them.
    static QWidget* pressWidget(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

    // The item of the scene that a press of this button at a viewport point
    // goes to (the topmost shown item that takes that button), or nullptr.
    static QGraphicsItem* receiver(const QGraphicsView* view, QPoint viewportPoint, Qt::MouseButton button);
    // The widget of the view's window lying over the viewport at that point
    // (a start screen, a message), or nullptr when the viewport is on top.
    static QWidget* widgetOver(const QGraphicsView* view, QPoint viewportPoint);

    QGraphicsView* view() const { return view_; }

private:
    QGraphicsItem* find(const QString& name) const;
    static void moveTo(QWidget* widget, QPoint at);
    void send(QPoint at, Qt::MouseButton button);
    QGraphicsView* view_;
};

}  // namespace core
