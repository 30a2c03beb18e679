// Rounds played through the real table: scripted cards, instant pauses,
// recorded sounds.
#include "dealora/tdealora.h"
#include "tests/dealora/tabledriver.h"
#include "core/ui/driver/viewpresser.h"

#include "core/rules/cards.h"
#include "core/rules/random.h"
#include "core/platform/sound.h"
#include "tests/core/rules/handclassprint.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace dealora::tdealora_test {
namespace {

using testing::card;

// The table, with a look at the moment a win would enter the additional game.
// Wins go straight to the credit unless a test chooses an additional game.
class TestTable : public TDealora {
public:
    template <class... Args>
    explicit TestTable(Args&&... args) : TDealora(std::forward<Args>(args)...)
    {
        setDoubleUpChoice(DoubleUpChoice::None);
        QObject::connect(&round(), &RoundController::doubleUpEntering, [this] {
            ++doubleUps;
            if (onDoubleUp)
                onDoubleUp();
        });
    }
    std::function<void()> onDoubleUp;
    int doubleUps = 0;
    int jackPots = 0;

protected:
    void openJackPot() override { ++jackPots; }
};

class DealoraTable : public ::testing::Test {
protected:
    core::ScriptedRandom random;
    std::shared_ptr<core::RecordingSoundBackend> sound = std::make_shared<core::RecordingSoundBackend>();
    std::unique_ptr<TestTable> form = std::make_unique<TestTable>(random, sound, ScreenMetrics{1280, 800, 32});

    const RoundState& state() const { return form->state(); }

    template <class T = core::ClickableItem>
    T* item(const QString& name)
    {
        T* found = form->control<T>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& name) { testing::press(*form, name); }
    bool shown(const QString& name) { return item<QGraphicsObject>(name)->isVisible(); }
    int number(const QString& name) { return item<core::TextItem>(name)->value(); }
    QString text(const QString& name) { return item<core::TextItem>(name)->text(); }
    QString picture(int position) { return item<core::CardItem>(QStringLiteral("Im%1").arg(position))->picture(); }
    Qt::CursorShape cursor(int position)
    {
        return item<core::CardItem>(QStringLiteral("Im%1").arg(position))->cursor().shape();
    }

    void setBet(int bet)
    {
        while (state().Bet < bet)
            click("btnbet2");
        while (state().Bet > bet)
            click("btnbet1");
    }
    // A first deal of these cards (roll 100: no luck setting can touch it).
    void deal(std::array<const char*, 5> cards, int roll = 100) { testing::dealCards(*form, random, cards, roll); }
    // Deal again: the cards not held are replaced, in order, by these.
    void draw(std::initializer_list<const char*> cards) { testing::drawCards(*form, random, cards); }
    void holdAll()
    {
        for (int i = 1; i <= 5; ++i)
            if (!form->isHeld(i))
                testing::press(*form, QStringLiteral("Im%1").arg(i));
    }
    std::array<bool, 5> held() const
    {
        std::array<bool, 5> h{};
        for (int i = 0; i < 5; ++i)
            h[i] = form->isHeld(i + 1);
        return h;
    }
};

TEST_F(DealoraTable, StartsFaceDownWithoutCreditBehindThePayHint)
{
    EXPECT_EQ(text("RxLabel7"), "0");
    EXPECT_EQ(text("RxLabel8"), "1");
    EXPECT_EQ(text("RxLabel6"), "10000");
    EXPECT_EQ(text("RxLabel5"), "0");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(picture(i), "R");
        EXPECT_FALSE(shown(QStringLiteral("lb%1").arg(i)));
    }
    EXPECT_EQ(text("l1"), "5 of a kind...");
    EXPECT_EQ(text("L9"), "Two Pairs...");
    EXPECT_EQ(text("Lv1"), "300");
    EXPECT_TRUE(shown("L9"));
    EXPECT_FALSE(shown("L10"));
    EXPECT_FALSE(shown("Lv10"));
    EXPECT_FALSE(shown("message1"));
    EXPECT_TRUE(form->payHintShown());
    EXPECT_TRUE(item<core::FrameAnimation>("payment")->isRunning());
    EXPECT_EQ(form->windowTitle(), "Dealora");

