// The run's history lines: what is written reads back the same, a damaged
// line costs only its round, and a file of a later version is left alone.
#include "dealora/history/handrecord.h"

#include <gtest/gtest.h>

namespace dealora::handrecord_test {
namespace {

using namespace dealora::history;

// "PP" is the only name read as the joker. Every other name is a rank letter followed by a suit
// letter, with aces ranked first.
core::CardCode card(const char* name)
{
    if (std::string_view(name) == "PP")
        return core::JokerCode;
    return core::cardCode(core::rankValue(name[0]), core::suitValue(name[1]), core::RankOrder::AceFirst);
}

std::array<core::CardCode, 5> hand(const char* a, const char* b, const char* c, const char* d, const char* e)
{
    return {card(a), card(b), card(c), card(d), card(e)};
}

// Every field is set so that a round trip exercises every column. Held 0b10010 sets bits 1 and 4,
// which are cards 2 and 5: the two kings, in both the dealt and the drawn hand.
HandRecord pairOfKings()
{
    HandRecord r;
    r.round = 7;
    r.time = "2026-12-14T02:30:05";
    r.variant = core::Variant::JacksOrBetter;
    r.bet = 2;
    r.dealt = hand("AH", "KH", "2V", "7K", "KB");
    r.held = 0b10010;   // the kings
    r.drawn = hand("QV", "KH", "3B", "9K", "KB");
    r.hand = "Jacks or Better";
    r.win = 2;
    r.creditAfter = 140;
    r.additionalGame = "red-black";
    r.additionalResult = 4;
    r.verdict = HoldVerdict{0b10010, 1.5361, 1.5361, 0};
    return r;
}

TEST(HandRecordLine, WrittenAsDocumentedAndReadBackTheSame)
{
    const HandRecord r = pairOfKings();
    // The held column is written as the held cards' names, here "KH KB" from bits 1 and 4, not as
    // the bit number. The analysis values are written with four decimals.
    EXPECT_EQ(toLine(r), "7,2026-12-14T02:30:05,jacks,2,AH KH 2V 7K KB,KH KB,QV KH 3B 9K KB,Jacks or Better,2,140,"
                         "red-black,4,0,KH KB,1.5361,1.5361,0.0000");
    HandRecord joker = r;
    joker.variant = core::Variant::JokerPoker;
    joker.dealt = hand("PP", "KH", "2V", "7K", "KB");
    joker.held = 0;   // nothing held: a new deal
    joker.hand.clear();
    joker.additionalGame.clear();
    // The best hold here differs from the empty hold played, and the last value is 2.125 rather
    // than 0, so this record reads back as a mistake.
    joker.verdict = HoldVerdict{0b00001, 0.8125, -0.25, 2.125};
    HandRecord unanalysed = r;
    unanalysed.verdict.reset();
    for (const HandRecord& record : {r, joker, unanalysed}) {
        const auto back = fromLine(toLine(record));
        ASSERT_TRUE(back) << toLine(record);
        EXPECT_EQ(*back, record) << toLine(record);
    }
    // A record without a verdict leaves its last four columns empty. It still reads back equal,
    // with verdict unset.
    EXPECT_EQ(toLine(unanalysed).substr(toLine(unanalysed).size() - 4), ",,,,");
    EXPECT_TRUE(fromLine(toLine(joker))->mistake());
    EXPECT_FALSE(fromLine(toLine(r))->mistake());
}

// A text that would break the line (a comma, a quote, a line break) is not
// written into it.
TEST(HandRecordLine, FieldsNeverBreakTheLine)
{
    HandRecord r = pairOfKings();
    // The comma and the line break would split the line into false columns. Both texts come back
    // empty while the rest of the record still parses.
    r.hand = "Two, Pair";
    r.additionalGame = "red\nblack";
    const auto back = fromLine(toLine(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->hand, "");
    EXPECT_EQ(back->additionalGame, "");
}

TEST(HandRecordLine, DamagedLinesAreRefused)
{
    const std::string good = toLine(pairOfKings());
    // Only the first occurrence is replaced. For ",140," that occurrence is the credit-after
    // column.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string line = good;
        line.replace(line.find(from), from.size(), to);
        return line;
    };
    const std::string lines[] = {
        "",
        good.substr(0, good.size() - 7),             // cut short
        good + ",1",                                  // a column too many
        replaced("jacks", "poker"),                   // no such variant
        replaced("AH KH 2V 7K KB", "AH KH 2V 7K"),    // four cards
        replaced("AH KH 2V 7K KB", "AH KH 2X 7K KB"), // no such suit
        replaced(",KH KB,", ",QH,"),                  // held, but not dealt
        replaced(",140,", ",1e3,"),                   // not a whole number
        replaced("1.5361,1.5361", "1.5361,"),         // half an analysis
        good + std::string(MaxLine, ' '),
    };
    for (const std::string& line : lines)
        EXPECT_FALSE(fromLine(line)) << line;
    // A trailing carriage return is accepted, so lines from files with CRLF endings still parse.
    EXPECT_TRUE(fromLine(good + "\r"));
}

TEST(HistoryFile, ReadsWholeFilesAndCountsWhatItSkips)
{
    const std::string line = toLine(pairOfKings());
    struct Case {
        std::string text;
        ReadResult::Outcome outcome;
        std::size_t records;
        int damaged;
    };
    const Case cases[] = {
        {versionLine() + "\n" + headerLine() + "\n" + line + "\n" + line + "\n", ReadResult::Outcome::Read, 2, 0},
        {versionLine() + "\r\n" + headerLine() + "\r\n" + line + "\r\ngarbage\r\n" + line, ReadResult::Outcome::Read, 2, 1},
        {versionLine() + "\n" + headerLine() + "\n", ReadResult::Outcome::Read, 0, 0},
        {"dealora history,2\n" + headerLine() + "\n" + line + "\n", ReadResult::Outcome::LaterVersion, 0, 0},
        {"gridora history,1\n", ReadResult::Outcome::NotAHistory, 0, 0},
        {"dealora history,x\n", ReadResult::Outcome::NotAHistory, 0, 0},
        {"", ReadResult::Outcome::NotAHistory, 0, 0},
    };
    for (const Case& c : cases) {
        const ReadResult result = read(c.text);
        EXPECT_EQ(result.outcome, c.outcome) << c.text;
        EXPECT_EQ(result.records.size(), c.records) << c.text;
        EXPECT_EQ(result.damagedLines, c.damaged) << c.text;
    }
}

}  // namespace
}  // namespace dealora::handrecord_test
