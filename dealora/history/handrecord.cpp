/*
 * Converts one round's HandRecord to and from one comma-separated line of the history file, and
 * reads a whole file's text. toLine writes the 17 columns in the header's order. fromLine splits a
 * line with historytext::fields and parses each column, and it rejects the whole line if any
 * required column fails. The four analysis columns are optional only as a group. Cards are named
 * in AceFirst rank order in both directions, so a written line reads back as the same record. read
 * passes each data row to fromLine through readRecords, along with Program and Version.
 */
#include "handrecord.h"

#include "core/rules/historytext.h"

namespace dealora::history {

namespace {

using core::historytext::field;
using core::historytext::fixed;
using core::historytext::number;
using core::historytext::split;

// The column count given to fields; it must match the names in headerLine and the fields toLine
// writes.
constexpr int Columns = 17;

// The inverse of variantName; an unknown name makes fromLine reject the line.
std::optional<core::Variant> variantOf(std::string_view name)
{
    if (name == "joker")
        return core::Variant::JokerPoker;
    if (name == "jacks")
        return core::Variant::JacksOrBetter;
    if (name == "deuces")
        return core::Variant::DeucesWild;
    return std::nullopt;
}

std::optional<core::CardCode> cardOf(std::string_view name)
{
    return core::cardOfName(name, core::RankOrder::AceFirst);
}

// Needs exactly five space-separated names, each a known card: four names, or one unknown name,
// give nothing.
std::optional<std::array<core::CardCode, 5>> handOf(std::string_view text)
{
    const std::vector<std::string_view> names = split(text, ' ');
    if (names.size() != 5)
        return std::nullopt;
    std::array<core::CardCode, 5> hand{};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto card = cardOf(names[i]);
        if (!card)
            return std::nullopt;
        hand[i] = *card;
    }
    return hand;
}

// The held positions of a list of held cards of this hand, in order.
std::optional<unsigned> maskOf(std::string_view text, const std::array<core::CardCode, 5>& hand)
{
    // An empty field means no card was held: mask 0.
    if (text.empty())
        return 0u;
    unsigned mask = 0;
    std::size_t from = 0;
    for (std::string_view name : split(text, ' ')) {
        const auto card = cardOf(name);
        // The search only moves forward, so the names must come in hand order, and each name takes
        // the next matching position. With dealt "AH KH 2V 7K 9B", "AH KH" gives bits 0 and 1,
        // mask 3. "KH AH" finds KH at 1, then finds no AH after it, runs to 5 and fails. An
        // unreadable name also runs to 5.
        while (from < 5 && (!card || hand[from] != *card))
            ++from;
        if (from == 5)
            return std::nullopt;
        // Post-increment so the next name starts searching past the position just taken.
        mask |= 1u << from++;
    }
    return mask;
}

}  // namespace

// JokerPoker, and any value the switch does not name, give "joker".
const char* variantName(core::Variant variant)
{
    switch (variant) {
    case core::Variant::JacksOrBetter: return "jacks";
    case core::Variant::DeucesWild: return "deuces";
    case core::Variant::JokerPoker: break;
    }
    return "joker";
}

std::string versionLine() { return core::historytext::versionLine(Program, Version); }

std::string headerLine()
{
    // This order fixes the indices fromLine reads, f[0] to f[16].
    return "round,time,variant,bet,dealt,held,drawn,hand,win,credit after,additional game,additional result,"
           "jack pot,best hold,best value,hold value,cost";
}

std::string cardList(const std::array<core::CardCode, 5>& hand, unsigned mask)
{
    std::string list;
    // Bit i selects position i. For example, mask 3 lists the first two cards, and 0 gives an
    // empty string.
    for (int i = 0; i < 5; ++i) {
        if (!(mask & (1u << i)))
            continue;
        if (!list.empty())
            list += ' ';
        list += core::cardName(hand[static_cast<std::size_t>(i)], core::RankOrder::AceFirst);
    }
    return list;
}

std::string toLine(const HandRecord& r)
{
    // The held column lists the dealt cards at the held bits, so fromLine gets the mask back by
    // matching against dealt. Text fields go through field().
    std::string line = std::to_string(r.round) + ',' + field(r.time) + ',' + variantName(r.variant) + ',' +
                       std::to_string(r.bet) + ',' + cardList(r.dealt) + ',' + cardList(r.dealt, r.held) + ',' +
                       cardList(r.drawn) + ',' + field(r.hand) + ',' + std::to_string(r.win) + ',' +
                       std::to_string(r.creditAfter) + ',' + field(r.additionalGame) + ',' +
                       std::to_string(r.additionalResult) + ',' + std::to_string(r.jackPot) + ',';
    // Without a verdict, three commas still give four empty fields, which keeps the count at 17.
    if (r.verdict)
        line += cardList(r.dealt, r.verdict->bestHeld) + ',' + fixed(r.verdict->bestValue, 4) + ',' +
                fixed(r.verdict->heldValue, 4) + ',' + fixed(r.verdict->cost, 4);
    else
        line += ",,,";
    return line;
}

std::optional<HandRecord> fromLine(std::string_view line)
{
    // A missing result, given Columns and MaxLine, rejects the line.
    const auto found = core::historytext::fields(line, Columns, MaxLine);
    if (!found)
        return std::nullopt;
    const std::vector<std::string_view>& f = *found;
    HandRecord r;
    const auto round = number<int>(f[0]);
    const auto variant = variantOf(f[2]);
    const auto bet = number<int>(f[3]);
    const auto dealt = handOf(f[4]);
    const auto drawn = handOf(f[6]);
    const auto win = number<int>(f[8]);
    const auto credit = number<int>(f[9]);
    const auto additional = number<int>(f[11]);
    const auto jackPot = number<int>(f[12]);
    // time, the hand caption and the additional game are kept as text and are not checked.
    if (!round || !variant || !bet || !dealt || !drawn || !win || !credit || !additional || !jackPot)
        return std::nullopt;
    // Parsed only after dealt is known, because the mask is found by matching against the dealt
    // cards.
    const auto held = maskOf(f[5], *dealt);
    if (!held)
        return std::nullopt;
    r.round = *round;
    r.time = std::string(f[1]);
    r.variant = *variant;
    r.bet = *bet;
    r.dealt = *dealt;
    r.held = *held;
    r.drawn = *drawn;
    r.hand = std::string(f[7]);
    r.win = *win;
    r.creditAfter = *credit;
    r.additionalGame = std::string(f[10]);
    r.additionalResult = *additional;
    r.jackPot = *jackPot;
    // The best-hold column is left out of this test because an empty best hold is a valid mask 0.
    // Once any value column is filled, all four must parse.
    if (!(f[14].empty() && f[15].empty() && f[16].empty())) {
        const auto best = maskOf(f[13], *dealt);
        const auto bestValue = number<double>(f[14]);
        const auto heldValue = number<double>(f[15]);
        const auto cost = number<double>(f[16]);
        if (!best || !bestValue || !heldValue || !cost)
            return std::nullopt;
        r.verdict = HoldVerdict{*best, *bestValue, *heldValue, *cost};
    }
    return r;
}

ReadResult read(std::string_view text)
{
    return core::historytext::readRecords<HandRecord>(text, Program, Version,
                                                  [](std::string_view row) { return fromLine(row); });
}

}  // namespace dealora::history