    // Deal is covered by "INSERT CREDIT": a press there deals nothing and
    // inserts credit, as PAY does.
    testing::dismissSplash(*form);
    EXPECT_EQ(core::ViewPresser(form->view()).aim(QStringLiteral("Deal")).describe().toStdString(),
              "Deal: covered by dealx");
    testing::pressWhereShown(*form, QStringLiteral("Deal"));
    EXPECT_EQ(random.draws(), 0);
    EXPECT_EQ(state().Credit, 100);
    EXPECT_TRUE(state().tableCleared());
    EXPECT_FALSE(form->payHintShown());
}

TEST_F(DealoraTable, EveryControlCarriesItsName)
{
    QStringList names{"Deal", "btnbet1", "btnbet2", "btnpay", "dealx", "payment", "Image6", "btnminimize",
                      "Imminim", "Imwind", "btnClose", "btnoptions", "btntotal", "btnhelp", "btnabout",
                      "btnexit", "RdBl", "RusRul", "Panel3", "Panel4", "Duble", "pist", "fon", "message1",
                      "RxLabel5", "RxLabel6", "RxLabel7", "RxLabel8", "RxLabel23", "RxLabel24", "RxLabel25",
                      "l1", "l2", "BtnCash", "BtnCash1", "Btn12", "BtnHalf1", "BtnYes1"};
    for (int i = 1; i <= 5; ++i)
        names << QStringLiteral("Im%1").arg(i) << QStringLiteral("lb%1").arg(i);
    for (int i = 1; i <= 7; ++i)
        names << QStringLiteral("cr%1").arg(i) << QStringLiteral("crd%1").arg(i);
    for (int i = 1; i <= 10; ++i) {
        names << QStringLiteral("Lv%1").arg(i);
        if (i >= 3)
            names << QStringLiteral("L%1").arg(i);
    }
    for (const QString& name : names)
        EXPECT_NE(form->control(name), nullptr) << name.toStdString();
}

TEST_F(DealoraTable, DealingTheLastCreditLeavesTheHandUndrawable)
{
    form->setCredit(5);
    setBet(5);
    ASSERT_FALSE(form->payHintShown());
    deal({"2H", "7B", "9V", "JK", "4H"});
    EXPECT_EQ(state().Credit, 0);
    EXPECT_TRUE(form->payHintShown());
    EXPECT_EQ(state().Stage, HandStage::Holding);

    testing::press(*form, QStringLiteral("Im%1").arg(1));
    const int draws = random.draws();
    testing::pressWhereShown(*form, QStringLiteral("Deal"));   // "INSERT CREDIT" lies there: it inserts 100
    EXPECT_EQ(random.draws(), draws);
    EXPECT_EQ(state().Stage, HandStage::Holding);
    EXPECT_EQ(state().Credit, 100);
    EXPECT_FALSE(form->payHintShown());

    click("btnpay");
    draw({"3B", "5V", "8K", "QH"});
    EXPECT_EQ(state().Credit, 195);
    EXPECT_EQ(state().Stage, HandStage::Shown);
}

