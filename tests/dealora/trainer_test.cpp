// The strategy trainer at the real table: its plate follows the deal, the
// HOLD labels and the draw; it changes nothing of a round; the totals show
// its tally; it waits for its analysis without holding the table up.
// Readiness is waited for, never slept for: the analysis is prepared once
// per test program, and a test that looks at the plate waits for it.
#include "dealora/analysis/preparedanalysis.h"
#include "dealora/analysis/trainercontroller.h"
#include "dealora/analysis/trainerpanel.h"
#include "dealora/tdealora.h"
#include "tests/dealora/quietdesktop.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/sound.h"
#include "core/rules/random.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>

namespace dealora::table_trainer_test {
namespace {

using testing::card;

constexpr int Jacks = 1;

Hand hand(std::array<const char*, 5> names)
{
    Hand h;
    for (int i = 0; i < 5; ++i)
        h[i] = card(names[i]);
    return h;
}

QString ev(double credits) { return QStringLiteral("EV ") + QString::asprintf("%+.2f", credits); }

class TrainerTable : public ::testing::Test {
protected:
    core::ScriptedRandom random;
    std::shared_ptr<core::RecordingSoundBackend> sound = std::make_shared<core::RecordingSoundBackend>();
    std::unique_ptr<testing::QuietJackPotTable> form;

