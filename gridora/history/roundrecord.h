#pragma once
// One round of the twelve-lines game as the run's history keeps it, and the
// lines of the history file.
//
// Plain comma-separated text that a spreadsheet opens:
//
//   gridora history,1
//   round,time,bets,total bet,dealt,drawn,lines won,win,jacks bonus,four kind bonus,jack pot,credit after,additional game,additional result
//   1,2026-12-14T02:30:05,1 1 1 1 1 0 0 0 0 0 0 0,5,AH 2B ... (25),KV 2B ... (25),3:Two Pair:2;7:Flush:10,12,0,0,0,140,coin,24
//
// The first line names the program and the format's version; the second
// names the columns; then one line a round, in the order played. "bets" are
// the twelve lines' bets (rows 1..5, columns 6..10, the diagonals 11 and
// 12); "dealt" and "drawn" the 25 cells row by row, each a card as the game
// names it (rank A 2..9 1 J Q K, suit H B V K, the joker PP) or "--" for an
// empty cell. "lines won" lists line:hand:win for each paying line,
// separated by ";". "win" is what the lines paid, the bonus columns what a
// bonus meter and the jackpot paid into it; "additional game" is coin,
// big-small or red-black (empty for none) and "additional result" what it
// paid into the credit; "credit after" the credit when the round was over.
//
// A line that does not parse is skipped and counted; a file of a later
// version is not read.

#include "core/rules/historytext.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridora {

struct LineWin {
    int line = 0;   // 1..12
    std::string hand;
    int win = 0;
    bool operator==(const LineWin&) const = default;
};

struct RoundRecord {
    int round = 0;
    std::string time;   // local time, "2026-12-14T02:30:05"
    std::array<int, 12> bets{};
    std::array<int, 25> dealt{};   // card codes (ace last), or an empty cell
    std::array<int, 25> drawn{};
    std::vector<LineWin> linesWon;
    int win = 0;
    int jacksBonus = 0;
    int fourKindBonus = 0;
    int jackPot = 0;
    int creditAfter = 0;
    std::string additionalGame;   // "coin", "big-small", "red-black" or empty
    int additionalResult = 0;

    int totalBet() const;
    bool operator==(const RoundRecord&) const = default;
};

namespace history {

constexpr int Version = 1;
constexpr std::string_view Program = "gridora history";
constexpr std::size_t MaxLine = 2048;

std::string versionLine();
std::string headerLine();
std::string toLine(const RoundRecord& record);
std::optional<RoundRecord> fromLine(std::string_view line);

using ReadResult = core::historytext::Read<RoundRecord>;
ReadResult read(std::string_view text);

}  // namespace history
}  // namespace gridora
