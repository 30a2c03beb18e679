// vpcalc: exact hold values and paytable returns of the video poker game.
//
//   vpcalc return VARIANT [--pays P1,P2,...]
//       the return under optimal play (payout per unit bet), then one line
//       per paying row: caption, multiplier, probability
//   vpcalc holds VARIANT C1 C2 C3 C4 C5 [--pays P1,P2,...]
//       the 32 holds of a dealt hand, best first: the held cards ("--" for a
//       discarded position), the expected payout per unit bet, what the hold
//       gives away against the best, and the number of final hands per class
//
// VARIANT is joker, jacks or deuces. Cards are named as the game names them:
// a rank letter (A, 2..9, 1 for the ten, J, Q, K) and a suit letter (H, B, V,
// K), PP for the joker. --pays gives one multiplier per paying row of the
// variant, top row first; without it the game's own paytable is used.
//
// --dealora-charges counts what the dealora table charges: a draw costs the
// bet again unless all five cards are held, and Deal with nothing held deals
// a new hand (worth what a fresh hand is worth, less its bet, as the game's
// trainer counts it). The value of a hold is then its payout less the draw's bet;
// the return is the payout per bet charged, followed by a line with the bets
// charged per dealt hand. Without it, one bet pays for the whole round, as
// video poker is usually counted.
//
//   vpcalc history [FILE] [--mistakes] [--gridora]
//       a run's history (the newest run without FILE) as a table and the
//       total cost of the holds that were not the best (history.h)
//
// Bad arguments print one line to the standard error and end with status 2.
#include "history.h"

#include "dealora/analysis/drawcounts.h"
#include "dealora/analysis/holdanalyzer.h"
#include "dealora/analysis/optimalreturn.h"
#include "dealora/analysis/pays.h"

#include "core/rules/cards.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int BadArguments = 2;
constexpr const char* Usage =
    "usage: vpcalc return VARIANT [--pays P1,P2,...] [--dealora-charges] | "
    "vpcalc holds VARIANT C1 C2 C3 C4 C5 [--pays P1,P2,...] [--dealora-charges] | "
    "vpcalc history [FILE] [--mistakes] [--gridora]";

struct Failure {
    std::string message;
};

core::Variant parseVariant(const std::string& name)
{
    if (name == "joker")
        return core::Variant::JokerPoker;
    if (name == "jacks")
        return core::Variant::JacksOrBetter;
    if (name == "deuces")
        return core::Variant::DeucesWild;
    throw Failure{"unknown variant '" + name + "' (joker, jacks or deuces)"};
}

const char* variantName(core::Variant variant)
{
    switch (variant) {
    case core::Variant::JacksOrBetter: return "jacks";
    case core::Variant::DeucesWild: return "deuces";
    default: return "joker";
    }
}

core::CardCode parseCard(const std::string& text, core::Variant variant)
{
    std::string name = text;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (name == "PP") {
        if (variant != core::Variant::JokerPoker)
            throw Failure{std::string("the joker PP is not in the deck of ") + variantName(variant)};
        return core::JokerCode;
    }
    const int rank = name.size() == 2 ? core::rankValue(name[0]) : 0;
    const int suit = name.size() == 2 ? core::suitValue(name[1]) : 0;
    if (rank < 2 || rank > 14 || suit < 1 || suit > 4)
        throw Failure{"'" + text + "' is not a card (rank A, 2..9, 1, J, Q, K and suit H, B, V, K; PP the joker)"};
    return core::cardCode(rank, suit, core::RankOrder::AceFirst);
}

dealora::Pays parsePays(const std::string& list, core::Variant variant)
{
    std::vector<std::int64_t> multipliers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const bool digits = !item.empty() && item.size() <= 7 &&
                            std::all_of(item.begin(), item.end(), [](unsigned char c) { return std::isdigit(c); });
        if (!digits || std::stoll(item) > dealora::MaxMultiplier)
            throw Failure{"--pays: '" + item + "' is not a multiplier (a whole number from 0 to " +
                          std::to_string(dealora::MaxMultiplier) + ")"};
        multipliers.push_back(std::stoll(item));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    const std::size_t rows = dealora::Pays::payingRows(variant).size();
    if (multipliers.size() != rows)
        throw Failure{std::string("--pays: ") + variantName(variant) + " has " + std::to_string(rows) +
                      " paying rows, got " + std::to_string(multipliers.size()) + " multipliers"};
    return *dealora::Pays::fromList(variant, multipliers);
}

