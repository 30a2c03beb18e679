// The History window: the chart's points are the credit after each round,
// the mistakes come first on request, and a click on the chart or the list
// shows that round's hands side by side.
#include "dealora/history/historywindow.h"

#include "core/platform/picturesource.h"
#include "core/ui/creditchart.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace dealora::historywindow_test {
namespace {

std::vector<HandRecord> run()
{
    std::vector<HandRecord> rounds;
    const int credits[] = {99, 105, 103, 101, 140};
    const double costs[] = {0, 0, 1.25, 0.5, 0};
    for (int i = 0; i < 5; ++i) {
        HandRecord r;
        r.round = i + 1;
        r.variant = core::Variant::JacksOrBetter;
        r.bet = 1;
        r.dealt = {1 + i, 14 + i, 27 + i, 40 + i, 6 + i};
        r.drawn = r.dealt;
        r.held = 0b00011;
        r.win = i == 1 ? 7 : 0;
        r.jackPot = i == 4 ? 40 : 0;
        r.creditAfter = credits[i];
        r.verdict = HoldVerdict{costs[i] > 0 ? 0b11000u : 0b00011u, 1.0, 1.0 - costs[i], costs[i]};
        rounds.push_back(r);
    }
    rounds[3].verdict.reset();   // the analysis was not at hand
    return rounds;
}

int roundOfRow(const HistoryWindow& window, int row)
{
    return window.list->topLevelItem(row)->text(0).toInt();
}

TEST(HistoryWindow, ShowsTheRunAndItsMistakes)
{
    core::OwnPictures pictures;
    HistoryWindow window(pictures);
    window.setRun(100, run());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // One point a round, at the credit after it.
    ASSERT_EQ(window.chart->points().size(), 5);
    const int credits[] = {99, 105, 103, 101, 140};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window.chart->points()[i].credit, credits[i]);
    EXPECT_EQ(window.chart->points()[1].mark, core::CreditChart::Mark::Win);
    EXPECT_EQ(window.chart->points()[0].mark, core::CreditChart::Mark::Loss);
    EXPECT_EQ(window.chart->points()[4].mark, core::CreditChart::Mark::Bonus);
    // Higher credit, higher point.
    EXPECT_LT(window.chart->position(4).y(), window.chart->position(0).y());
    EXPECT_EQ(window.summary->text().left(36), "5 rounds, 1 mistake costing 1.25 cre");

    EXPECT_EQ(roundOfRow(window, 0), 1);
    QTest::mouseClick(window.mistakesFirst, Qt::LeftButton, {}, QPoint(8, window.mistakesFirst->height() / 2));
    ASSERT_TRUE(window.mistakesFirst->isChecked());
    EXPECT_EQ(roundOfRow(window, 0), 3);

    // A click on the chart shows that round.
    QTest::mouseClick(window.chart, Qt::LeftButton, {}, window.chart->position(2).toPoint());
    EXPECT_EQ(window.chart->selected(), 2);
    EXPECT_TRUE(window.verdict->text().contains("1.25"));
    EXPECT_FALSE(window.bestCards->pixmap().isNull());
    EXPECT_EQ(window.list->currentItem()->text(0), "3");
    // ... and a click in the list.
    const QTreeWidgetItem* fourth = window.list->findItems("4", Qt::MatchExactly, 0).value(0);
    ASSERT_NE(fourth, nullptr);
    const QRect row = window.list->visualItemRect(fourth);
    QTest::mouseClick(window.list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(window.chart->selected(), 3);
    EXPECT_TRUE(window.verdict->text().contains("not analysed"));
}

TEST(HistoryWindow, AnEmptyRunAndAHistoryNotKept)
{
    core::OwnPictures pictures;
    HistoryWindow window(pictures);
    window.setRun(100, {}, "the folder cannot be made");
    EXPECT_EQ(window.list->topLevelItemCount(), 0);
    EXPECT_TRUE(window.summary->text().contains("not kept on disk: the folder cannot be made"));
    EXPECT_EQ(window.verdict->text(), "No round played yet.");
}

}  // namespace
}  // namespace dealora::historywindow_test
