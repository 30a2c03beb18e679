/*
 * Drives a seeded random run: a Mersenne Twister picks weighted actions, and after each one the
 * game's after-check and then the money check run, so the first fault or fatal gtest failure ends
 * the run. Presses, keys, windows and notes go into a bounded trail, which report() prints with
 * the seed and the action index. A gtest listener registered in the constructor prints the same
 * report on the first failing check made while the monkey lives. Call setActions before run, and
 * useView before press, key or silentlyRefused.
 */
#include "monkey.h"

#include "core/ui/tableitems.h"
#include "core/ui/windowbutton.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QGraphicsObject>
#include <QKeySequence>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace core::testing {

namespace {

// Unset, unparsable, zero or negative values give the fallback: "0", "-5" and "lots" all do.
int positiveNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

std::string buttonName(Qt::MouseButton button)
{
    // A suffix for the trail line; the left button, the default, adds nothing.
    return button == Qt::RightButton ? " (right)" : button == Qt::LeftButton ? "" : " (other button)";
}

}  // namespace

MonkeyRun MonkeyRun::fromEnvironment(unsigned defaultSeed, int defaultActions)
{
    return {static_cast<unsigned>(positiveNumber("MONKEY_SEED", static_cast<int>(defaultSeed))),
            positiveNumber("MONKEY_ACTIONS", defaultActions)};
}

// Prints the monkey's report with the first failure of the test while the
// monkey runs, whichever check it comes from.
class Monkey::Reporter : public ::testing::EmptyTestEventListener {
public:
    explicit Reporter(const Monkey& monkey) : monkey_(monkey) {}
    bool reported = false;

    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        // Only the first failed part prints the report, so later failures of the same run add
        // nothing more.
        if (!result.failed() || reported)
            return;
        reported = true;
        std::cout << monkey_.report() << std::flush;
    }

private:
    const Monkey& monkey_;
};

Monkey::Monkey(MonkeyRun run) : run_(run), pick_(run.seed)
{
    // Append hands the listener to gtest's list; the destructor takes it back with Release before
    // deleting it, so the list never holds a dangling pointer.
    reporter_ = new Reporter(*this);
    ::testing::UnitTest::GetInstance()->listeners().Append(reporter_);
}

Monkey::~Monkey()
{
    delete ::testing::UnitTest::GetInstance()->listeners().Release(reporter_);
}

// Both ends inclusive, hence n - 1: chance(3) gives 0, 1 or 2. n must be at least 1.
int Monkey::chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }

void Monkey::setActions(std::vector<Action> actions)
{
    actions_ = std::move(actions);
    totalWeight_ = 0;
    for (const Action& a : actions_)
        totalWeight_ += a.weight;
}

std::string Monkey::checkMoney() const { return money_ ? money_() : std::string(); }

bool Monkey::run() { return run(run_.actions); }

bool Monkey::run(int actions)
{
    // Fails rather than rolling chance(0) over an empty table.
    if (actions_.empty() || totalWeight_ <= 0) {
        ADD_FAILURE() << "the monkey has no actions";
        return false;
    }
    for (action_ = 0; action_ < actions; ++action_) {
        if (before_)
            before_();
        // One roll over the weights: the first action whose share holds it.
        int roll = chance(totalWeight_);
        // Worked roll for weights 1, 2 and 7 (total 10) with roll 5: 5 is not below 1, leaving 4;
        // 4 is not below 2, leaving 2; 2 is below 7, so the third action is picked.
        const Action* picked = &actions_.back();
        for (const Action& a : actions_) {
            if (roll < a.weight) {
                picked = &a;
                break;
            }
            roll -= a.weight;
        }
        note(picked->name);
        picked->run();
        // The after-check is skipped once a fatal failure has happened; the money check runs only
        // when the after-check found nothing, so the game's own fault wins.
        std::string fault = ::testing::Test::HasFatalFailure() || !after_ ? std::string() : after_();
        if (fault.empty() && !::testing::Test::HasFatalFailure())
            fault = checkMoney();
        if (!fault.empty()) {
            // Set before ADD_FAILURE so the listener does not print the report a second time for
            // this same failure.
            reporter_->reported = true;
            ADD_FAILURE() << fault << "\n" << report();
            return false;
        }
        if (::testing::Test::HasFatalFailure())
            return false;
    }
    return true;
}