    void newTable(bool trainer, int variant = Jacks)
    {
        form = std::make_unique<testing::QuietJackPotTable>(random, sound, ScreenMetrics{1280, 800, 32});
        Options o;
        o.GameVariant = variant;
        o.DoubleUp = DoubleUpChoice::None;
        o.Trainer = trainer;
        form->setOptions(o);
        if (trainer) {
            PreparedAnalysis::shared().waitForAnalyzer(static_cast<core::Variant>(variant));
            QCoreApplication::processEvents();   // the news of readiness
        }
    }
    void click(const char* name) { testing::press(*form, QString::fromLatin1(name)); }
    void deal(std::array<const char*, 5> cards) { testing::dealCards(*form, random, cards); }
    void draw(std::initializer_list<const char*> cards) { testing::drawCards(*form, random, cards); }
    // Clicks the cards whose HOLD label must change.
    void hold(unsigned wanted)
    {
        for (int i = 1; i <= 5; ++i)
            if (form->isHeld(i) != bool(wanted & (1u << (i - 1))))
                testing::press(*form, QStringLiteral("Im%1").arg(i));
        ASSERT_EQ(holdMask(form->state().Held), wanted);
    }
    TrainerPanel& plate() { return *form->table().trainer; }
    QString line(int n, bool right) { return plate().item(n, right)->text(); }
    HandAnalysis analysis(std::array<const char*, 5> cards)
    {
        return *PreparedAnalysis::shared().waitForAnalyzer(core::Variant::JacksOrBetter).analyze(hand(cards));
    }
};

// Four to the royal beside a pat straight, at bet 5: the plate names the
// draw to the royal with its value, follows every toggle of a HOLD label,
// and at the draw judges the straight stood on: a mistake, counted once.
TEST_F(TrainerTable, ThePlateFollowsTheHoldLabelsAndJudgesTheDraw)
{
    newTable(true);
    ASSERT_TRUE(plate().isVisible());
    click("btnpay");
    for (int i = 0; i < 4; ++i)
        click("btnbet2");
    ASSERT_EQ(form->state().Bet, 5);

    const std::array<const char*, 5> dealt{"AH", "KH", "QH", "JH", "1V"};
    const HandAnalysis a = analysis(dealt);
    deal(dealt);
    const QString best = QStringLiteral("BEST  A\u2665 K\u2665 Q\u2665 J\u2665");
    ASSERT_EQ(a.best().held, 15u);
    EXPECT_EQ(line(1, false), best);
    EXPECT_EQ(line(1, true), ev(a.best().value() * 5));

    // The round proposes the straight; the plate shows it as the player's hold.
    const unsigned proposed = holdMask(form->state().Held);
    EXPECT_EQ(line(2, false), QStringLiteral("YOURS ") + TrainerController::holdText(hand(dealt), proposed));
    EXPECT_EQ(line(2, true), ev(a.hold(proposed).value() * 5));

    struct Step {
        unsigned held;
        const char* cards;
    } steps[] = {{15u, "A\u2665 K\u2665 Q\u2665 J\u2665"},
                 {1u, "A\u2665"},
                 {0u, "NEW DEAL"},
                 {31u, "A\u2665 K\u2665 Q\u2665 J\u2665 10\u2660"}};
    std::map<bool, QColor> colours;   // of the player's line, by optimal
    for (const Step& s : steps) {
        hold(s.held);
        EXPECT_EQ(line(2, false), QStringLiteral("YOURS ") + QString::fromUtf8(s.cards)) << s.held;
        EXPECT_EQ(line(2, true), ev(a.hold(s.held).value() * 5)) << s.held;
        colours[a.optimal(s.held)] = plate().item(2, false)->color();
    }
    EXPECT_NE(colours[true], colours[false]);
    EXPECT_EQ(form->trainer().tally().mistakes, 0);

    QSignalSpy tally(&form->trainer(), &TrainerController::tallyChanged);
    draw({});   // all five held: nothing is dealt
    EXPECT_EQ(line(1, false), best);
    EXPECT_EQ(line(2, false), QStringLiteral("MISTAKE"));
    EXPECT_EQ(line(2, true), QStringLiteral("COST ") + QString::asprintf("%.2f", a.cost(31u) * 5));
    EXPECT_EQ(form->trainer().tally().mistakes, 1);
    EXPECT_DOUBLE_EQ(form->trainer().tally().cost, a.cost(31u) * 5);
    EXPECT_EQ(tally.count(), 1);

    // The next hand held as advised: optimal, the tally stays.
    deal(dealt);
    hold(15u);
    draw({"9B"});
    EXPECT_EQ(line(2, false), QStringLiteral("OPTIMAL HOLD"));
    EXPECT_EQ(form->trainer().tally().mistakes, 1);
    EXPECT_EQ(tally.count(), 1);
}

// Deal pressed with nothing held is a hold like any other: the plate of the
// hand it deals gives its verdict until a HOLD label changes, and a mistake
// is counted.
TEST_F(TrainerTable, ANewDealGetsAVerdict)
{
    newTable(true);
    click("btnpay");
    const std::array<const char*, 5> nothing{"2H", "7B", "9V", "JK", "4H"};
    const HandAnalysis a = analysis(nothing);
    ASSERT_FALSE(a.optimal(0u));
    deal(nothing);
    hold(0u);
    EXPECT_EQ(line(2, false), QStringLiteral("YOURS NEW DEAL"));
    EXPECT_EQ(line(2, true), ev(a.hold(0u).value()));

    QSignalSpy tally(&form->trainer(), &TrainerController::tallyChanged);
    deal({"AH", "KH", "QH", "JH", "1V"});
    EXPECT_EQ(line(1, false), QStringLiteral("BEST  A\u2665 K\u2665 Q\u2665 J\u2665"));
    EXPECT_EQ(line(2, false), QStringLiteral("NEW DEAL: MISTAKE"));
    EXPECT_EQ(line(2, true), QStringLiteral("COST ") + QString::asprintf("%.2f", a.cost(0u)));
    EXPECT_EQ(form->trainer().tally().mistakes, 1);
    EXPECT_EQ(tally.count(), 1);
    hold(15u);
    EXPECT_EQ(line(2, false), QStringLiteral("YOURS A\u2665 K\u2665 Q\u2665 J\u2665"));
}

// The plate is read at a glance: its lines are at least 12 px high on the
// 800 x 600 table, and each fits its line, a hold of five cards at bet 100
// with its value too.
TEST_F(TrainerTable, ThePlatesLinesAreLargeEnoughAndFit)
{
    newTable(true);
    click("btnpay");
    for (int i = 0; i < 10; ++i)
        click("btnbet2");
    ASSERT_EQ(form->state().Bet, 100);
    click("btnpay");
    deal({"AH", "KH", "QH", "JH", "1V"});
    hold(31u);
    const qreal room = plate().rect().width() - 12;
    for (int line = 1; line <= 2; ++line) {
        core::TextItem* text = plate().item(line, false);
        core::TextItem* figure = plate().item(line, true);
        EXPECT_GE(text->font().pixelSize(), 12) << line;
        EXPECT_EQ(figure->font().pixelSize(), text->font().pixelSize());
        const QFontMetricsF metrics(text->font());
        EXPECT_LE(metrics.horizontalAdvance(text->text()) + metrics.horizontalAdvance(figure->text()), room)
            << text->text().toStdString() << " " << figure->text().toStdString();
    }
    EXPECT_EQ(line(2, false), QStringLiteral("YOURS A\u2665 K\u2665 Q\u2665 J\u2665 10\u2660"));
}

// What a round does, seen from outside: the cards, the money, the
// statistics, the sounds and the numbers drawn.
struct RoundTrace {
    std::vector<Hand> hands;
    int credit = 0;
    long long charged = 0, paid = 0;
    std::array<int, 9> wins{};
    int deals = 0;
    int draws = 0;
    QStringList sounds;
    int bonusMeter = 0;
    bool operator==(const RoundTrace&) const = default;
};

// The same scripted rounds with the trainer on and off: a draw to a win, a
// new deal pressed with nothing held, a hand given up by a bet change, and
// a hand that opens the Jack Pot, in Joker Poker (where the statistics count).
TEST_F(TrainerTable, TheTrainerChangesNothingOfARound)
{
    auto play = [&](bool trainer) {
        random = core::ScriptedRandom();
        sound->clear();
        newTable(trainer, 0);
        RoundTrace t;
        click("btnpay");
        deal({"KH", "KB", "4V", "4K", "9V"});
        t.hands.push_back(form->state().CurrentHand);
        hold(15u);
        draw({"KV"});
        t.hands.push_back(form->state().CurrentHand);
        deal({"2H", "7B", "9V", "JK", "4H"});
        hold(0u);
        deal({"PP", "AH", "7B", "4V", "3K"});   // a new deal with nothing held
        t.hands.push_back(form->state().CurrentHand);
        click("btnbet2");                       // gives the hand up
        deal({"QH", "QB", "5V", "8K", "9H"});
        draw({"QV", "QK", "PP"});
        t.hands.push_back(form->state().CurrentHand);
        const RoundState& s = form->state();
        t.credit = s.Credit;
        t.charged = s.Money.ChargedTotal;
        t.paid = s.Money.PaidTotal;
        t.wins = s.Stats.wins;
        t.deals = s.Stats.deals;
        t.draws = random.draws();
        t.sounds = sound->effectNames();
        t.bonusMeter = s.BonusMeter();
        EXPECT_EQ(form->jackPots, 1);
        EXPECT_EQ(plate().isVisible(), trainer);
        return t;
    };
    const RoundTrace off = play(false);
    EXPECT_EQ(form->trainer().trainer().stage(), Trainer::Stage::Idle) << "a hand was analysed while off";
    const RoundTrace on = play(true);
    EXPECT_EQ(form->trainer().trainer().stage(), Trainer::Stage::Judged) << "the trainer was not at work";
    EXPECT_TRUE(on == off);
    EXPECT_EQ(on.hands, off.hands);
    EXPECT_EQ(on.credit, off.credit);
    EXPECT_EQ(on.wins, off.wins);
    EXPECT_EQ(on.sounds, off.sounds);
}

// Turned on or off between rounds, the plate comes and goes with the
// option; a hand held while the option changes is not judged.
TEST_F(TrainerTable, ThePlateShowsExactlyWhileTheOptionIsOn)
{
    newTable(false);
    EXPECT_FALSE(plate().isVisible());
    click("btnpay");
    deal({"AH", "KH", "QH", "JH", "1V"});
    Options o = form->options();
    o.Trainer = true;
    form->setOptions(o);
    EXPECT_TRUE(plate().isVisible());
    PreparedAnalysis::shared().waitForAnalyzer(core::Variant::JacksOrBetter);
    QCoreApplication::processEvents();
    EXPECT_EQ(plate().shownText(), QStringLiteral("TRAINER\nMISTAKES 0 COST 0.00"));
    hold(31u);
    draw({});
    EXPECT_EQ(form->trainer().tally().mistakes, 0) << "a hand dealt while off was judged";
    o.Trainer = false;
    form->setOptions(o);
    EXPECT_FALSE(plate().isVisible());
}

// The totals show this run's mistakes and their cost while the trainer is
// on, and nothing of it while it is off.
// Switched off in the options after a judged hand: the plate goes, the
// verdict with it, and the run's tally stays for when it is on again.
TEST_F(TrainerTable, SwitchedOffInTheOptionsItForgetsTheHandButKeepsTheTally)
{
    newTable(true);
    click("btnpay");
    deal({"AH", "KH", "QH", "JH", "1V"});
    hold(31u);
    draw({});
    ASSERT_EQ(form->trainer().trainer().stage(), Trainer::Stage::Judged);
    ASSERT_EQ(form->trainer().tally().mistakes, 1);
    core::testing::ScriptedAsker& desktop = testing::quietDesktop();
    desktop.whileShown = [](QDialog& window) {
        if (auto* options = qobject_cast<TForm2*>(&window))
            options->general->Trainer->setChecked(false);
    };
    testing::press(*form, QStringLiteral("btnoptions"));
    desktop.whileShown = nullptr;
    EXPECT_FALSE(form->options().Trainer);
    EXPECT_FALSE(plate().isVisible());
    EXPECT_EQ(form->trainer().trainer().stage(), Trainer::Stage::Idle);
    EXPECT_EQ(form->trainer().tally().mistakes, 1);
}

TEST_F(TrainerTable, TheTotalsShowTheRunsMistakesWhileTheTrainerIsOn)
{
    newTable(true);
    click("btnpay");
    const std::array<const char*, 5> dealt{"AH", "KH", "QH", "JH", "1V"};
    deal(dealt);
    hold(31u);
    draw({});
    const double cost = analysis(dealt).cost(31u);

    struct Seen {
        bool rows = false;
        QString mistakes, cost;
        int height = 0;
    } seen;
    testing::quietDesktop().whileShown = [&](QDialog& w) {
        if (&w != &form->totalsWindow())
            return;
        seen = {form->totalsWindow().Label6->isVisible(), form->totalsWindow().Label6->text(),
                form->totalsWindow().Label7->text(), w.height()};
    };
    testing::press(*form, QStringLiteral("btntotal"));
    EXPECT_TRUE(seen.rows);
    EXPECT_EQ(seen.mistakes, QStringLiteral("1"));
    EXPECT_EQ(seen.cost, QString::asprintf("%.2f", cost));
    const int withTrainer = seen.height;

    Options o = form->options();
    o.Trainer = false;
    form->setOptions(o);
    testing::press(*form, QStringLiteral("btntotal"));
    EXPECT_FALSE(seen.rows);
    EXPECT_LT(seen.height, withTrainer);
}

// Before its analysis is ready the trainer says so, judges nothing and
// holds nothing up; once ready it judges from the next deal on, and the
// returns for the options follow.
TEST(TrainerController, WhilePreparingTheHandIsNotJudged)
{
    PreparedAnalysis prepared(PreparedAnalysis::Start::OnRelease);
    TrainerPanel panel(QRectF(0, 0, 234, 36));
    TrainerController trainer(panel, prepared);
    QSignalSpy returns(&trainer, &TrainerController::returnReady);
    Options o;
    o.GameVariant = Jacks;
    o.Trainer = true;
    trainer.optionsChanged(o);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.shownText(), QStringLiteral("TRAINER: PREPARING..."));

