#pragma once
// The lines of the run log "stat.log": three when a run starts, five when it
// ends, and the run numbers at which the log starts afresh.

#include <string>
#include <vector>

namespace dealora {

struct Stamp {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// dd/mm/yyyy, hh:mm:ss
std::string stampText(const Stamp& stamp);

// Runs 50, 100, ..., 2500 and 3000, 3500, ..., 10000 start a new log.
bool logStartsAfresh(int runNumber);

std::vector<std::string> startLines(const Stamp& now, int runNumber);
// The win or loss is the credit of the snapshot plus what was taken off,
// less the stake: at the end the credit has been taken off and is 0.
std::vector<std::string> endLines(const Stamp& now, int validStaked, int validTaken, int validCredit);

}  // namespace dealora
