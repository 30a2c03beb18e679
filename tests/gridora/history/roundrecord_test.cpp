// The run's history lines of the twelve-lines game: what is written reads
// back the same, and a damaged line costs only its round.
#include "gridora/history/roundrecord.h"

#include "core/rules/cards.h"
#include "gridora/round/grid.h"

#include <gtest/gtest.h>

namespace gridora::roundrecord_test {
namespace {

using namespace gridora::history;

// Every field is filled: gaps and a joker in the drawn grid, two winning lines, a bonus and an
// additional game. The written line thus exercises each column's format at once.
RoundRecord aRound()
{
    RoundRecord r;
    r.round = 3;
    r.time = "2026-12-14T02:30:05";
    // These bets sum to 12, the total the line carries right after them (",12,").
    r.bets = {1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 5};
    for (int i = 0; i < 25; ++i) {
        r.dealt[static_cast<std::size_t>(i)] = i + 1;   // 2H .. AH, 2B ..
        // The first five drawn cells are EmptyCard, each written as "--", which is what the second
        // check looks for.
        r.drawn[static_cast<std::size_t>(i)] = i < 5 ? EmptyCard : 52 - i;
    }
    // The last drawn cell holds the joker, so a non-deck card must also write and read back.
    r.drawn[24] = core::JokerCode;
    r.linesWon = {{3, "Two Pair", 2}, {12, "Flush", 25}};
    r.win = 27;
    r.jacksBonus = 104;
    r.jackPot = 0;
    r.creditAfter = 230;
    r.additionalGame = "coin";
    r.additionalResult = 54;
    return r;
}

TEST(RoundRecordLine, WrittenAsDocumentedAndReadBackTheSame)
{
    const RoundRecord r = aRound();
    const std::string line = toLine(r);
    EXPECT_EQ(line.substr(0, 61), "3,2026-12-14T02:30:05,1 1 1 1 1 2 0 0 0 0 0 5,12,2H 3H 4H 5H ");
    EXPECT_NE(line.find(",-- -- -- -- -- "), std::string::npos) << line;
    // Won lines are written as line:hand:win joined by ';', then the win of 27 and the later
    // fields in order, ending with credit 230, the game "coin" and its result 54.
    EXPECT_NE(line.find(",3:Two Pair:2;12:Flush:25,27,104,0,0,230,coin,54"), std::string::npos) << line;
    RoundRecord quiet = r;
    quiet.linesWon.clear();
    quiet.additionalGame.clear();
    // The round trip is run both filled and with no lines won and no additional game, so empty
    // lists and strings must also survive toLine and fromLine unchanged.
    for (const RoundRecord& record : {r, quiet}) {
        const auto back = fromLine(toLine(record));
        ASSERT_TRUE(back) << toLine(record);
        EXPECT_EQ(*back, record);
    }
}

TEST(RoundRecordLine, DamagedLinesAreRefusedAndFilesReadWhatTheyCan)
{
    const std::string good = toLine(aRound());
    // The lambda swaps the first occurrence of from in the good line. Each damaged line then
    // differs from a readable one in a single place, and that place alone causes its refusal.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string line = good;
        line.replace(line.find(from), from.size(), to);
        return line;
    };
    for (const std::string& line : {replaced(",12,", ",13,"),               // the total disagrees
                                    replaced("1 1 1 1 1 2", "1 1 1 1 2"),     // eleven bets
                                    replaced("2H 3H", "2H 3X"),               // no such card
                                    replaced("3:Two Pair:2", "13:Two Pair:2"),  // no line 13
                                    replaced("12:Flush:25", "12:Flush"),
                                    good.substr(0, good.size() / 2), std::string()})
        EXPECT_FALSE(fromLine(line)) << line;
    // A version line, a header, and a "broken" line between two good rounds: the file still reads,
    // both rounds are kept and one damaged line is counted.
    const ReadResult file = read(versionLine() + "\n" + headerLine() + "\n" + good + "\nbroken\n" + good + "\n");
    EXPECT_EQ(file.outcome, ReadResult::Outcome::Read);
    EXPECT_EQ(file.records.size(), 2u);
    EXPECT_EQ(file.damagedLines, 1);
    // A higher version number under the same heading is reported as LaterVersion; a different
    // heading as NotAHistory.
    EXPECT_EQ(read("gridora history,2\n").outcome, ReadResult::Outcome::LaterVersion);
    EXPECT_EQ(read("dealora history,1\n").outcome, ReadResult::Outcome::NotAHistory);
}

}  // namespace
}  // namespace gridora::roundrecord_test