    const Hand royal = hand({"AH", "KH", "QH", "JH", "1V"});
    trainer.handDealt(royal, core::Variant::JacksOrBetter, 1, {true, true, true, true, true});
    EXPECT_EQ(trainer.trainer().stage(), Trainer::Stage::Unjudged);
    EXPECT_EQ(panel.shownText(), QStringLiteral("TRAINER: PREPARING..."));
    trainer.requestReturns(Jacks);
    EXPECT_EQ(returns.count(), 0);

    prepared.release();
    const PaytableReturns expected = prepared.waitForReturns(core::Variant::JacksOrBetter);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.shownText(), QStringLiteral("TRAINER: FROM THE NEXT DEAL"));
    ASSERT_EQ(returns.count(), 1);
    EXPECT_EQ(returns[0][0].toInt(), Jacks);
    EXPECT_DOUBLE_EQ(returns[0][1].toDouble(), expected.table);
    EXPECT_DOUBLE_EQ(returns[0][2].toDouble(), expected.freeDraw);
    EXPECT_LT(expected.table, expected.freeDraw);

    trainer.holdPlayed({true, true, true, true, true});
    EXPECT_EQ(trainer.tally().mistakes, 0);
    trainer.handDealt(royal, core::Variant::JacksOrBetter, 1, {true, true, true, true, true});
    EXPECT_EQ(trainer.trainer().stage(), Trainer::Stage::Holding);
    trainer.holdPlayed({true, true, true, true, true});
    EXPECT_EQ(trainer.tally().mistakes, 1);

    // Asked again, the returns come at once.
    trainer.requestReturns(Jacks);
    EXPECT_EQ(returns.count(), 2);
}

}  // namespace
}  // namespace dealora::table_trainer_test
