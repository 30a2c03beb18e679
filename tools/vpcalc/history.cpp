/*
 * Implements the history command: it picks one file, either the one named or the newest run-*.csv
 * in the dealora or gridora history folder, reads it whole and prints a line per round followed by
 * a totals line. The text always goes to the dealora reader first. Only when that reader calls it
 * no history and the text starts with the gridora program name and a comma is it handed to
 * printGridora. The command returns 0 once it has printed, 1 for a file that cannot be read or is
 * no usable history, and 2 for bad arguments, including --mistakes on a twelve-lines run.
 */
#include "history.h"

#include "dealora/history/handrecord.h"
#include "gridora/history/roundrecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vpcalc {

namespace {

// A file above 16 MiB is refused by its size alone, before anything is read into memory.
constexpr std::uintmax_t MaxFileBytes = 16 * 1024 * 1024;

std::filesystem::path historyFolder(const char* program)
{
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is ignored in favour of HOME/.local/share; with neither set, the
    // base stays empty and the result is the relative path program/history.
    if (data && std::filesystem::path(data).is_absolute())
        base = data;
    else if (const char* home = std::getenv("HOME"))
        base = std::filesystem::path(home) / ".local/share";
    return base / program / "history";
}

// The newest run-*.csv of the folder; empty when there is none.
std::filesystem::path newestRun(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::path newest;
    // The error-code overload means a missing or unreadable folder gives no entries and so an
    // empty path, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Names are compared as strings, so the greatest name wins; with run-YYYYMMDD-HHMMSS
        // names, run-20261214-023000 beats run-20261213-200000.
        if (name.rfind("run-", 0) == 0 && entry.path().extension() == ".csv" &&
            (newest.empty() || name > newest.filename().string()))
            newest = entry.path();
    }
    return newest;
}

void printRecord(const dealora::HandRecord& r)
{
    const std::string held = dealora::history::cardList(r.dealt, r.held);
    // A round with no verdict prints "?" for both best hold and cost, because cost keeps its "?"
    // when snprintf is skipped.
    const std::string best = r.verdict ? dealora::history::cardList(r.dealt, r.verdict->bestHeld) : "?";
    char cost[32] = "?";
    if (r.verdict)
        std::snprintf(cost, sizeof cost, "%.2f", r.verdict->cost);
    std::string additional = r.additionalGame;
    // The additional result is printed only when a game is named, and the jack pot is joined on
    // with ", " only after text is already there.
    if (!additional.empty())
        additional += " " + std::to_string(r.additionalResult);
    if (r.jackPot > 0)
        additional += (additional.empty() ? "" : ", ") + std::string("jack pot ") + std::to_string(r.jackPot);
    // Empty held or best-hold lists print as "-" so the columns stay aligned.
    std::printf("%5d  %-6s %4d  %-14s  %-14s  %-14s  %7s  %6d  %7d  %s\n", r.round, dealora::history::variantName(r.variant), r.bet,
                dealora::history::cardList(r.dealt).c_str(), held.empty() ? "-" : held.c_str(),
                best.empty() ? "-" : best.c_str(), cost, r.win, r.creditAfter, additional.c_str());
}

// A twelve-lines run: a line a round.
int printGridora(const std::filesystem::path& file, const std::string& text)
{
    // Outcome handling mirrors the dealora path, except that versions are checked against the
    // gridora history's own Version.
    const gridora::history::ReadResult result = gridora::history::read(text);
    using Outcome = gridora::history::ReadResult::Outcome;
    if (result.outcome == Outcome::NotAHistory) {
        std::fprintf(stderr, "vpcalc: %s is not a dealora or gridora history\n", file.string().c_str());
        return 1;
    }
    if (result.outcome == Outcome::LaterVersion) {
        std::fprintf(stderr, "vpcalc: %s is a history of version %d; this vpcalc reads version %d\n",
                     file.string().c_str(), result.version, gridora::history::Version);
        return 1;
    }
    std::printf("%s\n", file.string().c_str());
    std::printf("%5s  %5s  %-34s  %6s  %7s  %7s  %s\n", "Round", "Bet", "Lines won", "Win", "Bonuses", "Credit",
                "Additional game");
    // These sums are long long, so totals over a long run stay apart from the int width of each
    // round's figures.
    long long staked = 0, won = 0;
    for (const gridora::RoundRecord& r : result.records) {
        std::string lines;
        for (const gridora::LineWin& l : r.linesWon)
            lines += (lines.empty() ? "" : ", ") + std::to_string(l.line) + " " + l.hand;
        std::string additional = r.additionalGame;
        if (!additional.empty())
            additional += " " + std::to_string(r.additionalResult);
        // The Bonuses column is the sum of the jacks bonus, the four-kind bonus and the jack pot.
        std::printf("%5d  %5d  %-34s  %6d  %7d  %7d  %s\n", r.round, r.totalBet(), lines.empty() ? "-" : lines.c_str(),
                    r.win, r.jacksBonus + r.fourKindBonus + r.jackPot, r.creditAfter, additional.c_str());
        staked += r.totalBet();
        won += r.win;
    }
    std::printf("%zu round%s, %lld credits bet, %lld won on the lines", result.records.size(),
                result.records.size() == 1 ? "" : "s", staked, won);
    if (result.damagedLines > 0)
        std::printf(", %d damaged line%s skipped", result.damagedLines, result.damagedLines == 1 ? "" : "s");
    std::printf("\n");
    return 0;
}

}  // namespace