struct Request {
    std::string command;
    core::Variant variant = core::Variant::JokerPoker;
    std::vector<std::string> cards;
    std::optional<std::string> pays;
    dealora::Charging charging = dealora::Charging::OncePerRound;
};

Request parseArguments(int argc, char** argv)
{
    Request request;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pays") {
            if (i + 1 >= argc)
                throw Failure{"--pays needs a list of multipliers"};
            request.pays = argv[++i];
        } else if (arg.rfind("--pays=", 0) == 0) {
            request.pays = arg.substr(7);
        } else if (arg == "--dealora-charges") {
            request.charging = dealora::Charging::AsDealora;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw Failure{"unknown option '" + arg + "'"};
        } else {
            words.push_back(arg);
        }
    }
    if (words.size() < 2)
        throw Failure{Usage};
    request.command = words[0];
    if (request.command != "return" && request.command != "holds")
        throw Failure{"unknown command '" + request.command + "' (return or holds)"};
    request.variant = parseVariant(words[1]);
    request.cards.assign(words.begin() + 2, words.end());
    if (request.command == "return" && !request.cards.empty())
        throw Failure{"return takes no cards"};
    if (request.command == "holds" && request.cards.size() != 5)
        throw Failure{"holds needs five cards, got " + std::to_string(request.cards.size())};
    return request;
}

int threads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void printReturn(const Request& request, const dealora::Pays& pays)
{
    const dealora::DrawCounts tables(request.variant, threads());
    const dealora::OptimalReturn result = dealora::optimalReturn(tables, pays, threads(), request.charging);
    std::printf("%.10f\n", result.value);
    std::size_t width = 0;
    for (int row : dealora::Pays::payingRows(request.variant))
        width = std::max(width, dealora::Pays::className(request.variant, row).size());
    for (int row : dealora::Pays::payingRows(request.variant))
        std::printf("%-*s  %7lld  %.10f\n", static_cast<int>(width),
                    dealora::Pays::className(request.variant, row).c_str(),
                    static_cast<long long>(pays.perClass[row]), result.probability[row]);
    if (request.charging == dealora::Charging::AsDealora)
        std::printf("%-*s  %7s  %.10f\n", static_cast<int>(width), "Bets per round", "", result.betsPerRound);
}

void printHolds(const Request& request, const dealora::Pays& pays)
{
    dealora::DealtHand hand;
    for (int i = 0; i < 5; ++i) {
        hand[i] = parseCard(request.cards[i], request.variant);
        for (int j = 0; j < i; ++j)
            if (hand[j] == hand[i])
                throw Failure{"the card " + request.cards[i] + " is dealt twice"};
    }
    const dealora::DrawCounts tables(request.variant, threads());
    // As the table charges, Deal with nothing held is worth a fresh hand less
    // its bet: the whole paytable is played out first, to value the fresh
    // hand as the game's trainer does.
    const auto analysis =
        request.charging == dealora::Charging::AsDealora
            ? dealora::tableAnalyzer(tables, pays, dealora::optimalReturn(tables, pays, threads(), request.charging))
                  .analyze(hand)
            : dealora::HoldAnalyzer(tables, pays).analyze(hand);

    // Columns: the classes that pay, then "No win".
    std::vector<int> classes = dealora::Pays::payingRows(request.variant);
    classes.push_back(0);
    const bool net = request.charging == dealora::Charging::AsDealora;
    std::printf("%-14s  %12s  %12s", "Hold", net ? "Value" : "EV", "Cost");
    for (int c : classes)
        std::printf("  %s", dealora::Pays::className(request.variant, c).c_str());
    std::printf("\n");
    for (const auto& hold : analysis->ranked()) {
        std::string held;
        for (int i = 0; i < 5; ++i)
            held += (i ? " " : "") +
                    ((hold.held & (1u << i)) ? core::cardName(hand[i], core::RankOrder::AceFirst) : std::string("--"));
        std::printf("%-14s  %12.8f  %12.8f", held.c_str(), hold.value(), analysis->cost(hold.held));
        for (int c : classes)
            std::printf("  %*lld", static_cast<int>(dealora::Pays::className(request.variant, c).size()),
                        static_cast<long long>(hold.finals[c]));
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "history")
        return vpcalc::history(std::vector<std::string>(argv + 2, argv + argc));
    try {
        const Request request = parseArguments(argc, argv);
        const dealora::Pays pays =
            request.pays ? parsePays(*request.pays, request.variant) : dealora::Pays::ofGame(request.variant);
        if (request.command == "return")
            printReturn(request, pays);
        else
            printHolds(request, pays);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "vpcalc: %s\n", failure.message.c_str());
        return BadArguments;
    }
    return 0;
}
