// The grid's lines, where their labels and markers lie, the bets and the
// credit button.
#include "gridora/round/bets.h"
#include "gridora/round/grid.h"
#include "tablelayout.h"

#include <QLineF>
#include <climits>
#include <gtest/gtest.h>

namespace gridora::grid_test {
namespace {

// Each line's bet stands where the line ends and its number where it begins.
TEST(GridLines, BetAndNumberLabelsBelongToTheirLine)
{
    struct Case {
        int line, betLabel;
    };
    const Case cases[] = {{1, 20}, {2, 21}, {3, 22}, {4, 23}, {5, 24}, {6, 15},
                          {7, 16}, {8, 17}, {9, 18}, {10, 19}, {11, 14}, {12, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(betLabelOfLine(c.line), c.betLabel);
        EXPECT_EQ(lineOfLabel(c.betLabel), c.line);
        EXPECT_EQ(lineOfLabel(c.line), c.line);   // the number label d<line>
    }
    EXPECT_EQ(lineOfLabel(0), 0);
    EXPECT_EQ(lineOfLabel(25), 0);
}

TEST(GridLines, DiagonalsAreReadFromTheirTopCorner)
{
    EXPECT_EQ(lineCells(11), (std::array<int, 5>{1, 7, 13, 19, 25}));
    EXPECT_EQ(lineCells(12), (std::array<int, 5>{5, 9, 13, 17, 21}));
    // Rows and columns: every cell lies on exactly one row and one column,
    // and on a diagonal when it is on one.
    std::array<int, 26> seen{};
    for (int line = 1; line <= 10; ++line)
        for (int cell : lineCells(line))
            ++seen[cell];
    for (int cell = 1; cell <= 25; ++cell)
        EXPECT_EQ(seen[cell], 2) << "cell " << cell;
}

double distance(const QLineF& line, QPointF p)
{
    const QPointF d = line.p2() - line.p1();
    const double cross = d.x() * (p.y() - line.p1().y()) - d.y() * (p.x() - line.p1().x());
    return std::abs(cross) / line.length();
}

double distance(const QRectF& r, QPointF p)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// A marker crosses the centres of its five cards and runs between its number
// and its bet; line 12 is drawn from its bet at the bottom left up to its
// number at the top right.
TEST(TableLayout, MarkersRunThroughTheirCardsFromNumberToBet)
{
    for (int line = 1; line <= 12; ++line) {
        SCOPED_TRACE(line);
        const QLineF marker = layout::markerLine(line);
        for (int cell : lineCells(line))
            EXPECT_LT(distance(marker, layout::cellCentre(cell)), 1.0) << "cell " << cell;
        const QPointF start = line == 12 ? marker.p2() : marker.p1();
        const QPointF end = line == 12 ? marker.p1() : marker.p2();
        EXPECT_LT(distance(layout::labelRect(numberLabelOfLine(line)), start), 8.0);
        EXPECT_LT(distance(layout::labelRect(betLabelOfLine(line)), end), 8.0);
    }
    const QLineF twelve = layout::markerLine(12);
    EXPECT_GT(twelve.p1().y(), twelve.p2().y());
    EXPECT_LT(twelve.p1().x(), twelve.p2().x());
}

TEST(TableLayout, LabelsKeepClearOfTheCardsAndOfEachOther)
{
    for (int a = 1; a <= 24; ++a) {
        const QRectF r = layout::labelRect(a);
        ASSERT_FALSE(r.isEmpty()) << "d" << a;
        EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(r)) << "d" << a;
        for (int cell = 1; cell <= 25; ++cell)
            EXPECT_FALSE(r.intersects(layout::cellRect(cell))) << "d" << a << " on cell " << cell;
        for (int b = a + 1; b <= 24; ++b)
            EXPECT_FALSE(r.intersects(layout::labelRect(b))) << "d" << a << " on d" << b;
    }
}

// ---- bets -------------------------------------------------------------------

TEST(LineBets, ButtonsMoveOnlyTheLinesWhereTheWholeStepFits)
{
    struct Case {
        const char* press;
        int before, after;
    };
    const Case cases[] = {
        {"Bet + right", 88, 98}, {"Bet + right", 89, 89}, {"Bet + right", 98, 98}, {"Bet + right", 0, 10},
        {"Bet + left", 98, 99},  {"Bet + left", 99, 99},  {"Bet - right", 10, 0},  {"Bet - right", 9, 9},
        {"Bet - right", 1, 1},   {"Bet - right", 99, 89}, {"Bet - left", 1, 0},    {"Bet - left", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " from " + std::to_string(c.before));
        LineBets bets;
        bets.LineBet.fill(c.before);
        bets.LineBet[4] = 50;   // a line elsewhere on the scale moves on its own terms
        const std::string p = c.press;
        const bool right = p.find("right") != std::string::npos;
        if (p.rfind("Bet +", 0) == 0)
            bets.raiseAll(right);
        else
            bets.lowerAll(right);
        EXPECT_EQ(bets.bet(1), c.after);
        EXPECT_EQ(bets.bet(12), c.after);
        const int expectedFifth = p.rfind("Bet +", 0) == 0 ? 50 + (right ? 10 : 1) : 50 - (right ? 10 : 1);
        EXPECT_EQ(bets.bet(5), expectedFifth);
    }
}

TEST(LineBets, LineLabelsStopAtTheEnds)
{
    LineBets bets;
    bets.lowerLine(3);
    EXPECT_EQ(bets.bet(3), 0);
    for (int i = 0; i < 120; ++i)
        bets.raiseLine(12);
    EXPECT_EQ(bets.bet(12), 99);
    EXPECT_EQ(bets.total(), 99);
}

// ---- credit -------------------------------------------------------------------

TEST(CreditBook, CapsStopTheCreditButNotWhatWasBooked)
{
    struct Case {
        int credit;
        bool right;
        int creditAfter;
    };
    const Case cases[] = {
        {0, false, 100},           {999800, false, 999900}, {999899, false, 999999},
        {999900, false, 999900},   {0, true, 1000},         {998999, true, 999999},
        {999000, true, 999000},    {999900, true, 999900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.credit) + (c.right ? " right" : " left"));
        CreditBook book{c.credit, 500};
        book.addCredit(c.right);
        EXPECT_EQ(book.Credit, c.creditAfter);
        EXPECT_EQ(book.StakedTotal, 500 + (c.right ? 1000 : 100));
    }
    CreditBook full{999999, INT_MAX - 50};
    full.addCredit(true);
    EXPECT_EQ(full.StakedTotal, INT_MAX);   // grows, never wraps round to a negative
}

}  // namespace
}  // namespace gridora::grid_test