int history(const std::vector<std::string>& arguments)
{
    bool mistakesOnly = false;
    const char* program = "dealora";
    std::filesystem::path file;
    // A lone "-" is only one character long, so it falls through to be taken as the file, not as
    // an option.
    for (const std::string& argument : arguments) {
        if (argument == "--mistakes") {
            mistakesOnly = true;
        } else if (argument == "--gridora") {
            program = "gridora";
        } else if (argument.size() > 1 && argument[0] == '-') {
            std::fprintf(stderr, "vpcalc: unknown option '%s'\n", argument.c_str());
            return 2;
        } else if (file.empty()) {
            file = argument;
        } else {
            std::fprintf(stderr, "vpcalc: history reads one file\n");
            return 2;
        }
    }
    if (file.empty()) {
        file = newestRun(historyFolder(program));
        if (file.empty()) {
            std::fprintf(stderr, "vpcalc: no run in %s\n", historyFolder(program).string().c_str());
            return 1;
        }
    }
    std::error_code error;
    // file_size fails for a missing path or a folder, and together with the stream check that
    // covers everything reported as cannot be read.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        std::fprintf(stderr, "vpcalc: %s cannot be read\n", file.string().c_str());
        return 1;
    }
    if (size > MaxFileBytes) {
        std::fprintf(stderr, "vpcalc: %s is larger than a history can be\n", file.string().c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const dealora::history::ReadResult result = dealora::history::read(text.str());
    using Outcome = dealora::history::ReadResult::Outcome;
    if (result.outcome == Outcome::NotAHistory) {
        // The prefix check lets a gridora file fall back to its own reader, where version and
        // damage are judged afresh.
        if (text.str().rfind(std::string(gridora::history::Program) + ",", 0) == 0) {
            if (mistakesOnly) {
                std::fprintf(stderr, "vpcalc: %s is a twelve-lines run: it has no holds to judge\n", file.string().c_str());
                return 2;
            }
            return printGridora(file, text.str());
        }
        std::fprintf(stderr, "vpcalc: %s is not a dealora or gridora history\n", file.string().c_str());
        return 1;
    }
    if (result.outcome == Outcome::LaterVersion) {
        std::fprintf(stderr, "vpcalc: %s is a history of version %d; this vpcalc reads version %d\n",
                     file.string().c_str(), result.version, dealora::history::Version);
        return 1;
    }
    // Counting walks result.records rather than shown, so the totals line covers every round even
    // when --mistakes filters the rows.
    std::vector<dealora::HandRecord> shown = result.records;
    int mistakes = 0, unjudged = 0;
    double cost = 0;
    for (const dealora::HandRecord& r : result.records) {
        if (!r.verdict)
            ++unjudged;
        else if (r.mistake()) {
            ++mistakes;
            cost += r.verdict->cost;
        }
    }
    if (mistakesOnly) {
        std::erase_if(shown, [](const dealora::HandRecord& r) { return !r.mistake(); });
        // The stable sort orders costliest first and keeps round order among equal costs; for
        // example, costs 1.27 and 0.14 list round 2 before round 3.
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return a.verdict->cost > b.verdict->cost;
        });
    }
    std::printf("%s\n", file.string().c_str());
    std::printf("%5s  %-6s %4s  %-14s  %-14s  %-14s  %7s  %6s  %7s  %s\n", "Round", "Game", "Bet", "Dealt", "Held",
                "Best hold", "Cost", "Win", "Credit", "Additional game");
    for (const dealora::HandRecord& r : shown)
        printRecord(r);
    // "round" and "mistake" gain an s for any count but 1, so zero prints as "0 mistakes".
    std::printf("%zu round%s, %d mistake%s costing %.2f credits", result.records.size(),
                result.records.size() == 1 ? "" : "s", mistakes, mistakes == 1 ? "" : "s", cost);
    if (unjudged > 0)
        std::printf(", %d not analysed", unjudged);
    if (result.damagedLines > 0)
        std::printf(", %d damaged line%s skipped", result.damagedLines, result.damagedLines == 1 ? "" : "s");
    std::printf("\n");
    return 0;
}

}  // namespace vpcalc
