#pragma once
// The monkey both games' tests turn loose on their tables: a table of named
// actions picked at random by weight, presses through the view as a
// player's hand makes them, windows played as they pop up, the promise that
// a control which looks pressable is never refused in silence, the money
// checked after every action, and a fault report that says how to replay
// the run (its seed), where it failed (the action) and what led there (the
// last actions).
//
// A game's monkey brings its own table of actions, its own checks and what
// it counts; the run's length and seed come from MONKEY_ACTIONS and
// MONKEY_SEED.

#include "core/ui/driver/viewpresser.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

class QDialog;
class QGraphicsObject;

namespace core::testing {

// The seed and the number of actions of a run: MONKEY_SEED and
// MONKEY_ACTIONS where they hold a positive number, else the game's own.
struct MonkeyRun {
    unsigned seed = 0;
    int actions = 0;
    static MonkeyRun fromEnvironment(unsigned defaultSeed, int defaultActions);
};

class Monkey {
public:
    struct Action {
        QString name;
        int weight = 1;   // picked weight times in the sum of all weights
        std::function<void()> run;
    };

    // What tells a control refused in silence: whether the gate refuses
    // what the control stands for right now, the control by its name, and
    // which controls look like buttons beyond the picture and window
    // buttons of the table kit.
    struct RefusalCheck {
        std::function<bool(const QString&)> refused;
        std::function<QGraphicsObject*(const QString&)> item;
        std::function<bool(const QGraphicsObject*)> buttonLook;
    };

    static constexpr int TrailLength = 24;   // actions the fault report shows

    explicit Monkey(MonkeyRun run);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    const MonkeyRun& settings() const { return run_; }

    // A number 0..n-1 from the run's stream: every random choice of a run
    // comes from it, so a seed replays the run.
    int chance(int n);
    std::mt19937& stream() { return pick_; }

    // The table of actions, and what comes before each pick and after each
    // action. `after` answers a fault, or nothing when all holds.
    void setActions(std::vector<Action> actions);
    void beforeEachAction(std::function<void()> before) { before_ = std::move(before); }
    void afterEachAction(std::function<std::string()> after) { after_ = std::move(after); }
    // The money kept: checked after every action and wherever the game
    // asks (in a pause, in a window). A fault, or nothing.
    void setMoneyCheck(std::function<std::string()> check) { money_ = std::move(check); }
    std::string checkMoney() const;

    // Runs `actions` actions (the run's own number by default). Stops at the
    // first fault, reported with the seed, the action and the trail, or at
    // a fatal failure of the game's checks; false then.
    bool run();
    bool run(int actions);
    int action() const { return action_; }

    // The hand that presses: the view of the table in play.
    void useView(ViewPresser* hand) { hand_ = hand; }
    ViewPresser& hand() const { return *hand_; }
    // A press where the control shows (whatever lies over it takes it), and
    // a key; both go into the trail.
    Press press(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    void key(int key);
    // Anything else worth a line in the trail.
    void note(const QString& what);

    // A press in the middle of a step: the trail marks what happens inside
    // it; depth() says how deep the run is.
    class MidStep {
    public:
        explicit MidStep(Monkey& monkey) : monkey_(monkey) { ++monkey_.depth_; }
        ~MidStep() { --monkey_.depth_; }
        MidStep(const MidStep&) = delete;
        MidStep& operator=(const MidStep&) = delete;

    private:
        Monkey& monkey_;
    };
    int depth() const { return depth_; }

    // The first of `names` that looks pressable (shown, enabled, taking the
    // left button, a button or pointing its hand cursor, and reachable by
    // the hand) while the gate refuses it; empty when there is none. A
    // refusal the player cannot see is a table that seems frozen.
    QString silentlyRefused(const QStringList& names, const RefusalCheck& check) const;

    // A window that pops up: counted by its object name, noted in the
    // trail, then played by the game's handler. Hook it into the desktop's
    // "while shown".
    void playWindow(QDialog& window);
    void onWindow(std::function<void(QDialog&)> play) { window_ = std::move(play); }
    int windowsSeen(const QString& objectName) const;
    // A few presses a player tries on a window: a click on it, or Y or
    // Escape, while it stays open.
    void pokeWindow(QDialog& window, int presses);

    // Seed, action and trail, ready to print.
    std::string report() const;

private:
    class Reporter;

    MonkeyRun run_;
    std::mt19937 pick_;
    std::vector<Action> actions_;
    int totalWeight_ = 0;
    std::function<void()> before_;
    std::function<std::string()> after_;
    std::function<std::string()> money_;
    std::function<void(QDialog&)> window_;
    ViewPresser* hand_ = nullptr;
    int action_ = 0;
    int depth_ = 0;
    std::deque<std::string> trail_;
    std::map<QString, int> windowsSeen_;
    Reporter* reporter_ = nullptr;   // owned by the test's listeners while the monkey lives
};

}  // namespace core::testing
