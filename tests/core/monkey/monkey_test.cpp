// The monkey both games run: a seed replays the same actions, a fault is
// reported with what it takes to find it again, and a control refused while
// it looks pressable is named.
#include "tests/core/monkey/monkey.h"

#include "core/ui/gametable.h"
#include "core/ui/gameview.h"
#include "core/ui/shielditem.h"
#include "core/ui/tableitems.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace core::monkey_test {
namespace {

using testing::Monkey;
using testing::MonkeyRun;

// The soak replays failures by their seed: the actions a seed picks must
// stay those one roll over the summed weights gives, the first action whose
// share holds the roll.
TEST(MonkeyHarness, ASeedPicksTheActionsOfOneRollOverTheWeights)
{
    constexpr unsigned Seed = 20261213;
    std::string picked;
    Monkey monkey({Seed, 400});
    monkey.setActions({{QStringLiteral("a"), 1, [&] { picked += 'a'; }},
                       {QStringLiteral("b"), 2, [&] { picked += 'b'; }},
                       {QStringLiteral("c"), 7, [&] { picked += 'c'; }}});
    ASSERT_TRUE(monkey.run());

    std::mt19937 stream(Seed);
    std::string expected;
    for (int i = 0; i < 400; ++i) {
        const int roll = std::uniform_int_distribution<int>(0, 9)(stream);
        expected += roll < 1 ? 'a' : roll < 3 ? 'b' : 'c';
    }
    EXPECT_EQ(picked, expected);
    EXPECT_NE(picked.find('a'), std::string::npos);
}

TEST(MonkeyHarness, SeedAndLengthComeFromTheEnvironmentWhenPositive)
{
    struct Case {
        const char* seed;
        const char* actions;
        unsigned wantSeed;
        int wantActions;
    };
    const Case cases[] = {
        {nullptr, nullptr, 11, 300},   {"20240611", "100000", 20240611, 100000},
        {"0", "-5", 11, 300},          {"lots", "", 11, 300},
    };
    for (const Case& c : cases) {
        c.seed ? qputenv("MONKEY_SEED", c.seed) : qunsetenv("MONKEY_SEED");
        c.actions ? qputenv("MONKEY_ACTIONS", c.actions) : qunsetenv("MONKEY_ACTIONS");
        const MonkeyRun run = MonkeyRun::fromEnvironment(11, 300);
        EXPECT_EQ(run.seed, c.wantSeed) << (c.seed ? c.seed : "unset");
        EXPECT_EQ(run.actions, c.wantActions) << (c.actions ? c.actions : "unset");
    }
    qunsetenv("MONKEY_SEED");
    qunsetenv("MONKEY_ACTIONS");
}

// A fault stops the run at its action, with the seed to replay it and the
// actions that led there, the last ones only; a press in the middle of a
// step is marked as such.
TEST(MonkeyHarness, AFaultIsReportedWithTheSeedTheActionAndTheLastActions)
{
    Monkey monkey({77, 1000});
    int runs = 0;
    monkey.setActions({{QStringLiteral("deal"), 1,
                        [&] {
                            ++runs;
                            Monkey::MidStep inPause(monkey);
                            monkey.note(QStringLiteral("take"));
                        }}});
    monkey.afterEachAction([&]() -> std::string { return runs == 40 ? "the credit went below zero" : ""; });

    ::testing::TestPartResultArray failures;
    bool finished = true;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        finished = monkey.run();
    }
    EXPECT_FALSE(finished);
    EXPECT_EQ(runs, 40);
    EXPECT_EQ(monkey.action(), 39);
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("the credit went below zero"), std::string::npos) << message;
    EXPECT_NE(message.find("MONKEY_SEED=77 MONKEY_ACTIONS=1000, fault at action 39"), std::string::npos) << message;
    EXPECT_NE(message.find("#39 deal\n"), std::string::npos) << message;
    EXPECT_NE(message.find("#39   mid-step: take\n"), std::string::npos) << message;
    // Two lines an action: the trail reaches back twelve actions, no more.
    EXPECT_NE(message.find("#28 deal\n"), std::string::npos) << message;
    EXPECT_EQ(message.find("#27 "), std::string::npos) << message;
}

// The money hook is checked after every action, after the game's own checks.
TEST(MonkeyHarness, TheMoneyIsCheckedAfterEveryAction)
{
    Monkey monkey({5, 100});
    int credit = 3;
    monkey.setActions({{QStringLiteral("spend"), 1, [&] { --credit; }}});
    monkey.setMoneyCheck([&]() -> std::string { return credit < 0 ? "credit " + std::to_string(credit) : ""; });
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        EXPECT_FALSE(monkey.run());
    }
    EXPECT_EQ(monkey.action(), 3);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("credit -1"), std::string::npos);
}

class RefusalTable : public GameTable {
public:
    RefusalTable()
    {
        take = place(new PictureButton(QStringLiteral("Take"), QRectF(100, 100, 120, 40), QStringLiteral("Take")),
                     Layer::Control);
        lock = place(new ShieldItem(QStringLiteral("lock"), QRectF(90, 90, 200, 60)), Layer::Shield);
        lock->hide();
        label = place(new TextItem(QStringLiteral("Label"), QRectF(300, 100, 120, 40)), Layer::Control);
        label->setClickable(true);
    }
    PictureButton* take;
    ShieldItem* lock;
    TextItem* label;
};

// Only what the player can see as pressable and reach counts: a refused
// control under a shield, hidden, disabled or without a button's look is
// no silent refusal; a label pointing the hand cursor, or looking like a
// button by the game's own rule, is.
TEST(MonkeyHarness, ARefusedControlThatLooksPressableIsNamed)
{
    QWidget window;
    RefusalTable table;
    auto* view = new GameView(&table.scene, &window);
    window.resize(800, 600);
    view->setGeometry(0, 0, 800, 600);
    ViewPresser hand(view);
    Monkey monkey({1, 1});
    monkey.useView(&hand);

    struct Case {
        const char* what;
        std::function<void()> setUp;
        bool refused;
        bool labelIsAButton;
        const char* named;
    };
    const Case cases[] = {
        {"refused and in reach", [] {}, true, false, "Take"},
        {"acting", [] {}, false, false, ""},
        {"under a shield", [&] { table.lock->show(); }, true, false, ""},
        {"hidden", [&] { table.take->hide(); }, true, false, ""},
        {"disabled", [&] { table.take->setEnabled(false); }, true, false, ""},
        {"a label is no button", [&] { table.take->hide(); }, true, false, ""},
        {"unless it points the hand", [&] { table.take->hide(); table.label->setCursor(Qt::PointingHandCursor); }, true,
         false, "Label"},
        {"or the game says it looks like one", [&] { table.take->hide(); }, true, true, "Label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.lock->hide();
        table.take->show();
        table.take->setEnabled(true);
        table.label->unsetCursor();
        c.setUp();
        const Monkey::RefusalCheck check{
            [&](const QString&) { return c.refused; },
            [&](const QString& name) -> QGraphicsObject* {
                return name == QLatin1String("Take") ? static_cast<QGraphicsObject*>(table.take) : table.label;
            },
            [&](const QGraphicsObject* item) { return c.labelIsAButton && item == table.label; }};
        EXPECT_EQ(monkey.silentlyRefused({QStringLiteral("Take"), QStringLiteral("Label")}, check).toStdString(),
                  c.named);
    }
}

}  // namespace
}  // namespace core::monkey_test
