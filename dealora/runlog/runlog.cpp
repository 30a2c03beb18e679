/*
 * Formats the run log's timestamp and its start and end lines, and decides at which run numbers
 * the log is started anew.
 */
#include "runlog.h"

#include <cstdio>

namespace dealora {

std::string stampText(const Stamp& s)
{
    char text[64];
    // The fields are zero-padded to two, two and four digits.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d, %02d:%02d:%02d", s.day, s.month, s.year, s.hour, s.minute,
                  s.second);
    return text;
}

bool logStartsAfresh(int run)
{
    // Run 100 starts afresh, while 120 does not; 2600 falls between the two ranges and does not.
    if (run >= 50 && run <= 2500)
        return run % 50 == 0;
    if (run >= 3000 && run <= 10000)
        return run % 500 == 0;
    return false;
}

std::vector<std::string> startLines(const Stamp& now, int runNumber)
{
    return {std::string(38, '*'), "dealora ON - " + stampText(now), "game's number  " + std::to_string(runNumber)};
}

std::vector<std::string> endLines(const Stamp& now, int validStaked, int validTaken, int validCredit)
{
    // What the player has (on the table or taken off) against what was put in.
    const long long won = static_cast<long long>(validCredit) + validTaken - validStaked;
    return {"Set on stake " + std::to_string(validStaked), "Taken off " + std::to_string(validTaken),
            "You win " + std::to_string(won > 0 ? won : 0), "You lost " + std::to_string(won > 0 ? 0 : -won),
            "dealora OFF - " + stampText(now)};
}

}  // namespace dealora
