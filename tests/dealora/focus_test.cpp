// The focus ring on the video poker table and what a screen reader reads
// of it: Tab over the controls whose click would act now, Space and Enter
// on the ringed one, no ring in mouse play, names and announcements.
#include "dealora/tablekeys.h"
#include "dealora/tdealora.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/sound.h"
#include "core/rules/random.h"
#include "core/ui/tablefocus.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace dealora::focus_test {
namespace {

using testing::card;
using Phase = RoundController::Phase;

class FocusTable : public ::testing::Test {
public:
    core::ScriptedRandom random;
    std::shared_ptr<core::RecordingSoundBackend> sound = std::make_shared<core::RecordingSoundBackend>();
    std::unique_ptr<TDealora> form;

    void table(DoubleUpChoice game = DoubleUpChoice::None)
    {
        form = std::make_unique<TDealora>(random, sound, ScreenMetrics{1280, 800, 32});
        Options options;
        options.DoubleUp = game;
        form->setOptions(options);
        key(Qt::Key_Shift);   // the start screen away
    }
    const RoundState& state() const { return form->state(); }
    Phase phase() const { return form->round().phase(); }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->view(), static_cast<Qt::Key>(k), modifiers);
    }
    QString ringed() const
    {
        QGraphicsObject* item = form->focus().current();
        return item && form->focus().isShown() ? item->objectName() : QString();
    }
    // Tab round the table once from where the ring is: the controls it stops at.
    QStringList tabRound()
    {
        key(Qt::Key_Tab);
        QStringList seen{ringed()};
        for (int i = 0; i < 60; ++i) {
            key(Qt::Key_Tab);
            if (ringed() == seen.first())
                break;
            seen << ringed();
        }
        return seen;
    }
    void deal(std::array<const char*, 5> cards)
    {
        random.push(100);
        for (const char* c : cards)
            random.push(card(c));
        testing::press(*form, QStringLiteral("Deal"));
    }
    void holdOnly(std::initializer_list<int> positions)
    {
        for (int i = 1; i <= 5; ++i)
            if (form->isHeld(i) != (std::find(positions.begin(), positions.end(), i) != positions.end()))
                testing::press(*form, QStringLiteral("Im%1").arg(i));
    }
    // Three kings drawn to two: a win, which enters the chosen game.
    void win()
    {
        deal({"KH", "KB", "4V", "9K", "2H"});
        holdOnly({1, 2});
        random.pushAll({card("KV"), card("5H"), card("7B")});
        testing::press(*form, QStringLiteral("Deal"));
    }
};

