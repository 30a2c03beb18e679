// The table played from the keyboard: real key events sent where a
// player's keys arrive (the table's view, the Jack Pot window), checked
// against what the round's gate lets the same click do.
#include "dealora/tablekeys.h"
#include "dealora/tdealora.h"
#include "tests/dealora/quietdesktop.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/pause.h"
#include "core/platform/sound.h"
#include "core/rules/random.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace dealora::keyboard_test {
namespace {

using testing::card;
using Phase = RoundController::Phase;
using Verdict = core::Verdict;

class KeyTable : public ::testing::Test {
public:
    core::ScriptedRandom random;
    std::shared_ptr<core::RecordingSoundBackend> sound = std::make_shared<core::RecordingSoundBackend>();
    std::unique_ptr<TDealora> form;

    void table(DoubleUpChoice game, int luckJackPot = 0)
    {
        form = std::make_unique<TDealora>(random, sound, ScreenMetrics{1280, 800, 32});
        Options options;
        options.DoubleUp = game;
        options.LuckJackPot = luckJackPot;
        form->setOptions(options);
    }
    const RoundState& state() const { return form->state(); }
    Phase phase() const { return form->round().phase(); }

    // A key as the player presses it: to the widget that has the keyboard.
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->view(), static_cast<Qt::Key>(k), modifiers);
    }
    // Number keys until exactly these cards are held.
    void holdOnly(std::initializer_list<int> positions)
    {
        for (int i = 1; i <= 5; ++i)
            if (form->isHeld(i) != (std::find(positions.begin(), positions.end(), i) != positions.end()))
                key(Qt::Key_0 + i);
    }
    void dealByKey(std::array<const char*, 5> cards)
    {
        random.push(100);
        for (const char* c : cards)
            random.push(card(c));
        key(Qt::Key_Return);
    }
};