Press Monkey::press(const QString& name, Qt::MouseButton button)
{
    note(QStringLiteral("press %1").arg(name) + QString::fromStdString(buttonName(button)));
    return hand_->pressWhereShown(name, button);
}

void Monkey::key(int key)
{
    note(QStringLiteral("key %1").arg(QKeySequence(key).toString()));
    hand_->key(key);
}

void Monkey::note(const QString& what)
{
    std::string line = "#" + std::to_string(action_) + " ";
    // Two spaces per open MidStep: at action 39, depth 1 gives "#39   mid-step: take".
    line.append(static_cast<std::size_t>(2 * depth_), ' ');
    if (depth_ > 0)
        line += "mid-step: ";
    line += what.toStdString();
    trail_.push_back(std::move(line));
    // Keeps at most TrailLength lines, so with two lines an action only the last twelve actions
    // remain.
    while (trail_.size() > static_cast<std::size_t>(TrailLength))
        trail_.pop_front();
}

QString Monkey::silentlyRefused(const QStringList& names, const RefusalCheck& check) const
{
    for (const QString& name : names) {
        if (!check.refused(name))
            continue;
        QGraphicsObject* item = check.item(name);
        // Hidden, disabled or items ignoring the left button are not pressable, whatever the gate
        // says.
        if (!item || !item->isVisible() || !item->isEnabled() || !(item->acceptedMouseButtons() & Qt::LeftButton))
            continue;
        const bool buttonLook = qobject_cast<PictureButton*>(item) || qobject_cast<WindowButton*>(item) ||
                                (check.buttonLook && check.buttonLook(item));
        if (!buttonLook && !(item->hasCursor() && item->cursor().shape() == Qt::PointingHandCursor))
            continue;
        // Only counts when the hand's aim reports Pressed, so a control covered by something else
        // is skipped.
        if (hand_->aim(item).outcome == PressOutcome::Pressed)
            return name;
    }
    return {};
}

void Monkey::playWindow(QDialog& window)
{
    // Counted before the handler runs, even if the handler closes the window at once.
    ++windowsSeen_[window.objectName()];
    note(QStringLiteral("window %1").arg(window.objectName()));
    if (window_)
        window_(window);
}

int Monkey::windowsSeen(const QString& objectName) const
{
    const auto it = windowsSeen_.find(objectName);
    // An unseen name gives 0 without adding an entry to the map.
    return it == windowsSeen_.end() ? 0 : it->second;
}

void Monkey::pokeWindow(QDialog& window, int presses)
{
    // Stops early once the window is no longer visible, so a window that closes on Escape takes no
    // further presses.
    for (int i = 0; i < presses && window.isVisible(); ++i) {
        // One press in three clicks the window; the others split evenly between Y and Escape.
        if (chance(3) == 0) {
            note(QStringLiteral("click on the window"));
            QTest::mouseClick(&window, Qt::LeftButton);
        } else {
            const Qt::Key key = chance(2) ? Qt::Key_Y : Qt::Key_Escape;
            note(QStringLiteral("key %1 in the window").arg(QKeySequence(key).toString()));
            QTest::keyClick(&window, key);
        }
    }
}

std::string Monkey::report() const
{
    std::ostringstream out;
    out << "monkey: MONKEY_SEED=" << run_.seed << " MONKEY_ACTIONS=" << run_.actions << ", fault at action "
        << action_ << "; the last actions:\n";
    for (const std::string& line : trail_)
        out << "  " << line << "\n";
    return out.str();
}

}  // namespace core::testing