// In each phase the ring stops at every control whose click would act now
// and at nothing the gate refuses.
TEST_F(FocusTable, TabStopsAtTheControlsWhoseClickWouldAct)
{
    struct Case {
        const char* where;
        DoubleUpChoice game;
        std::function<void(FocusTable&)> reach;
        Phase phase;
        QStringList stops, never;
    };
    const auto pay = [](FocusTable& t) { testing::press(*t.form, QStringLiteral("btnpay")); };
    const auto holding = [pay](FocusTable& t) {
        pay(t);
        t.deal({"KH", "KB", "4V", "9K", "2H"});
    };
    const auto won = [pay](FocusTable& t) {
        pay(t);
        t.win();
    };
    const Case cases[] = {
        {"without credit", DoubleUpChoice::None, nullptr, Phase::Idle, {"dealx", "btnpay", "btnoptions"}, {"Deal", "Im1"}},
        {"idle", DoubleUpChoice::None, pay, Phase::Idle, {"Deal", "btnbet1", "btnbet2", "btnexit"}, {"dealx", "Im3"}},
        {"holding", DoubleUpChoice::None, holding, Phase::Holding, {"Im1", "Im2", "Im3", "Im4", "Im5", "Deal", "btntotal"},
         {"btnoptions", "BtnRed"}},
        {"red-black", DoubleUpChoice::RedBlack, won, Phase::DoubleUpWaits, {"BtnRed", "BtnBlack", "BtnNo", "BtnCash"},
         {"Deal", "btnpay", "btnbet2", "Im1", "BtnYes1"}},
        {"big-small", DoubleUpChoice::BigSmall, won, Phase::DoubleUpWaits, {"BtnYes1", "BtnHalf1", "BtnCash1"},
         {"Deal", "Im1", "BtnRed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        random = core::ScriptedRandom();
        table(c.game);
        if (c.reach)
            c.reach(*this);
        ASSERT_EQ(phase(), c.phase) << RoundController::phaseName(phase());
        const QStringList stops = tabRound();
        for (const QString& s : c.stops)
            EXPECT_TRUE(stops.contains(s)) << s.toStdString() << " missing from " << stops.join(' ').toStdString();
        for (const QString& s : c.never)
            EXPECT_FALSE(stops.contains(s)) << s.toStdString();
        for (const QString& s : stops) {
            const auto input = inputOfControl(s, state().pickAwaited());
            ASSERT_TRUE(input.has_value()) << s.toStdString();
            EXPECT_EQ(gate(phase(), *input), core::Verdict::Act) << s.toStdString();
        }
        // Shift+Tab goes back the same way.
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(ringed(), stops.last());
    }
}

// While the ring shows, Space and Enter press the control in it (not
// Deal); a click hides the ring, and Enter deals and draws again.
TEST_F(FocusTable, SpaceAndEnterPressTheRingedControlUntilTheNextClick)
{
    table();
    testing::press(*form, QStringLiteral("btnpay"));
    deal({"KH", "KB", "4V", "9K", "2H"});
    holdOnly({});
    key(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "Im1");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_TRUE(form->isHeld(3));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    key(Qt::Key_Return);
    EXPECT_TRUE(form->isHeld(2));
    EXPECT_EQ(phase(), Phase::Holding) << "Enter pressed the card, not Deal";

    testing::press(*form, QStringLiteral("Im4"));
    EXPECT_FALSE(form->focus().isShown());
    EXPECT_TRUE(form->isHeld(4));
    random.pushAll({card("5H"), card("7B")});
    key(Qt::Key_Return);
    EXPECT_EQ(phase(), Phase::Idle) << "drawn";
}

// Deal goes dark while the cards turn; the ring comes back to it when the
// hand waits, or goes on to the bar of the game a win entered and back to
// Deal when the bar goes.
TEST_F(FocusTable, TheRingStaysOnDealThroughTheStepOrGoesOnToTheBar)
{
    const std::pair<DoubleUpChoice, const char*> cases[] = {{DoubleUpChoice::None, "Deal"},
                                                            {DoubleUpChoice::RedBlack, "BtnRed"}};
    for (const auto& [game, afterDraw] : cases) {
        random = core::ScriptedRandom();
        table(game);
        testing::press(*form, QStringLiteral("btnpay"));
        key(Qt::Key_Tab);
        ASSERT_EQ(ringed(), "Deal");
        random.push(100);
        for (const char* c : {"KH", "KB", "4V", "9K", "2H"})
            random.push(card(c));
        key(Qt::Key_Return);
        ASSERT_EQ(phase(), Phase::Holding);
        EXPECT_EQ(ringed(), "Deal");
        random.pushAll({card("KV"), card("5H"), card("7B")});
        key(Qt::Key_Return);
        EXPECT_EQ(ringed(), afterDraw);
        if (phase() == Phase::DoubleUpWaits) {
            key(Qt::Key_T);   // taken: Deal takes the ring back
            EXPECT_EQ(ringed(), "Deal");
        }
    }
}

// A win played with the mouse brings up its bar over Deal, where the ring
// was left after a round by keys: the first Tab rings the bar, not Deal.
TEST_F(FocusTable, TheFirstTabAfterMousePlayRingsWhatTakesAPressNow)
{
    table(DoubleUpChoice::RedBlack);
    testing::press(*form, QStringLiteral("btnpay"));
    const auto dealKings = [this] {
        random.push(100);
        for (const char* c : {"KH", "KB", "4V", "9K", "2H"})
            random.push(card(c));
    };
    dealKings();
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    ASSERT_TRUE(form->isHeld(1) && form->isHeld(2) && !form->isHeld(3));
    random.pushAll({card("KV"), card("5H"), card("7B")});
    key(Qt::Key_Return);
    key(Qt::Key_T);
    ASSERT_EQ(ringed(), "Deal");

    win();   // by the mouse
    ASSERT_EQ(phase(), Phase::DoubleUpWaits);
    EXPECT_EQ(ringed(), "");
    key(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "BtnRed");
}

// Mouse play and the table's own keys never show the ring; Tab does.
TEST_F(FocusTable, TheRingShowsOnlyOnceTabIsUsed)
{
    table();
    const auto noRing = [this](const char* after) { EXPECT_FALSE(form->focus().isShown()) << after; };
    testing::press(*form, QStringLiteral("btnpay"));
    noRing("pay clicked");
    deal({"KH", "KB", "4V", "9K", "2H"});
    noRing("deal clicked");
    key(Qt::Key_3);
    key(Qt::Key_Plus);
    noRing("the table's keys");
    key(Qt::Key_Tab);
    EXPECT_TRUE(form->focus().isShown());
}

// What a screen reader finds on the table, read through Qt's
// accessibility interfaces, and what it is told as the round goes on.
TEST_F(FocusTable, TheTableReadsByNameAndTellsTheDealAndTheWin)
{
    table(DoubleUpChoice::None);
    testing::press(*form, QStringLiteral("btnpay"));
    deal({"KH", "KB", "4V", "9K", "2H"});
    EXPECT_EQ(form->focus().lastAnnouncement(),
              "Dealt: king of hearts, king of diamonds, four of spades, nine of clubs, two of hearts. Held: 1, 2");
    holdOnly({1, 2});

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->view());
    ASSERT_NE(table, nullptr);
    QStringList names;
    for (int i = 0; i < table->childCount(); ++i)
        names << table->child(i)->text(QAccessible::Name);
    const char* expected[] = {"Card 1, king of hearts, held", "Card 4, nine of clubs", "Draw", "Credit 99", "Bet 1",
                              "Jackpot 10000", "Full House pays 12"};
    for (const char* name : expected)
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(name); }))
            << name << " not in " << names.join(" | ").toStdString();

    // Each control's tooltip tells its key.
    EXPECT_EQ(form->control("Deal")->toolTip(), "Draw (Enter)");
    EXPECT_EQ(form->control("Im4")->toolTip(), "Card 4, nine of clubs (4)");
    EXPECT_EQ(form->control("btntotal")->toolTip(), "Totals (Ctrl+T)");

    random.pushAll({card("KV"), card("5H"), card("7B")});
    testing::press(*form, QStringLiteral("Deal"));
    EXPECT_EQ(form->focus().lastAnnouncement(), "3 of a kind, win " + QString::number(state().Money.PaidTotal));
}

}  // namespace
}  // namespace dealora::focus_test
