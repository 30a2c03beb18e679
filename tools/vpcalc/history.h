#pragma once
// vpcalc history [FILE] [--mistakes]: a run's history as a table, with the
// total cost of the holds that gave value away. Without FILE, the newest
// run in dealora's history folder ($XDG_DATA_HOME/dealora/history, else
// ~/.local/share/dealora/history). --mistakes lists only the hands whose
// hold was not the best, the costliest first.

#include <string>
#include <vector>

namespace vpcalc {

// The exit status: 0 read, 1 no history to read, 2 bad arguments.
int history(const std::vector<std::string>& arguments);

}  // namespace vpcalc
