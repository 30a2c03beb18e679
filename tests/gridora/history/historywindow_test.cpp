// The History window of the twelve-lines game: a point a round at the
// credit after it, and the round chosen on the chart shown with its grids.
#include "gridora/history/historywindow.h"

#include "core/ui/creditchart.h"
#include "gridora/gridorapictures.h"
#include "gridora/round/grid.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace gridora::historywindow_test {
namespace {

std::vector<RoundRecord> run()
{
    std::vector<RoundRecord> rounds;
    const int credits[] = {95, 120, 110};
    for (int i = 0; i < 3; ++i) {
        RoundRecord r;
        r.round = i + 1;
        // Five of the twelve lines bet one each. Across three rounds that is 15, the figure the
        // summary must give.
        r.bets = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        for (int cell = 0; cell < 25; ++cell) {
            // Adding i shifts each round's dealt grid by one code, so no two rounds show the same
            // grid.
            r.dealt[static_cast<std::size_t>(cell)] = cell + 1 + i;
            // The first three drawn cells are EmptyCard, so the drawn grid is painted with gaps as
            // well as faces.
            r.drawn[static_cast<std::size_t>(cell)] = cell < 3 ? EmptyCard : cell + 20;
        }
        r.creditAfter = credits[i];
        if (i == 1) {
            r.linesWon = {{2, "Full House", 30}};
            r.win = 30;
        }
        if (i == 2)
            r.jacksBonus = 101;
        rounds.push_back(r);
    }
    return rounds;
}

TEST(GridoraHistoryWindow, ShowsTheRunRoundByRound)
{
    GridoraPictures pictures;
    HistoryWindow window(pictures);
    window.setRun(100, run());
    window.show();
    // Waiting until the window is exposed lets the chart lay out its points before one is clicked
    // by position.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.chart->points().size(), 3);
    EXPECT_EQ(window.chart->points()[1].credit, 120);
    EXPECT_EQ(window.chart->points()[0].mark, core::CreditChart::Mark::Loss);
    EXPECT_EQ(window.chart->points()[1].mark, core::CreditChart::Mark::Win);
    EXPECT_EQ(window.chart->points()[2].mark, core::CreditChart::Mark::Bonus);
    EXPECT_EQ(window.list->topLevelItem(2)->text(4), "jacks 101");
    EXPECT_TRUE(window.summary->text().startsWith("3 rounds, 15 bet on the lines, 30 won on them."));

    // Point 1 is the second round. Clicking it makes that row current in the list and fills the
    // won-lines label and the drawn grid from it.
    QTest::mouseClick(window.chart, Qt::LeftButton, {}, window.chart->position(1).toPoint());
    EXPECT_EQ(window.list->currentItem()->text(0), "2");
    EXPECT_EQ(window.linesWon->text(), "Round 2: line 2: Full House 30");
    EXPECT_FALSE(window.drawnGrid->pixmap().isNull());
    // With HISTORY_SHOT set to a path, a picture of the window is saved there; without it, nothing
    // is written.
    if (qEnvironmentVariableIsSet("HISTORY_SHOT"))
        window.grab().save(qEnvironmentVariable("HISTORY_SHOT"));
}

}  // namespace
}  // namespace gridora::historywindow_test
