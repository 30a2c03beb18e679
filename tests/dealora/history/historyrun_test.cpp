// A run of scripted rounds on the real table: each round's line in the
// history as it was played, judged by the hold analysis; the run's file
// holding the same rounds; the History window's points the credit after
// each round, opened from the totals' History button and by Ctrl+H.
#include "dealora/analysis/preparedanalysis.h"
#include "dealora/history/handhistory.h"
#include "dealora/history/historywindow.h"
#include "dealora/totals/totalswindow.h"
#include "tests/dealora/quietdesktop.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/runhistory.h"
#include "core/platform/sound.h"
#include "core/ui/creditchart.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace dealora::historyrun_test {
namespace {

core::CardCode code(const char* name) { return static_cast<core::CardCode>(testing::card(name)); }

TEST(HistoryRun, ScriptedRoundsAreToldAsPlayed)
{
    core::ScriptedRandom random;
    auto sound = std::make_shared<core::RecordingSoundBackend>();
    core::testing::ScriptedAsker& desktop = testing::quietDesktop();
    testing::QuietJackPotTable form(random, sound, ScreenMetrics{1280, 800, 32});
    Options o = form.options();
    o.DoubleUp = DoubleUpChoice::None;
    o.GameVariant = 1;   // Jack or Better
    form.setOptions(o);
    PreparedAnalysis::shared().waitForAnalyzer(core::Variant::JacksOrBetter);
    testing::dismissSplash(form);
    testing::press(form, QStringLiteral("btnpay"));

    // A pair of kings, kept as proposed, drawn to two pair.
    testing::dealCards(form, random, {"AH", "KH", "2V", "7K", "KB"});
    testing::drawCards(form, random, {"QV", "QH", "3B"});
    const int afterFirst = form.state().Credit;
    // Nothing proposed; the jack and queen held by the player; nothing won.
    testing::dealCards(form, random, {"2H", "5B", "9V", "JK", "QB"});
    testing::press(form, QStringLiteral("Im4"));
    testing::press(form, QStringLiteral("Im5"));
    testing::drawCards(form, random, {"3K", "6V", "8H"});
    const int afterSecond = form.state().Credit;
    // A hand left in the hold phase is no round of the history.
    testing::dealCards(form, random, {"2K", "4B", "6H", "8V", "1K"});

    ASSERT_TRUE(QTest::qWaitFor([&] { return form.history().written() == 2; }, 20000));
    const std::vector<HandRecord> rounds = form.history().rounds();
    ASSERT_EQ(rounds.size(), 2u);
    const HandRecord& first = rounds[0];
    EXPECT_EQ(first.round, 1);
    EXPECT_EQ(first.variant, core::Variant::JacksOrBetter);
    EXPECT_EQ(first.bet, 1);
    EXPECT_EQ(first.dealt, (std::array{code("AH"), code("KH"), code("2V"), code("7K"), code("KB")}));
    EXPECT_EQ(first.held, 0b10010u);
    EXPECT_EQ(first.drawn, (std::array{code("QV"), code("KH"), code("QH"), code("3B"), code("KB")}));
    EXPECT_FALSE(first.hand.empty());
    EXPECT_EQ(first.win, 2);   // two pair at a bet of one
    EXPECT_EQ(first.creditAfter, afterFirst);
    // The trainer's verdict on the hold made.
    const HoldAnalyzer& analyzer = PreparedAnalysis::shared().waitForAnalyzer(core::Variant::JacksOrBetter);
    for (const HandRecord& r : {rounds[0], rounds[1]}) {
        ASSERT_TRUE(r.verdict.has_value()) << r.round;
        EXPECT_EQ(*r.verdict, verdictOf(*analyzer.analyze(r.dealt), r.held, r.bet)) << r.round;
    }
    const HandRecord& second = rounds[1];
    EXPECT_EQ(second.round, 2);
    EXPECT_EQ(second.held, 0b11000u);
    EXPECT_EQ(second.hand, "");
    EXPECT_EQ(second.win, 0);
    EXPECT_EQ(second.creditAfter, afterSecond);
    ASSERT_TRUE(second.verdict.has_value());

    // The run's file holds the same rounds, line for line.
    const auto text = core::RunHistoryFile::read(form.history().path());
    ASSERT_TRUE(text.has_value()) << form.history().path().toStdString();
    const history::ReadResult file = history::read(text->toStdString());
    EXPECT_EQ(file.damagedLines, 0);
    ASSERT_EQ(file.records.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(file.records[i].dealt, rounds[i].dealt);
        EXPECT_EQ(file.records[i].held, rounds[i].held);
        EXPECT_EQ(file.records[i].drawn, rounds[i].drawn);
        EXPECT_EQ(file.records[i].creditAfter, rounds[i].creditAfter);
        ASSERT_TRUE(file.records[i].verdict.has_value());
        EXPECT_EQ(file.records[i].verdict->bestHeld, rounds[i].verdict->bestHeld);
    }

    // The window, from the totals' History button: a point a round, at the
    // credit after it.
    int shown = 0;
    desktop.whileShown = [&](QDialog& window) {
        if (auto* totals = qobject_cast<TForm4*>(&window)) {
            QTest::mouseClick(totals->History, Qt::LeftButton);
        } else if (auto* w = qobject_cast<HistoryWindow*>(&window)) {
            ++shown;
            ASSERT_EQ(w->chart->points().size(), 2);
            EXPECT_EQ(w->chart->points()[0].credit, afterFirst);
            EXPECT_EQ(w->chart->points()[1].credit, afterSecond);
            w->close();
        }
    };
    testing::press(form, QStringLiteral("btntotal"));
    EXPECT_EQ(shown, 1);
    // And by Ctrl+H.
    QTest::keyClick(form.view(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(shown, 2);
    desktop.whileShown = nullptr;
}

}  // namespace
}  // namespace dealora::historyrun_test
