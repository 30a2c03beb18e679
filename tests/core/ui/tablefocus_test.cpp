// The keyboard focus of a table: three buttons and a credit on a small
// table whose gate admits what the test says. Keys reach the kit as a game
// routes them (from the view's key events), clicks go to the viewport.
#include "core/ui/gametable.h"
#include "core/ui/gameview.h"
#include "core/ui/shielditem.h"
#include "core/ui/tablefocus.h"
#include "core/ui/tableitems.h"
#include "tests/core/paintrecorder.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace core::tablefocus_test {
namespace {

// Makes place callable from the fixture.
class FocusTable : public GameTable {
public:
    using GameTable::place;
};

// What the round admits now, by control.
struct FakeGate {
    std::set<QString> refused;
    // Admits every control not named in refused, so an empty set admits all of them. The stops
    // read it on every call, so a change takes effect at the next keyPress or refresh.
    bool admits(const QString& control) const { return !refused.count(control); }
};

// The game's key handling: whatever its own keys leave goes to the kit.
class KeyRouter : public QObject {
public:
    // Holds a reference to the fixture's pointer, not the TableFocus itself, so newFocus can
    // replace the kit without the filter being installed again.
    explicit KeyRouter(std::unique_ptr<TableFocus>& focus) : focus_(focus) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only key presses go to the kit. Releases and every other event pass on untouched.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // A true result consumes the key. False lets the view, and so the game, handle it.
        return focus_->keyPress(key->key(), key->modifiers());
    }

private:
    std::unique_ptr<TableFocus>& focus_;
};

using core::testing::PaintRecorder;

// Each test gets three clickable buttons at x 100, 300 and 500 along y 480, a credit label and a
// hidden shield, all on an 800 x 600 view.
class Focus : public ::testing::Test {
protected:
    FocusTable table;
    GameView view{&table.scene};
    FakeGate gate;
    std::map<QString, PictureButton*> buttons;
    std::map<QString, int> clicks;
    TextItem* credit = nullptr;
    ShieldItem* shield = nullptr;
    std::unique_ptr<TableFocus> focus;
    // Declared after focus so it binds to a member that is already constructed.
    KeyRouter router{focus};

    void SetUp() override
    {
        qreal x = 100;
        for (const char* name : {"Deal", "BetUp", "Pay"}) {
            const QString n = QString::fromLatin1(name);
            auto* b = table.place(new PictureButton(n, QRectF(x, 480, 120, 50), n), Layer::Control);
            b->setClickable(true);
            // Each button's clicks are counted under its own name.
            QObject::connect(b, &ClickableItem::clicked, [this, n] { ++clicks[n]; });
            buttons[n] = b;
            x += 200;
        }
        credit = table.place(new TextItem(QStringLiteral("Credit"), QRectF(100, 40, 160, 40), QStringLiteral("120")),
                             Layer::Label);
        // This rectangle covers all of Deal's (100, 480, 120, 50), so once shown the shield gets
        // the clicks meant for Deal.
        shield = table.place(new ShieldItem(QStringLiteral("lock"), QRectF(90, 470, 140, 70)), Layer::Shield);
        shield->hide();
        view.resize(800, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The kit is created before the filter goes on, so the router never reads an empty
        // pointer.
        newFocus();
        view.installEventFilter(&router);
    }

    // The table's focus as the game makes it: no key used yet.
    void newFocus()
    {
        // The old kit is destroyed before the new one is made, so only one TableFocus is attached
        // to the view at any time.
        focus.reset();
        focus = std::make_unique<TableFocus>(view);
        // Stop order is Deal, BetUp, Pay, then the credit. The credit is a Value stop with no gate
        // and passes false where the buttons pass true, and the tests expect it never to take the
        // ring and to get no tool tip.
        focus->setStops({stop("Deal", "Enter"), stop("BetUp", "+"), stop("Pay", "P"),
                         FocusStop{credit, ControlRole::Value, [this] { return QStringLiteral("Credit ") + credit->text(); },
                                   {}, {}, false, {}}});
    }

    FocusStop stop(const char* name, const char* key)
    {
        const QString n = QString::fromLatin1(name);
        // Name and gate are lambdas evaluated on each call, so a renamed stop or a changed
        // gate.refused shows up without rebuilding the stops.
        return FocusStop{buttons[n], ControlRole::Button, [n] { return n; }, [this, n] { return gate.admits(n); }, {},
                         true, QString::fromLatin1(key)};
    }

    // Keys go to the view, so they pass through the router as the game's would.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&view, static_cast<Qt::Key>(k), mods); }
    void clickAt(QGraphicsItem* item)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(item->sceneBoundingRect().center()));
    }
    // The control the ring shows on, or "-" while no ring shows.
    std::string ringOn()
    {
        // The ring is found by its object name. If it is absent or hidden, no ring is showing.
        QGraphicsObject* ring = findItem(&table.scene, QStringLiteral("focusRing"));
        if (!ring || !ring->isVisible())
            return "-";
        // A visible ring must also be what the kit reports as shown.
        EXPECT_TRUE(focus->isShown());
        return focus->current()->objectName().toStdString();
    }
};

