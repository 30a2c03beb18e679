/*
 * Turns a round of the twelve-lines game into one comma-separated line of 14 columns and back, and
 * reads a whole history text through the shared reader with this program's name and version. Cards
 * are written by name with "--" for an empty cell, bets as twelve numbers, and the won lines as
 * line:hand:win items joined by semicolons. fromLine refuses any line whose columns don't parse or
 * whose total disagrees with its bets.
 */
#include "roundrecord.h"

#include "core/rules/cards.h"
#include "core/rules/historytext.h"

#include <numeric>

namespace gridora {

int RoundRecord::totalBet() const { return std::accumulate(bets.begin(), bets.end(), 0); }

namespace history {

namespace {

using core::historytext::field;
using core::historytext::number;
using core::historytext::split;

constexpr int Columns = 14;
// Any code outside 0..52 is written as "--", so reading gives back this value rather than the code
// first stored.
constexpr int EmptyCell = 60;   // what an empty cell of the grid holds
// Handed to field as the characters the hand name must not carry, since linesOf splits on them.
constexpr std::string_view LineWinForbidden = ":;";

std::string cardName(int code)
{
    if (code < 0 || code > 52)
        return "--";
    return core::cardName(code, core::RankOrder::AceLast);
}

std::optional<int> cardOf(std::string_view name)
{
    if (name == "--")
        return EmptyCell;
    return core::cardOfName(name, core::RankOrder::AceLast);
}

template <std::size_t N>
std::string joined(const std::array<int, N>& values, bool cards)
{
    std::string text;
    for (std::size_t i = 0; i < N; ++i)
        text += (i ? " " : "") + (cards ? cardName(values[i]) : std::to_string(values[i]));
    return text;
}

template <std::size_t N>
std::optional<std::array<int, N>> parsed(std::string_view text, bool cards)
{
    const std::vector<std::string_view> items = split(text, ' ');
    // Exactly N space-separated items are needed, and one bad item rejects the whole array.
    if (items.size() != N)
        return std::nullopt;
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto value = cards ? cardOf(items[i]) : number<int>(items[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return values;
}

std::optional<std::vector<LineWin>> linesOf(std::string_view text)
{
    std::vector<LineWin> lines;
    // An empty column is a round that won no line, not an error.
    if (text.empty())
        return lines;
    for (std::string_view item : split(text, ';')) {
        const std::vector<std::string_view> parts = split(item, ':');
        // Each item needs exactly three parts, e.g. "3:<hand>:20"; a line outside 1..12 or a
        // non-number rejects the whole column.
        const auto line = parts.size() == 3 ? number<int>(parts[0]) : std::nullopt;
        const auto win = parts.size() == 3 ? number<int>(parts[2]) : std::nullopt;
        if (!line || !win || *line < 1 || *line > 12)
            return std::nullopt;
        lines.push_back({*line, std::string(parts[1]), *win});
    }
    return lines;
}

}  // namespace

std::string versionLine() { return core::historytext::versionLine(Program, Version); }

std::string headerLine()
{
    return "round,time,bets,total bet,dealt,drawn,lines won,win,jacks bonus,four kind bonus,jack pot,credit after,"
           "additional game,additional result";
}

std::string toLine(const RoundRecord& r)
{
    std::string won;
    for (const LineWin& line : r.linesWon) {
        // Lines outside 1..12 are left out, since fromLine would refuse them.
        if (line.line < 1 || line.line > 12)
            continue;
        won += (won.empty() ? "" : ";") + std::to_string(line.line) + ':' + field(line.hand, LineWinForbidden) +
               ':' + std::to_string(line.win);
    }
    // Column order must match headerLine and the indices fromLine reads.
    return std::to_string(r.round) + ',' + field(r.time) + ',' + joined(r.bets, false) + ',' +
           std::to_string(r.totalBet()) + ',' + joined(r.dealt, true) + ',' + joined(r.drawn, true) + ',' + won +
           ',' + std::to_string(r.win) + ',' + std::to_string(r.jacksBonus) + ',' + std::to_string(r.fourKindBonus) +
           ',' + std::to_string(r.jackPot) + ',' + std::to_string(r.creditAfter) + ',' + field(r.additionalGame) +
           ',' + std::to_string(r.additionalResult);
}

std::optional<RoundRecord> fromLine(std::string_view line)
{
    // Without a result from fields, the line is refused.
    const auto found = core::historytext::fields(line, Columns, MaxLine);
    if (!found)
        return std::nullopt;
    const std::vector<std::string_view>& f = *found;
    // All columns are parsed first and checked together; the time and the additional game's name
    // are taken as text without a check.
    const auto round = number<int>(f[0]);
    const auto bets = parsed<12>(f[2], false);
    const auto total = number<int>(f[3]);
    const auto dealt = parsed<25>(f[4], true);
    const auto drawn = parsed<25>(f[5], true);
    const auto won = linesOf(f[6]);
    const auto win = number<int>(f[7]);
    const auto jacks = number<int>(f[8]);
    const auto fourKind = number<int>(f[9]);
    const auto jackPot = number<int>(f[10]);
    const auto credit = number<int>(f[11]);
    const auto additional = number<int>(f[13]);
    if (!round || !bets || !total || !dealt || !drawn || !won || !win || !jacks || !fourKind || !jackPot || !credit ||
        !additional)
        return std::nullopt;
    RoundRecord r;
    r.round = *round;
    r.time = std::string(f[1]);
    r.bets = *bets;
    r.dealt = *dealt;
    r.drawn = *drawn;
    r.linesWon = *won;
    r.win = *win;
    r.jacksBonus = *jacks;
    r.fourKindBonus = *fourKind;
    r.jackPot = *jackPot;
    r.creditAfter = *credit;
    r.additionalGame = std::string(f[12]);
    r.additionalResult = *additional;
    // The total is written for the spreadsheet; it must agree with the bets.
    if (*total != r.totalBet())
        return std::nullopt;
    return r;
}

ReadResult read(std::string_view text)
{
    return core::historytext::readRecords<RoundRecord>(text, Program, Version,
                                                  [](std::string_view row) { return fromLine(row); });
}

}  // namespace history
}  // namespace gridora
