#pragma once
// vpcalc history [FILE] [--mistakes] [--gridora]: a run's history as a
// table, with the total cost of the holds that gave value away. Without
// FILE, the newest run in dealora's history folder ($XDG_DATA_HOME/dealora/
// history, else ~/.local/share/dealora/history), or gridora's with
// --gridora. --mistakes lists only the hands whose hold was not the best,
// the costliest first. A FILE is read as the history its first line names:
// a twelve-lines run is told round by round with its lines won, bonuses
// and additional games (it has no holds to judge).

#include <string>
#include <vector>

namespace vpcalc {

// The exit status: 0 read, 1 no history to read, 2 bad arguments.
int history(const std::vector<std::string>& arguments);

}  // namespace vpcalc