TEST_F(Focus, TabMovesOverTheAdmittedShownStopsAndWrapsBothWays)
{
    struct Case {
        const char* what;
        std::set<QString> refused;
        const char* hidden;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        std::vector<const char*> ringOn;
    };
    const auto tab = std::make_pair(int(Qt::Key_Tab), Qt::KeyboardModifiers{});
    const auto shiftTab = std::make_pair(int(Qt::Key_Tab), Qt::KeyboardModifiers{Qt::ShiftModifier});
    // Backtab is sent with Shift, the form a Shift+Tab often arrives in.
    const auto backtab = std::make_pair(int(Qt::Key_Backtab), Qt::KeyboardModifiers{Qt::ShiftModifier});
    const Case cases[] = {
        {"forward, wrapping", {}, nullptr, {tab, tab, tab, tab}, {"Deal", "BetUp", "Pay", "Deal"}},
        {"backward from the end, wrapping", {}, nullptr, {backtab, backtab, backtab, backtab}, {"Pay", "BetUp", "Deal", "Pay"}},
        {"Shift+Tab goes backward too", {}, nullptr, {tab, shiftTab}, {"Deal", "Pay"}},
        {"a refused stop is skipped", {"BetUp"}, nullptr, {tab, tab, backtab}, {"Deal", "Pay", "Deal"}},
        {"a hidden stop is skipped", {}, "Pay", {tab, tab, tab}, {"Deal", "BetUp", "Deal"}},
        {"one stop left: it stays", {"Deal", "Pay"}, nullptr, {tab, tab, backtab}, {"BetUp", "BetUp", "BetUp"}},
        {"nothing admitted: no ring", {"Deal", "BetUp", "Pay"}, nullptr, {tab, backtab}, {"-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the gate, the buttons' visibility and a new kit, so no ring
        // state carries over from the case before.
        gate.refused = c.refused;
        for (auto& [name, b] : buttons)
            b->setVisible(!c.hidden || name != QLatin1String(c.hidden));
        newFocus();
        std::vector<std::string> seen;
        for (const auto& [k, mods] : c.keys) {
            QTest::keyClick(&view, static_cast<Qt::Key>(k), mods);
            seen.push_back(ringOn());
        }
        EXPECT_EQ(seen, std::vector<std::string>(c.ringOn.begin(), c.ringOn.end()));
    }
}

TEST_F(Focus, TheRingShowsOnlyOnceAKeyIsUsedAndHidesAtAPointerPress)
{
    EXPECT_EQ(ringOn(), "-") << "shown before any key";
    // The pointer click at 664 is the only click BetUp receives before the key presses.
    clickAt(buttons["BetUp"]);
    focus->refresh();
    EXPECT_EQ(ringOn(), "-") << "mouse play showed the ring";
    key(Qt::Key_Space);
    // Space with no ring showing presses nothing, so BetUp's count stays at the one mouse click.
    EXPECT_EQ(ringOn(), "-") << "Space pressed a control the player cannot see focused";
    EXPECT_EQ(clicks["BetUp"], 1);

    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(ringOn(), "BetUp");
    // Pressing through the kit leaves the ring in place and adds the second click.
    key(Qt::Key_Return);   // the kit's own press keeps the ring
    EXPECT_EQ(ringOn(), "BetUp");
    EXPECT_EQ(clicks["BetUp"], 2);

    // A press on empty felt at (700, 300) hides the ring.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(700, 300)));
    EXPECT_EQ(ringOn(), "-");
    key(Qt::Key_Tab);   // the first key after the mouse shows where the focus was
    EXPECT_EQ(ringOn(), "BetUp");
}

TEST_F(Focus, SpaceAndEnterPressTheFocusedStopOnlyWhenTheGateAdmitsIt)
{
    struct Case {
        int key;
        bool refused;
        int clicks;
    };
    const Case cases[] = {
        {Qt::Key_Space, false, 1}, {Qt::Key_Return, false, 1}, {Qt::Key_Enter, false, 1}, {Qt::Key_Return, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        gate.refused.clear();
        newFocus();
        // Backtab from a new kit goes to the last stop, Pay.
        key(Qt::Key_Backtab);
        ASSERT_EQ(ringOn(), "Pay");
        clicks.clear();
        if (c.refused)
            gate.refused = {"Pay"};   // the round moved on; the game has not refreshed yet
        // A refused stop has no ring: the key is left to the game.
        EXPECT_EQ(focus->keyPress(c.key, Qt::NoModifier), !c.refused);
        EXPECT_EQ(ringOn(), c.refused ? "-" : "Pay");
        EXPECT_EQ(clicks["Pay"], c.clicks);
        EXPECT_EQ(clicks["Deal"] + clicks["BetUp"], 0);
    }
    // A key with a modifier is the game's, not a press.
    gate.refused.clear();
    // Pay is placed under the ring directly, so the next key is tested on a focused, admitted
    // stop.
    focus->focusItem(buttons["Pay"]);
    clicks.clear();
    // Ctrl+Return is not taken, so the game receives it.
    EXPECT_FALSE(focus->keyPress(Qt::Key_Return, Qt::ControlModifier));
    EXPECT_EQ(clicks["Pay"], 0);
}

TEST_F(Focus, AStopsOwnPressRunsInsteadOfAClick)
{
    int ownPresses = 0;
    // stops() returns a copy. Changing press has an effect only once the list is given back
    // through setStops.
    std::vector<FocusStop> stops = focus->stops();
    stops[0].press = [&] { ++ownPresses; };
    focus->setStops(stops);
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    // A stop's own press replaces its button's click, so Deal's click count stays at zero.
    EXPECT_EQ(ownPresses, 1);
    EXPECT_EQ(clicks["Deal"], 0);
}

// A grid cursor moved by the game's arrows keeps the ring where it is,
// pressable or not.
TEST_F(Focus, AnItemTheGameFocusesKeepsTheRingUntilTabMovesIt)
{
    // The game may focus a stop the gate refuses, and the ring still shows on it.
    gate.refused = {"BetUp"};
    focus->focusItem(buttons["BetUp"]);
    focus->refresh();
    EXPECT_EQ(ringOn(), "BetUp");
    // A refused stop under the ring does not take Space, so the game receives the key.
    EXPECT_FALSE(focus->keyPress(Qt::Key_Space, Qt::NoModifier)) << "a refused cell took the key";
    EXPECT_EQ(clicks["BetUp"], 0);
    buttons["BetUp"]->hide();
    // Hiding the focused item hides the ring.
    EXPECT_EQ(ringOn(), "-");
    buttons["BetUp"]->show();
    key(Qt::Key_Tab);
    // Tab moves on from where the game put the ring, to Pay after BetUp.
    EXPECT_EQ(ringOn(), "Pay");
    key(Qt::Key_Backtab);
    // Backtab from Pay passes over the refused BetUp and lands on Deal.
    EXPECT_EQ(ringOn(), "Deal") << "Tab stopped on a refused stop";

    // An item that is no stop at all: pressed through the view when shown.
    auto* cursor = table.place(new PictureButton(QStringLiteral("Cell"), QRectF(300, 250, 60, 60), {}), Layer::Control);
    cursor->setClickable(true);
    int cellClicks = 0;
    QObject::connect(cursor, &ClickableItem::clicked, [&] { ++cellClicks; });
    focus->focusItem(cursor);
    EXPECT_EQ(ringOn(), "Cell");
    key(Qt::Key_Return);
    EXPECT_EQ(cellClicks, 1);
}

// A shield over a control takes the kit's press as it takes the mouse's.
TEST_F(Focus, AShieldOverTheFocusedControlTakesItsPress)
{
    int shieldClicks = 0;
    QObject::connect(shield, &ClickableItem::clicked, [&] { ++shieldClicks; });
    shield->show();
    clickAt(buttons["Deal"]);
    ASSERT_EQ(shieldClicks, 1);
    // The shown shield takes the mouse click and Deal gets nothing.
    ASSERT_EQ(clicks["Deal"], 0);

    focus->focusItem(buttons["Deal"]);
    key(Qt::Key_Return);
    // Return on the focused Deal goes to the shield as the mouse did.
    EXPECT_EQ(shieldClicks, 2);
    EXPECT_EQ(clicks["Deal"], 0);

    // A stand-in lying over it (a hold mark over its card) presses it.
    setPressesFor(shield, QStringLiteral("Deal"));
    key(Qt::Key_Return);
    // After setPressesFor, Return on Deal still clicks the shield, now the third shield click.
    EXPECT_EQ(shieldClicks, 3);
}

TEST_F(Focus, AfterTheRoundChangesTheRingLeavesARefusedStopAndFollowsItsItem)
{
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(ringOn(), "BetUp");
    // The spy starts after the ring reaches BetUp, so only moves caused by refresh are counted.
    QSignalSpy moved(focus.get(), &TableFocus::moved);

    gate.refused = {"BetUp"};
    focus->refresh();
    // refresh moves the ring off a stop that became refused, to the next admitted stop, and emits
    // moved once with that item.
    EXPECT_EQ(ringOn(), "Pay");
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).value<QGraphicsObject*>(), buttons["Pay"]);

    gate.refused = {"Deal", "BetUp", "Pay"};
    focus->refresh();
    // With no stop admitted the ring hides. Once one is admitted again, the next refresh brings it
    // back on that stop.
    EXPECT_EQ(ringOn(), "-");
    gate.refused = {"Deal", "BetUp"};
    focus->refresh();
    EXPECT_EQ(ringOn(), "Pay") << "the ring did not come back once a stop was admitted";

    QGraphicsObject* ring = findItem(&table.scene, QStringLiteral("focusRing"));
    buttons["Pay"]->setPos(0, -300);
    // The ring follows its item when the item moves. It also hides and shows with the item.
    EXPECT_TRUE(ring->sceneBoundingRect().contains(buttons["Pay"]->sceneBoundingRect()));
    buttons["Pay"]->hide();
    EXPECT_FALSE(ring->isVisible());
    buttons["Pay"]->show();
    EXPECT_TRUE(ring->isVisible());

    // A new set of stops without the focused item: the first admitted.
    gate.refused.clear();
    focus->setStops({stop("BetUp", "+"), stop("Deal", "Enter")});
    // New stops without the focused item send the ring to the first admitted stop in the new
    // order.
    EXPECT_EQ(ringOn(), "BetUp");
}

// The ring is drawn around the control over everything, and moving it
// repaints its old and new places only.
TEST_F(Focus, TheRingIsSeenAroundTheControlAndMovingItRepaintsTwoSmallAreas)
{
    const QRectF deal = buttons["Deal"]->sceneBoundingRect();
    // A point 5 scene units above Deal's top edge. Its colour is sampled before any ring appears.
    const QPoint onLine = view.mapFromScene(QPointF(deal.center().x(), deal.top() - 5));
    const auto shown = [&](QPoint at) { return view.viewport()->grab().toImage().pixelColor(at); };
    const QColor felt = shown(onLine);

    // Showing the shield over Deal checks that the ring is drawn above it.
    shield->show();   // the ring lies over a shield too
    key(Qt::Key_Tab);
    QTest::qWait(30);
    const QColor line = shown(onLine);
    EXPECT_GT(line.blue(), 200) << "no bright line above the focused button";
    EXPECT_NE(line, felt);

    PaintRecorder recorder;
    // The recorder is installed only around the second Tab, so it collects just the repaint for
    // the ring's move from Deal to BetUp.
    view.viewport()->installEventFilter(&recorder);
    key(Qt::Key_Tab);
    QTest::qWait(30);
    view.viewport()->removeEventFilter(&recorder);
    const auto around = [&](const char* name) {
        return view.mapFromScene(buttons[name]->sceneBoundingRect()).boundingRect().adjusted(-12, -12, 12, 12);
    };
    // Everything repainted must lie within 12 pixels of the two buttons.
    EXPECT_TRUE((recorder.painted - around("Deal") - around("BetUp")).isEmpty())
        << "repainted " << recorder.painted.boundingRect().width() << "x" << recorder.painted.boundingRect().height();
    EXPECT_EQ(shown(onLine), felt) << "the old ring stayed on screen";
}

TEST_F(Focus, ReachableStopsGetToolTipsOfTheirNameAndKeyUnlessTheGameSetOne)
{
    buttons["Pay"]->setToolTip(QStringLiteral("Buy credit"));
    // Calling setStops again with the same stops reapplies the tool tips in the form "Name (key)".
    // A tool tip the game has set is kept, and a Value stop gets none.
    focus->setStops(focus->stops());
    EXPECT_EQ(buttons["Deal"]->toolTip(), "Deal (Enter)");
    EXPECT_EQ(buttons["Pay"]->toolTip(), "Buy credit");
    EXPECT_EQ(credit->toolTip(), "") << "a value is no control";

    std::vector<FocusStop> stops = focus->stops();
    stops[0].name = [] { return QStringLiteral("Draw"); };
    focus->setStops(stops);
    // The tool tip follows a stop's changed name the next time setStops is called.
    EXPECT_EQ(buttons["Deal"]->toolTip(), "Draw (Enter)");
}

// ---- What a screen reader reads -----------------------------------------------

// No screen reader listens on the offscreen screen: the events the table
// tells are heard through the kit's observer.
class ScreenReader : public Focus {
protected:
    struct Heard {
        QAccessible::Event type;
        std::string name;
    };
    std::vector<Heard> events;

    void SetUp() override
    {
        // The observer is set before Focus::SetUp, so events from the first setStops are recorded
        // too. It captures this, so TearDown clears it.
        TableFocus::setEventObserver([this](QAccessibleEvent* event) {
            if (QAccessibleInterface* iface = event->accessibleInterface())
                events.push_back({event->type(), iface->text(QAccessible::Name).toStdString()});
        });
        Focus::SetUp();
    }
    void TearDown() override { TableFocus::setEventObserver({}); }
    // The view is what the screen reader reads as the table.
    QAccessibleInterface* reader() { return QAccessible::queryAccessibleInterface(&view); }
    QAccessibleInterface* child(const char* name)
    {
        QAccessibleInterface* t = reader();
        // Children are matched by the objectName of the item behind them.
        for (int i = 0; i < t->childCount(); ++i)
            if (QAccessibleInterface* c = t->child(i); c && c->object() && c->object()->objectName() == QLatin1String(name))
                return c;
        ADD_FAILURE() << "no child " << name;
        return nullptr;
    }
    std::vector<std::string> heardOf(QAccessible::Event type)
    {
        std::vector<std::string> names;
        for (const Heard& h : events)
            if (h.type == type)
                names.push_back(h.name);
        return names;
    }
};

TEST_F(ScreenReader, TheTablesChildrenAreItsStopsWithNamesRolesAndPlaces)
{
    gate.refused = {"Pay"};
    buttons["BetUp"]->hide();
    QAccessibleInterface* t = reader();
    ASSERT_NE(t, nullptr);
    // The last child carries the announcements.
    ASSERT_EQ(t->childCount(), 5) << "three buttons, the credit and the announcements";
    struct Case {
        const char* name;
        QAccessible::Role role;
        bool focusable, disabled, invisible;
    };
    // BetUp is hidden, so it is invisible but still focusable. Pay is refused, so it is disabled.
    // The credit is static text that cannot be focused and has no action interface.
    const Case cases[] = {
        {"Deal (Enter)", QAccessible::PushButton, true, false, false},
        {"BetUp (+)", QAccessible::PushButton, true, false, true},
        {"Pay (P)", QAccessible::PushButton, true, true, false},
        {"Credit 120", QAccessible::StaticText, false, false, false},
    };
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        QAccessibleInterface* ch = t->child(i);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(ch->role(), c.role);
        EXPECT_EQ(ch->state().focusable, c.focusable);
        EXPECT_EQ(ch->state().disabled, c.disabled);
        EXPECT_EQ(ch->state().invisible, c.invisible);
        EXPECT_EQ(ch->parent(), t);
        EXPECT_EQ(t->indexOfChild(ch), i);
        EXPECT_EQ(ch->actionInterface() != nullptr, c.focusable) << "a value has no Press";
    }
    const QRect deal = child("Deal")->rect();
    // rect is in global coordinates: the button's view rectangle is mapped out of the viewport.
    const QRect expected(view.viewport()->mapToGlobal(view.mapFromScene(buttons["Deal"]->sceneBoundingRect()).boundingRect().topLeft()),
                         deal.size());
    EXPECT_EQ(deal, expected);
    EXPECT_EQ(t->childAt(deal.center().x(), deal.center().y()), child("Deal"));
}