TEST_F(DealoraTable, DrawingWithAllFiveHeldIsFreeAndScoresTheSameHand)
{
    click("btnpay");
    // A full house: the proposed hold takes all five cards.
    deal({"KH", "KB", "4V", "KV", "4K"});
    ASSERT_EQ(held(), (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(state().Credit, 99);

    const int draws = random.draws();
    click("Deal");
    EXPECT_EQ(random.draws(), draws);
    EXPECT_EQ(state().Credit, 99 + 12);
    EXPECT_EQ(state().Stats.winsOf(core::HandClass::FullHouse), 1);
}

// Remembers the five pictures on the table at every sound.
class TableWatchingSound final : public core::SoundBackend {
public:
    std::function<QString()> look;
    QStringList heard;
    void playEffect(const QString& name, bool) override { heard << name + ": " + (look ? look() : QString()); }
    void stopEffect() override {}
    bool playMusic(const QString&) override { return false; }
    void stopMusic() override {}
};

// Cards turn one by one from the left, each with its sound; a draw turns
// only the cards it replaces, the held ones never leave the table.
TEST_F(DealoraTable, CardsTurnOneByOneEachWithItsSound)
{
    auto watching = std::make_shared<TableWatchingSound>();
    form = std::make_unique<TestTable>(random, watching, ScreenMetrics{1280, 800, 32});
    watching->look = [this] {
        QStringList pictures;
        for (int i = 1; i <= 5; ++i)
            pictures << picture(i);
        return pictures.join(' ');
    };
    form->setCredit(100);
    deal({"9H", "AH", "3V", "AV", "6K"});
    EXPECT_EQ(watching->heard, (QStringList{
                                   "rasd: R R R R R",
                                   "card: 9H2 R R R R",
                                   "card: 9H2 AH2 R R R",
                                   "card: 9H2 AH2 3V2 R R",
                                   "card: 9H2 AH2 3V2 AV2 R",
                                   "card: 9H2 AH2 3V2 AV2 6K2",
                                   "select: 9H2 AH2 3V2 AV2 6K2",
                                   "select: 9H2 AH2 3V2 AV2 6K2",
                               }));
    watching->heard.clear();
    draw({"2B", "5B", "8B"});
    EXPECT_EQ(watching->heard, (QStringList{
                                   "card: 2B2 AH2 R AV2 R",
                                   "card: 2B2 AH2 5B2 AV2 R",
                                   "card: 2B2 AH2 5B2 AV2 8B2",
                                   "bonus1: 2B2 AH2 5B2 AV2 8B2",   // the aces feed the meter
                               }));
}

TEST_F(DealoraTable, DealWithNothingHeldDealsAgainAndChargesAgain)
{
    click("btnpay");
    deal({"QH", "QB", "4V", "8V", "2K"});
    ASSERT_EQ(held(), (std::array<bool, 5>{true, true, false, false, false}));
    testing::press(*form, QStringLiteral("Im%1").arg(1));
    testing::press(*form, QStringLiteral("Im%1").arg(2));
    ASSERT_EQ(held(), (std::array<bool, 5>{}));

    deal({"3H", "6B", "9V", "JK", "KB"});
    EXPECT_EQ(state().Credit, 98);
    EXPECT_EQ(state().Stage, HandStage::Holding);
    EXPECT_EQ(picture(5), "KB2");
}

TEST_F(DealoraTable, TheProposedHoldIsShownCardByCardAndCanBeChanged)
{
    click("btnpay");
    sound->clear();
    deal({"9H", "AH", "3V", "AV", "6K"});
    EXPECT_EQ(held(), (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_EQ(sound->effectNames(), (QStringList{"rasd", "card", "card", "card", "card", "card", "select", "select"}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(cursor(i), Qt::PointingHandCursor);
    EXPECT_EQ(item<core::PictureButton>("Deal")->caption(), "DRAW");

    sound->clear();
    testing::press(*form, QStringLiteral("Im%1").arg(2));   // off, silently
    testing::press(*form, QStringLiteral("Im%1").arg(5));   // on, with the cue
    EXPECT_EQ(held(), (std::array<bool, 5>{false, false, false, true, true}));
    EXPECT_EQ(sound->effectNames(), QStringList{"select"});

    // A losing draw: the cards stay face up, nothing held, clicks do nothing.
    draw({"2B", "5B", "8B"});
    EXPECT_EQ(picture(1), "2B2");
    EXPECT_EQ(picture(4), "AV2");
    EXPECT_EQ(picture(5), "6K2");
    EXPECT_EQ(held(), (std::array<bool, 5>{}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(cursor(i), Qt::ForbiddenCursor);
    testing::press(*form, QStringLiteral("Im%1").arg(3));
    EXPECT_FALSE(form->isHeld(3));
    EXPECT_EQ(item<core::PictureButton>("Deal")->caption(), "DEAL");
}

TEST_F(DealoraTable, AWinningDrawFramesItsRowAnnouncesAndPays)
{
    form->setDoubleUpChoice(DoubleUpChoice::RedBlack);
    click("btnpay");
    setBet(5);
    deal({"AH", "AB", "PP", "7K", "3V"});   // aces and joker held
    EXPECT_TRUE(form->table().rowFramedRed(8));   // three of a kind, already on the deal

    bool checked = false;
    form->onDoubleUp = [&] {
        checked = true;
        for (int row = 1; row <= 10; ++row)
            EXPECT_EQ(form->table().rowFramedRed(row), row == 5) << "row " << row;
        EXPECT_EQ(held(), (std::array<bool, 5>{true, true, true, true, true}));
        EXPECT_TRUE(shown("message1"));
        EXPECT_EQ(text("message1"), "Double Up?");
        EXPECT_TRUE(shown("RxLabel24"));
        EXPECT_EQ(text("RxLabel24"), "Full House...");
        EXPECT_EQ(number("RxLabel23"), 60);
        EXPECT_EQ(number("RxLabel25"), 1500);
    };
    sound->clear();
    draw({"7H", "7V"});
    EXPECT_TRUE(checked);
    EXPECT_TRUE(sound->effectNames().contains("zvon"));
    click("BtnCash");   // taken from Red-Black as it stands

    // Paid, and the table is cleared for the next round.
    EXPECT_EQ(state().Credit, 95 - 5 + 60);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(picture(i), "R");
        EXPECT_EQ(cursor(i), Qt::ForbiddenCursor);
    }
    EXPECT_FALSE(form->table().rowFramedRed(5));
    EXPECT_FALSE(shown("message1"));
    EXPECT_FALSE(shown("RxLabel24"));
    EXPECT_EQ(held(), (std::array<bool, 5>{}));
    EXPECT_EQ(number("RxLabel23"), 0);
    EXPECT_TRUE(state().tableCleared());
}

TEST_F(DealoraTable, NoAdditionalGamePaysStraightToTheCredit)
{
    form->setDoubleUpChoice(DoubleUpChoice::None);
    click("btnpay");
    deal({"9H", "9B", "9V", "2K", "5H"});   // the three nines held
    draw({"3K", "7B"});
    EXPECT_EQ(form->doubleUps, 0);
    EXPECT_EQ(state().Game, DoubleUpGame::None);
    EXPECT_EQ(state().Credit, 100 - 2 + 5);
    EXPECT_TRUE(state().tableCleared());
}

// One unpaid high pair feeds the meter of the current threshold; above the
// threshold the meter pays out the threshold itself.
TEST_F(DealoraTable, HighPairsFeedTheBonusMeter)
{
    struct Case {
        const char* what;
        int variant;
        std::array<const char*, 5> hand;
        int meterBefore, bet;
        int meterAfter, won, jackpot;
        bool bonus;
    };
    const Case cases[] = {
        {"lone joker, queen high", 0, {"PP", "QH", "2B", "7V", "9K"}, 95, 10, 5, 100, 10020, true},
        {"lone joker, meter below", 0, {"PP", "QH", "2B", "7V", "9K"}, 0, 1, 1, 0, 10000, false},
        {"lone joker, ten high", 0, {"PP", "1H", "2B", "7V", "4K"}, 0, 1, 0, 0, 10000, false},
        {"pair of kings", 0, {"KH", "KB", "2B", "7V", "9K"}, 50, 2, 52, 0, 10000, false},
        {"two pairs pay, no bonus", 0, {"KH", "KB", "2B", "2V", "9K"}, 50, 2, 50, 6, 10000, false},
        {"jacks or better: tens feed", 1, {"1H", "1V", "3K", "5B", "8H"}, 0, 1, 1, 0, 10000, false},
        {"jacks or better: jacks pay", 1, {"JH", "JV", "3K", "5B", "8H"}, 0, 1, 0, 1, 10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        random = core::ScriptedRandom();
        form = std::make_unique<TestTable>(random, sound, ScreenMetrics{1280, 800, 32});
        form->setGameVariant(c.variant);
        form->setBonusSlots({c.meterBefore, 0, 0, 0});
        click("btnpay");
        setBet(c.bet);
        deal(c.hand);
        holdAll();
        sound->clear();
        click("Deal");
        testing::takeTheStake(*form);   // a bonus goes the way of the last ordinary win: Red-Black
        EXPECT_EQ(number("RxLabel5"), c.meterAfter);
        EXPECT_EQ(state().BonusSlots[0], c.meterAfter);
        EXPECT_EQ(state().Credit, 100 - c.bet + c.won);
        EXPECT_EQ(number("RxLabel6"), c.jackpot);
        EXPECT_EQ(text("RxLabel24") == "Bonus...", c.bonus);
        EXPECT_EQ(sound->effectNames().contains("bonus"), c.bonus);
    }
}

// A bonus payout is announced quietly with its own top prize, and goes the
// way of the last ordinary win (Red-Black before any), whatever the options
// say now.
TEST_F(DealoraTable, ABonusPayoutIsAnnouncedWithItsOwnTopPrize)
{
    form->setDoubleUpChoice(DoubleUpChoice::None);
    form->setBonusSlots({0, 390, 0, 0});
    click("btnpay");
    setBet(40);
    deal({"PP", "QH", "2B", "7V", "9K"});
    holdAll();
    QStringList seen;
    form->onDoubleUp = [&] {
        seen << text("RxLabel24") << text("RxLabel23") << text("RxLabel25")
             << (shown("message1") ? "Double Up?" : "");
    };
    sound->clear();
    click("Deal");
    click("BtnCash");   // Red-Black, the game before any ordinary win
    EXPECT_EQ(seen, (QStringList{"Bonus...", "400", "1600", ""}));
    EXPECT_EQ(sound->effectNames().mid(0, 2), (QStringList{"bonus1", "bonus"}));
    EXPECT_EQ(state().Credit, 100 - 40 + 400);
    EXPECT_EQ(number("RxLabel5"), 30);
    EXPECT_EQ(state().BonusSlots, (std::array<int, 4>{0, 30, 0, 0}));
    EXPECT_EQ(number("RxLabel6"), 10000 + 80);
}

TEST_F(DealoraTable, TheMeterShownFollowsTheThresholdOfTheBet)
{
    form->setBonusSlots({11, 44, 55, 99});
    struct Step {
        const char* button;
        int bet, threshold, meter;
    };
    const Step steps[] = {
        {"btnbet2", 2, 100, 11},  {"btnbet2", 3, 100, 11},   {"btnbet2", 4, 100, 11}, {"btnbet2", 5, 100, 11},
        {"btnbet2", 10, 100, 11}, {"btnbet2", 20, 100, 11},  {"btnbet2", 30, 100, 11}, {"btnbet2", 40, 400, 44},
        {"btnbet2", 50, 500, 55}, {"btnbet2", 100, 1000, 99}, {"btnbet2", 100, 1000, 99}, {"btnbet1", 50, 500, 55},
        {"btnbet1", 40, 400, 44}, {"btnbet1", 30, 100, 11},   {"btnbet1", 20, 100, 11},
    };
    for (const Step& s : steps) {
        click(s.button);
        EXPECT_EQ(number("RxLabel8"), s.bet);
        EXPECT_EQ(state().BonusThreshold, s.threshold) << "bet " << s.bet;
        EXPECT_EQ(number("RxLabel5"), s.meter) << "bet " << s.bet;
        EXPECT_EQ(number("Lv1"), 300 * s.bet);
    }
}

TEST_F(DealoraTable, ChangingTheBetAbandonsTheHand)
{
    click("btnpay");
    deal({"QH", "QB", "4V", "8V", "2K"});
    click("btnbet2");
    EXPECT_EQ(state().Credit, 99);
    EXPECT_TRUE(state().tableCleared());
    EXPECT_EQ(held(), (std::array<bool, 5>{}));
    EXPECT_EQ(picture(1), "R");
    testing::press(*form, QStringLiteral("Im%1").arg(1));
    EXPECT_FALSE(form->isHeld(1));
}

// Clearing the table lets the window breathe once; a Deal press waiting in
// the queue at that moment must not deal a hand that is then turned face
// down unseen (and charged).
TEST_F(DealoraTable, ADealPressWhileTheBetChangeClearsTheTableDealsNothing)
{
    click("btnpay");
    deal({"QH", "QB", "4V", "8V", "2K"});
    ASSERT_EQ(state().Credit, 99);
    random.pushAll({50, card("3H"), card("6B"), card("9V"), card("JK"), card("KB")});
    const int draws = random.draws();
    QMetaObject::invokeMethod(form.get(), [this] { click("Deal"); }, Qt::QueuedConnection);
    click("btnbet2");
    QCoreApplication::processEvents();

    EXPECT_EQ(random.draws(), draws);
    EXPECT_EQ(state().Credit, 99);
    EXPECT_TRUE(state().tableCleared());
    EXPECT_EQ(picture(1), "R");

    // The next press deals as usual.
    click("Deal");
    EXPECT_EQ(state().Credit, 97);
    EXPECT_EQ(picture(5), "KB2");
}

TEST_F(DealoraTable, ThePayHintCoversDealWhileTheCreditCannotPayTheBet)
{
    form->setCredit(30);
    EXPECT_FALSE(form->payHintShown());
    setBet(30);
    EXPECT_FALSE(form->payHintShown());
    click("btnbet2");   // 40 > 30
    EXPECT_TRUE(form->payHintShown());
    EXPECT_FALSE(item("Deal")->isClickable());
    click("btnbet1");   // back to 30: the credit pays it again
    EXPECT_FALSE(form->payHintShown());
    EXPECT_TRUE(item("Deal")->isClickable());

    // A win that brings the credit back over the bet lifts the hint.
    form->setCredit(40);
    setBet(20);
    deal({"9H", "9B", "9V", "2K", "5H"});
    EXPECT_FALSE(form->payHintShown());
    draw({"3K", "7B"});
    EXPECT_EQ(state().Credit, 100);
    EXPECT_FALSE(form->payHintShown());
}

TEST_F(DealoraTable, CreditIsBoughtInHundredsUpToTheLimit)
{
    click("btnpay");
    EXPECT_EQ(state().Credit, 100);
    EXPECT_EQ(state().Money.StakedTotal, 100);
    EXPECT_FALSE(form->payHintShown());

    form->setCredit(999900);
    click("btnpay");
    EXPECT_EQ(number("RxLabel7"), 1000000);
    sound->clear();
    click("btnpay");   // refused; the last cue still sounds
    EXPECT_EQ(number("RxLabel7"), 1000000);
    EXPECT_EQ(state().Money.StakedTotal, 200);
    EXPECT_EQ(sound->effectNames(), QStringList{"pay"});
}

TEST_F(DealoraTable, DeucesWildShowsItsDeucesAsWildCards)
{
    form->setGameVariant(2);
    EXPECT_TRUE(shown("L10"));
    EXPECT_EQ(text("l1"), "Royal Flush (Natural)");
    EXPECT_EQ(text("Lv10"), "1");
    click("btnpay");
    deal({"2V", "7B", "9V", "JK", "2H"});
    EXPECT_EQ(picture(1), "2V4");
    EXPECT_EQ(picture(5), "2H4");
    EXPECT_EQ(picture(2), "7B2");

    form->setGameVariant(0);
    EXPECT_FALSE(shown("L10"));
    EXPECT_EQ(text("l1"), "5 of a kind");
}

TEST_F(DealoraTable, JackOrBetterAndDeucesWildNeverDealTheJoker)
{
    for (int variant : {1, 2}) {
        form->setGameVariant(variant);
        form->setCredit(100);
        // The joker is scripted first in every position: it must be skipped.
        random.pushAll({50, 0, card("3H"), 0, card("5B"), 0, card("8V"), 0, card("JK"), 0, card("KH")});
        click("Deal");
        EXPECT_EQ(state().CurrentHand, (Hand{card("3H"), card("5B"), card("8V"), card("JK"), card("KH")}));
        click("btnbet2");
        click("btnbet1");
    }
}

// FinishRound opens the Jack Pot game after the variant's top hands.
TEST_F(DealoraTable, JackPotFollowsTheTopHandsOfEachVariant)
{
    struct Case {
        int variant;
        std::array<const char*, 5> hand;
        bool jackPot;
    };
    const Case cases[] = {
        {0, {"AH", "AB", "PP", "AV", "AK"}, true},    // five of a kind
        {0, {"1H", "JH", "QH", "KH", "AH"}, true},    // royal flush
        {0, {"AH", "AB", "5V", "AV", "AK"}, false},   // four of a kind
        {2, {"2H", "2B", "2V", "2K", "9H"}, true},    // four deuces
        {2, {"2H", "QB", "QV", "QK", "QH"}, false},   // five of a kind is not enough here
        {1, {"1V", "JV", "QV", "KV", "AV"}, true},
    };
    for (const Case& c : cases) {
        random = core::ScriptedRandom();
        form = std::make_unique<TestTable>(random, sound, ScreenMetrics{1280, 800, 32});
        form->setGameVariant(c.variant);
        QSignalSpy spy(form.get(), &TDealora::jackPotDue);
        click("btnpay");
        deal(c.hand);
        holdAll();
        click("Deal");
        EXPECT_EQ(spy.count(), c.jackPot ? 1 : 0) << c.variant << " " << c.hand[0] << c.hand[1];
        EXPECT_GT(state().Credit, 99);
    }
}

TEST_F(DealoraTable, TheHiddenShowcaseDealsFiveAces)
{
    QSignalSpy spy(form.get(), &TDealora::jackPotDue);
    item<QGraphicsObject>("RdBl")->show();   // the hot spot lies on the card table
    click("Image6");
    EXPECT_EQ(state().CurrentHand, (Hand{1, 14, 0, 27, 40}));
    EXPECT_EQ(state().Credit, 300);   // five of a kind at bet 1, free
    EXPECT_EQ(spy.count(), 1);
}

// The showcase scores its five aces with the joker wild in every variant;
// the variant's paytable decides what they are worth.
TEST_F(DealoraTable, TheShowcaseIsAnnouncedInEveryVariant)
{
    struct Case {
        int variant;
        int won;
        int redRow;
        bool jackPot;
    };
    const Case cases[] = {
        {0, 300, 1, true},
        {1, 0, 0, true},    // Jack or Better has no five of a kind row
        {2, 15, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        random = core::ScriptedRandom();
        form = std::make_unique<TestTable>(random, sound, ScreenMetrics{1280, 800, 32});
        form->setGameVariant(c.variant);
        QSignalSpy spy(form.get(), &TDealora::jackPotDue);
        QString caption;
        int redRow = -1;
        int announced = -1;
        form->onDoubleUp = [&] {
            caption = text("RxLabel24");
            announced = number("RxLabel23");
            redRow = 0;
            for (int row = 1; row <= 10; ++row)
                if (form->table().rowFramedRed(row))
                    redRow = row;
        };
        form->setDoubleUpChoice(DoubleUpChoice::RedBlack);
        item<QGraphicsObject>("RdBl")->show();
        click("Image6");
        testing::takeTheStake(*form);
        EXPECT_EQ(caption, "5 of a kind...");
        EXPECT_EQ(redRow, c.redRow);
        // What the hand is worth goes into the additional game as its stake.
        EXPECT_EQ(announced, c.won);
        EXPECT_EQ(spy.count(), c.jackPot ? 1 : 0);
    }
}

TEST_F(DealoraTable, StatisticsCountOnlyWithoutLuck)
{
    form->setDoubleUpChoice(DoubleUpChoice::None);
    click("btnpay");
    deal({"KH", "KB", "4V", "KV", "4K"});
    click("Deal");
    EXPECT_EQ(state().Stats.deals, 2);
    EXPECT_EQ(state().Stats.winsOf(core::HandClass::FullHouse), 1);

    form->setLuckDeal(30);
    deal({"KH", "KB", "4V", "KV", "4K"});
    click("Deal");
    EXPECT_EQ(state().Stats.deals, 2);
    EXPECT_EQ(state().Stats.winsOf(core::HandClass::FullHouse), 1);
    EXPECT_EQ(state().Credit, 100 - 2 + 24);
}

TEST_F(DealoraTable, NegativeLuckDealsNothingToHold)
{
    form->setLuckDeal(-100);
    form->setCredit(1000);
    random = core::ScriptedRandom({}, 2024);
    for (int n = 0; n < 300; ++n) {
        for (int i = 1; i <= 5; ++i)   // let go of a proposed draw, so Deal deals anew
            if (form->isHeld(i))
                testing::press(*form, QStringLiteral("Im%1").arg(i));
        click("Deal");
        ASSERT_EQ(state().Stage, HandStage::Holding);
        // No pair and no joker (four-card draws may still be proposed).
        if (state().LuckRoll < 100 && state().CurrentHand[0] != core::JokerCode) {
            ASSERT_EQ(state().Eval.Combination, core::HandClass::Nothing) << n;
        }
    }
}

TEST_F(DealoraTable, TheWindowToggleLeavesAnEightHundredDesktopAlone)
{
    click("Imwind");
    EXPECT_EQ(form->screenControl().ScreenMode, 1);
    click("Imwind");
    EXPECT_EQ(form->screenControl().ScreenMode, 0);

    TestTable small(random, sound, ScreenMetrics{800, 600, 16});
    small.screenControl().ScreenMode = 1;
    testing::press(small, QStringLiteral("Imwind"));
    EXPECT_EQ(small.screenControl().ScreenMode, 1);
}

// Both minimise controls leave full screen first; only the button clicks.
TEST_F(DealoraTable, TheMinimiseControlsLeaveFullScreenAndMinimise)
{
    struct Case {
        const char* control;
        QStringList sounds;
    };
    const Case cases[] = {{"btnminimize", {"click"}}, {"Imminim", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        form = std::make_unique<TestTable>(random, sound, ScreenMetrics{1280, 800, 32});
        form->screenControl().ScreenMode = 1;
        form->screenControl().applyMode();
        sound->clear();
        click(c.control);
        EXPECT_EQ(form->screenControl().ScreenMode, 0);
        EXPECT_TRUE(form->isMinimized());
        EXPECT_EQ(sound->effectNames(), c.sounds);
    }
}

// Coming back to the table puts the window back into its mode, whatever
// happened to it meanwhile.
TEST_F(DealoraTable, ActivatingTheTableRestoresItsScreenMode)
{
    form->screenControl().applyMode();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_FALSE(form->isFullScreen());

    // Full screen that was left behind (the window shown normally meanwhile).
    form->screenControl().ScreenMode = 1;
    auto other = std::make_unique<QWidget>();
    other->show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->isFullScreen());

    // Window mode with the window left full screen.
    form->screenControl().ScreenMode = 0;
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_EQ(form->size(), QSize(800, 600));
}

}  // namespace
}  // namespace dealora::tdealora_test