// Pay, bet, deal, hold, draw, a double-up won and taken, and the Jack Pot
// game found twice and missed: no click anywhere.
TEST_F(KeyTable, AWholeRunIsPlayedByKeysAlone)
{
    table(DoubleUpChoice::RedBlack);
    ASSERT_TRUE(form->splashShown());
    key(Qt::Key_Return);   // takes the start screen away, and does nothing else
    EXPECT_FALSE(form->splashShown());
    EXPECT_EQ(state().Credit, 0);
    EXPECT_EQ(phase(), Phase::Idle);

    key(Qt::Key_P);
    key(Qt::Key_Plus, Qt::ShiftModifier);
    key(Qt::Key_Equal);
    key(Qt::Key_Minus);
    EXPECT_EQ(state().Credit, 100);
    EXPECT_EQ(state().Bet, 2);

    dealByKey({"KH", "KB", "4V", "9K", "2H"});
    ASSERT_EQ(phase(), Phase::Holding);
    EXPECT_EQ(state().Credit, 98);
    holdOnly({1, 2});
    random.pushAll({card("KV"), card("5H"), card("7B")});
    key(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(phase(), Phase::DoubleUpWaits) << "three kings win and enter Red-Black";
    const int stake = state().WinAmount;
    ASSERT_GT(stake, 0);

    random.pushAll({50, card("AH")});
    key(Qt::Key_R);
    EXPECT_EQ(state().WinAmount, 2 * stake);
    const int credit = state().Credit;
    key(Qt::Key_T);
    EXPECT_EQ(phase(), Phase::Idle);
    EXPECT_EQ(state().Credit, credit + 2 * stake);

    // A royal flush held whole, its win taken, then the Jack Pot window.
    TAboutBox4& box = form->jackPotWindow();
    QStringList seen;
    QObject::connect(&box, &TAboutBox4::opened, form.get(), [&] {
        auto boxKey = [&](int k) {
            QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
            QTest::keyClick(target, static_cast<Qt::Key>(k));
        };
        boxKey(Qt::Key_2);   // ends the count, chooses nothing
        seen << (box.yes[1]->isVisible() ? "chosen while counting" : "counted");
        boxKey(Qt::Key_2);
        seen << (box.yes[1]->isVisible() && box.BitBtn1->isEnabled() ? "card 2" : "?");
        random.push(1);   // the joker lies under card 2
        boxKey(Qt::Key_Return);
        seen << box.RxLabel8->text();
        boxKey(Qt::Key_Left);   // from no choice: the last card
        seen << (box.yes[2]->isVisible() ? "card 3" : "?");
        boxKey(Qt::Key_Right);
        random.push(0);
        boxKey(Qt::Key_Space);
        seen << box.RxLabel8->text();
        boxKey(Qt::Key_3);
        random.push(0);   // missed
        boxKey(Qt::Key_Enter);
    });
    dealByKey({"AH", "KH", "QH", "JH", "1H"});
    holdOnly({1, 2, 3, 4, 5});
    key(Qt::Key_Space);
    ASSERT_EQ(phase(), Phase::DoubleUpWaits);
    key(Qt::Key_T);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(seen, (QStringList{"counted", "card 2", "3333", "card 3", "6666"}));
    EXPECT_EQ(state().Money.JackpotPaid, 6666);
    EXPECT_EQ(phase(), Phase::Idle);
    EXPECT_EQ(state().Credit, testing::expectedCredit(state()));
}

// What a press changes that the player would notice: money, bet, holds,
// phase, a sound, a window.
struct Look {
    int credit, bet, win, stage;
    HeldCards held;
    Phase phase;
    std::size_t sounds;
    qsizetype windows;
    bool operator==(const Look&) const = default;
};

// One key in one phase of the round: what the gate says of the input the
// key's control stands for, and that the key does just that.
TEST_F(KeyTable, EveryKeyActsOnlyWhereTheGateLetsItsClickAct)
{
    struct Case {
        const char* where;
        DoubleUpChoice game;
        std::function<void(KeyTable&)> reach;
        int key;
        Qt::KeyboardModifiers modifiers;
        Phase phase;
        Verdict verdict;
    };
    const auto idle = [](KeyTable& t) { t.key(Qt::Key_P); };
    const auto holding = [](KeyTable& t) {
        t.key(Qt::Key_P);
        t.dealByKey({"KH", "KB", "4V", "9K", "2H"});
    };
    const auto won = [holding](KeyTable& t) {
        holding(t);
        t.holdOnly({1, 2});
        t.random.pushAll({card("KV"), card("5H"), card("7B")});
        t.key(Qt::Key_Return);
    };
    const auto picking = [won](KeyTable& t) {
        won(t);
        t.random.push(card("9H"));
        t.key(Qt::Key_D);
        t.random.pushAll({0, card("KV")});
    };
    const Case cases[] = {
        {"idle", DoubleUpChoice::None, idle, Qt::Key_Return, {}, Phase::Idle, Verdict::Act},
        {"idle", DoubleUpChoice::None, idle, Qt::Key_Up, {}, Phase::Idle, Verdict::Act},
        {"idle", DoubleUpChoice::None, idle, Qt::Key_Insert, {}, Phase::Idle, Verdict::Act},
        {"idle", DoubleUpChoice::None, idle, Qt::Key_O, Qt::ControlModifier, Phase::Idle, Verdict::Act},
        {"idle", DoubleUpChoice::None, idle, Qt::Key_T, Qt::ControlModifier, Phase::Idle, Verdict::Act},
        {"holding", DoubleUpChoice::None, holding, Qt::Key_3, {}, Phase::Holding, Verdict::Act},
        {"holding", DoubleUpChoice::None, holding, Qt::Key_Down, {}, Phase::Holding, Verdict::Act},
        {"holding", DoubleUpChoice::None, holding, Qt::Key_A, Qt::ControlModifier, Phase::Holding, Verdict::Act},
        {"holding", DoubleUpChoice::None, holding, Qt::Key_O, Qt::ControlModifier, Phase::Holding, Verdict::Refuse},
        {"red-black", DoubleUpChoice::RedBlack, won, Qt::Key_Return, {}, Phase::DoubleUpWaits, Verdict::Refuse},
        {"red-black", DoubleUpChoice::RedBlack, won, Qt::Key_P, {}, Phase::DoubleUpWaits, Verdict::Refuse},
        {"red-black", DoubleUpChoice::RedBlack, won, Qt::Key_Plus, {}, Phase::DoubleUpWaits, Verdict::Refuse},
        {"red-black", DoubleUpChoice::RedBlack, won, Qt::Key_2, {}, Phase::DoubleUpWaits, Verdict::Refuse},
        {"red-black", DoubleUpChoice::RedBlack, won, Qt::Key_H, {}, Phase::DoubleUpWaits, Verdict::Act},
        {"red-black", DoubleUpChoice::RedBlack, won, Qt::Key_T, {}, Phase::DoubleUpWaits, Verdict::Act},
        {"red-black", DoubleUpChoice::RedBlack, won, Qt::Key_T, Qt::ControlModifier, Phase::DoubleUpWaits, Verdict::Act},
        {"big-small", DoubleUpChoice::BigSmall, won, Qt::Key_H, {}, Phase::DoubleUpWaits, Verdict::Act},
        {"big-small", DoubleUpChoice::BigSmall, won, Qt::Key_T, {}, Phase::DoubleUpWaits, Verdict::Act},
        {"big-small", DoubleUpChoice::BigSmall, picking, Qt::Key_4, {}, Phase::PickWaits, Verdict::Act},
        {"big-small", DoubleUpChoice::BigSmall, picking, Qt::Key_T, {}, Phase::PickWaits, Verdict::Refuse},
        {"big-small", DoubleUpChoice::BigSmall, picking, Qt::Key_Return, {}, Phase::PickWaits, Verdict::Refuse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.where << ", key " << QKeySequence(c.key | c.modifiers).toString().toStdString());
        random = core::ScriptedRandom();
        testing::resetQuietDesktop();
        table(c.game);
        key(Qt::Key_Shift);   // the start screen away
        c.reach(*this);
        ASSERT_EQ(phase(), c.phase) << RoundController::phaseName(phase());
        const QString control = controlOfKey(form->table(), c.key, c.modifiers);
        const auto input = inputOfControl(control, state().pickAwaited());
        ASSERT_TRUE(input.has_value()) << control.toStdString();
        EXPECT_EQ(gate(c.phase, *input), c.verdict) << control.toStdString();

        const auto look = [this] {
            const RoundState& s = state();
            return Look{s.Credit, s.Bet, s.WinAmount, s.DoubleStage, s.Held, phase(), sound->events.size(),
                        testing::quietDesktop().shown.size()};
        };
        const Look before = look();
        key(c.key, c.modifiers);
        EXPECT_EQ(look() != before, c.verdict == Verdict::Act) << control.toStdString();
    }
}

// A key pressed while a step runs is the click it stands for at that
// moment: pay waits for the end of the deal, the bet and Deal are refused.
TEST_F(KeyTable, KeysInTheMiddleOfADealWaitOrAreRefusedAsClicks)
{
    struct Case {
        int key;
        int credit, bet;   // after the deal
    };
    const Case cases[] = {{Qt::Key_P, 199, 1}, {Qt::Key_Plus, 99, 1}, {Qt::Key_Return, 99, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        random = core::ScriptedRandom();
        table(DoubleUpChoice::None);
        key(Qt::Key_Shift);
        key(Qt::Key_P);
        int pauses = 0;
        core::Pause::setHook([&](core::PauseKind, int) {
            if (pauses++ == 0) {
                EXPECT_EQ(phase(), Phase::Dealing);
                key(c.key);
                EXPECT_EQ(state().Credit, 99);
            }
        });
        dealByKey({"KH", "KB", "4V", "9K", "2H"});
        core::Pause::setHook(nullptr);
        EXPECT_EQ(phase(), Phase::Holding);
        EXPECT_EQ(state().Credit, c.credit);
        EXPECT_EQ(state().Bet, c.bet);
    }
}

// The key map: only the keys of the table's controls, with Shift and the
// keypad as the same key, and no key with Alt.
TEST(TableKeys, EachKeyNamesTheControlOfTheBarOrPlateShowing)
{
    core::ScriptedRandom random;
    TDealora form(random, std::make_shared<core::RecordingSoundBackend>(), ScreenMetrics{1280, 800, 32});
    Table& t = form.table();
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> arrange;
        const char* control;
    };
    const Case cases[] = {
        {Qt::Key_Return, {}, [&] { t.dealx->hide(); }, "Deal"},
        {Qt::Key_Space, {}, [&] { t.dealx->show(); }, "dealx"},
        {Qt::Key_5, Qt::KeypadModifier, nullptr, "Im5"},
        {Qt::Key_6, {}, nullptr, ""},
        {Qt::Key_P, Qt::AltModifier, nullptr, ""},
        {Qt::Key_Plus, Qt::ShiftModifier, nullptr, "btnbet2"},
        {Qt::Key_H, {}, [&] { t.Panel3->show(); }, "Btn12"},
        {Qt::Key_T, {}, nullptr, "BtnCash"},
        {Qt::Key_T, {}, [&] { t.Panel3->hide(); t.Panel4->show(); }, "BtnCash1"},
        {Qt::Key_H, {}, nullptr, "BtnHalf1"},
        {Qt::Key_T, Qt::ControlModifier, nullptr, "btntotal"},
        {Qt::Key_R, Qt::ControlModifier, nullptr, ""},
    };
    for (const Case& c : cases) {
        if (c.arrange)
            c.arrange();
        EXPECT_EQ(controlOfKey(t, c.key, c.modifiers), QString::fromLatin1(c.control)) << c.control;
    }
    // Each key the map presses is the key the control's tooltip names.
    for (const char* control : {"Deal", "Im1", "btnbet2", "btnpay", "BtnNo", "BtnYes1", "btnoptions"})
        EXPECT_FALSE(keyOfControl(QString::fromLatin1(control)).isEmpty()) << control;
}

}  // namespace
}  // namespace dealora::keyboard_test