TEST_F(ScreenReader, FocusIsToldAsTheRingMovesAndPressDoesWhatSpaceDoes)
{
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    // Each Tab tells one Focus event, in the order the ring moved.
    EXPECT_EQ(heardOf(QAccessible::Focus), (std::vector<std::string>{"Deal (Enter)", "BetUp (+)"}));
    EXPECT_EQ(reader()->focusChild(), child("BetUp"));
    EXPECT_TRUE(child("BetUp")->state().focused);
    EXPECT_FALSE(child("Deal")->state().focused);

    QAccessibleActionInterface* pay = child("Pay")->actionInterface();
    ASSERT_NE(pay, nullptr);
    pay->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks["Pay"], 1);
    gate.refused = {"Pay"};
    pay->doAction(QAccessibleActionInterface::pressAction());
    // The reader's Press follows the gate as Space does, so once Pay is refused the count stays at
    // one.
    EXPECT_EQ(clicks["Pay"], 1) << "the reader pressed a control the round refuses";

    child("Deal")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    // The setFocus action moves the ring and tells a Focus event for Deal.
    EXPECT_EQ(ringOn(), "Deal");
    ASSERT_FALSE(heardOf(QAccessible::Focus).empty());
    EXPECT_EQ(heardOf(QAccessible::Focus).back(), "Deal (Enter)");
}

