#pragma once
// One round of video poker as the run's history keeps it, and the lines of
// the history file.
//
// The file is plain comma-separated text that a spreadsheet opens:
//
//   dealora history,1
//   round,time,variant,bet,dealt,held,drawn,hand,win,credit after,additional game,additional result,jack pot,best hold,best value,hold value,cost
//   1,2026-12-14T02:30:05,jacks,1,AH KH 2V 7K 9B,AH KH,AH KH QH 3V 4K,,0,99,,,0,AH KH,0.6346,0.6346,0
//
// The first line names the program and the format's version; the second
// names the columns; then one line a round, in the order played. Cards are
// named as the game names them (rank A 2..9 1 J Q K, suit H B V K, the joker
// PP), separated by spaces; "held" and "best hold" list the held cards, an
// empty field for none. "hand" is the paying row's caption, empty for no
// win; "win" what the hand paid, before any additional game; "credit after"
// the credit when the round was over. "additional game" is red-black,
// big-small or roulette (empty for none), "additional result" what it paid
// into the credit. "jack pot" is what the Jack Pot paid, 0 for none. The
// last four columns are the hold analysis on the table's own count, per
// unit bet for the values and in credits for the cost (what the hold made
// gave away against the best at the round's bet); all four empty while the
// analysis was not at hand.
//
// Reading is strict per line and lenient per file: a line that does not
// parse is skipped and counted, so a damaged line costs that round only; a
// file of a later version is not read at all.

#include "core/rules/cards.h"
#include "core/rules/paytables.h"

#include "core/rules/historytext.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dealora {

struct HoldVerdict {
    unsigned bestHeld = 0;   // bit i: position i + 1
    double bestValue = 0;    // per unit bet
    double heldValue = 0;    // the hold made, per unit bet
    double cost = 0;         // credits given away at the round's bet
    bool operator==(const HoldVerdict&) const = default;
};

struct HandRecord {
    int round = 0;
    std::string time;   // local time, "2026-12-14T02:30:05"
    core::Variant variant = core::Variant::JokerPoker;
    int bet = 0;
    std::array<core::CardCode, 5> dealt{};
    unsigned held = 0;   // bit i: position i + 1 held
    std::array<core::CardCode, 5> drawn{};
    std::string hand;    // the paying row, empty for no win
    int win = 0;
    int creditAfter = 0;
    std::string additionalGame;   // "red-black", "big-small", "roulette" or empty
    int additionalResult = 0;     // what it paid into the credit
    int jackPot = 0;
    std::optional<HoldVerdict> verdict;

    bool mistake() const { return verdict && verdict->cost > 0; }
    bool operator==(const HandRecord&) const = default;
};

namespace history {

constexpr int Version = 1;
constexpr std::string_view Program = "dealora history";
constexpr std::size_t MaxLine = 1024;

// The variant as the file names it: joker, jacks, deuces.
const char* variantName(core::Variant variant);

std::string versionLine();
std::string headerLine();
std::string toLine(const HandRecord& record);
// The record of one line; nothing when it does not parse.
std::optional<HandRecord> fromLine(std::string_view line);

// "AH KH 2V": the cards of the mask (all five for 0x1f), in order.
std::string cardList(const std::array<core::CardCode, 5>& hand, unsigned mask = 0x1f);

using ReadResult = core::historytext::Read<HandRecord>;
// The whole text of a file.
ReadResult read(std::string_view text);

}  // namespace history
}  // namespace dealora
