// Dealing into the grid: the distinct-card draw and the ways of dealing.
#include "gridora/round/dealing.h"
#include "gridora_testing.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace gridora::dealing_test {
namespace {

using testing::card;

// A table that writes down what it was asked to show.
struct RecordingTable final : DealView {
    std::array<std::string, 26> shown{};   // per cell: "", "back" or "face"
    std::vector<std::string> events;
    const Grid* grid = nullptr;
    void showBack(int cell) override { shown[cell] = "back"; events.push_back("back " + std::to_string(cell)); }
    void showFace(int cell) override
    {
        shown[cell] = "face";
        events.push_back("face " + std::to_string(cell) + " " + pictureOfCard(grid->card(cell)));
    }
    void clearPicture(int cell) override { shown[cell].clear(); }
    bool showsPicture(int cell) const { return !shown[cell].empty(); }
    void hideLineMarkers() override { events.push_back("hide lines"); }
    void cardCue() override { events.push_back("cue"); }
    void pause(int ms) override { events.push_back("pause " + std::to_string(ms)); }
    int count(const std::string& prefix) const
    {
        int n = 0;
        for (const auto& e : events)
            n += e.rfind(prefix, 0) == 0;
        return n;
    }
};

struct Dealing : ::testing::Test {
    Grid grid;
    core::ScriptedRandom random;
    RecordingTable table;
    Dealer dealer{grid, random, table};
    Dealing() { table.grid = &grid; }

    // Lays a card into a cell as a finished deal would.
    void lay(int cell, const std::string& name)
    {
        grid.card(cell) = card(name);
        grid.marker(cell) = 1;
        table.shown[cell] = "face";
    }
};

TEST_F(Dealing, ACardElsewhereIsDrawnAgainButTheCellsOwnMayComeBack)
{
    lay(3, "KH");
    lay(7, "5V");
    random.pushAll({card("KH"), card("5V"), card("5V")});
    // For cell 7: the king is in cell 3, so it is drawn again; the five of
    // spades is this cell's own card and may stay.
    EXPECT_EQ(dealer.drawCard(7), card("5V"));
    EXPECT_EQ(random.draws(), 2);
    // For another cell the five is taken.
    random.push(card("PP"));
    EXPECT_EQ(dealer.drawCard(9), card("PP"));
}

TEST_F(Dealing, InOrderDealsOnlyTheCellsToBeDealtBackThenFace)
{
    lay(2, "AH");
    lay(24, "PP");
    for (int i = 0; i < 23; ++i)
        random.push(i + 1 == card("AH") ? 40 : i + 1);   // never the ace of hearts
    dealer.DealInOrder(2, 200);
    EXPECT_EQ(table.events.front(), "hide lines");   // a draw clears the lines first
    EXPECT_EQ(table.events[1], "pause 500");
    // Cell 1 first: back, pause, face with the card cue, pause.
    const std::vector<std::string> first(table.events.begin() + 2, table.events.begin() + 7);
    EXPECT_EQ(first, (std::vector<std::string>{"back 1", "pause 200", "face 1 2H", "cue", "pause 200"}));
    EXPECT_EQ(table.count("face"), 23);
    EXPECT_EQ(table.count("pause 200"), 46);
    EXPECT_EQ(grid.card(2), card("AH"));
    EXPECT_EQ(grid.card(24), card("PP"));
    EXPECT_EQ(table.count("face 2 "), 0);
    EXPECT_TRUE(testing::noCardTwice(grid));
    EXPECT_EQ(random.reseedCount(), 1);
}

TEST_F(Dealing, FirstDealLeavesTheLinesAlone)
{
    dealer.DealInOrder(1, 30);
    EXPECT_EQ(table.count("hide lines"), 0);
    EXPECT_EQ(table.count("face"), 25);
}

TEST_F(Dealing, RandomOrderFillsEachEmptiedCellOnce)
{
    lay(13, "QB");
    // Cells drawn: 0 (no cell), 13 (held), 5, 5 again (dealt), then the rest.
    random.pushAll({0, 13, 5, card("9K"), 5});
    dealer.DealRandomOrder(2, 50);
    EXPECT_EQ(table.count("face"), 24);
    EXPECT_EQ(table.count("face 13"), 0);
    EXPECT_EQ(table.count("face 5 9K"), 1);
    for (int cell = 1; cell <= 25; ++cell)
        EXPECT_TRUE(table.showsPicture(cell)) << cell;
    EXPECT_TRUE(testing::noCardTwice(grid));
}

TEST_F(Dealing, ADrawWithEveryCellHeldDealsNothing)
{
    for (int cell = 1; cell <= 25; ++cell)
        lay(cell, pictureOfCard(cell));
    dealer.DealRandomOrder(2, 50);
    dealer.DealInOrder(2, 50);
    EXPECT_EQ(table.count("face"), 0);
    EXPECT_EQ(random.draws(), 0);
}

// Round after round with random holds, the grid never holds a card twice,
// and thrown cards do come back.
TEST_F(Dealing, NoGridEverHoldsACardTwice)
{
    core::ScriptedRandom chance({}, 777);
    Dealer d(grid, chance, table);
    bool thrownCameBack = false;
    for (int round = 0; round < 300; ++round) {
        grid.clear();
        table.shown = {};
        d.DealRandomOrder(1, 0);
        ASSERT_TRUE(testing::noCardTwice(grid)) << "first deal of round " << round;
        std::vector<int> thrown;
        for (int cell = 1; cell <= 25; ++cell) {
            grid.hold(cell) = chance.next(3) == 0;
            if (!grid.hold(cell))
                thrown.push_back(grid.card(cell));
        }
        grid.syncHoldMarks();
        d.DealInOrder(2, 0);
        ASSERT_TRUE(testing::noCardTwice(grid)) << "draw of round " << round;
        for (int cell = 1; cell <= 25; ++cell)
            if (!grid.hold(cell) && std::find(thrown.begin(), thrown.end(), grid.card(cell)) != thrown.end())
                thrownCameBack = true;
    }
    EXPECT_TRUE(thrownCameBack);
}

TEST_F(Dealing, ShowcaseShowsItsFixedGridSilently)
{
    lay(1, "2H");
    dealer.DealShowcase(200);
    EXPECT_EQ(grid.GridCards, showcaseCards());
    EXPECT_EQ(table.count("face"), 25);   // every cell, the one that showed a card too
    EXPECT_EQ(table.count("cue"), 0);
    EXPECT_EQ(table.count("pause 200"), 50);
    EXPECT_EQ(grid.card(25), card("PP"));
    EXPECT_EQ(grid.card(1), card("1H"));
}

TEST(DealSpeed, DelayFromTheSpeedSetting)
{
    const std::pair<int, int> cases[] = {{1, 450}, {6, 200}, {9, 50}, {10, 30}, {0, 450}, {11, 30}, {-3, 450}};
    for (auto [speed, delay] : cases)
        EXPECT_EQ(dealDelayOfSpeed(speed), delay) << "speed " << speed;
}

}  // namespace
}  // namespace gridora::dealing_test