TEST_F(ScreenReader, AnnouncementsAndChangedNamesAreTold)
{
    focus->announce(QStringLiteral("Full house, win 45"));
    EXPECT_EQ(focus->lastAnnouncement(), "Full house, win 45");
    // One announce gives a NameChanged and an Alert with its text, and the text becomes the last
    // child's name.
    EXPECT_EQ(heardOf(QAccessible::NameChanged), (std::vector<std::string>{"Full house, win 45"}));
    EXPECT_EQ(heardOf(QAccessible::Alert), (std::vector<std::string>{"Full house, win 45"}));
    QAccessibleInterface* t = reader();
    EXPECT_EQ(t->child(t->childCount() - 1)->text(QAccessible::Name), "Full house, win 45");

    events.clear();
    credit->setText(QStringLiteral("165"));
    focus->refresh();
    focus->refresh();
    // After one credit change, two refreshes tell a single NameChanged, so an unchanged name is
    // not told again.
    EXPECT_EQ(heardOf(QAccessible::NameChanged), (std::vector<std::string>{"Credit 165"}));
}

TEST_F(ScreenReader, AViewReadBeforeItHadAFocusIsReadAsATableAfterwards)
{
    GameView other(&table.scene);
    // The view is read once before any TableFocus exists on it.
    ASSERT_NE(QAccessible::queryAccessibleInterface(&other), nullptr);
    TableFocus late(other);
    late.setStops({stop("Deal", "Enter")});
    // Once the kit is attached, that view is read as a table: one stop plus the announcements.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&other)->childCount(), 2);
}

}  // namespace
}  // namespace core::tablefocus_test
