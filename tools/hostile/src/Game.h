#pragma once

#include <span>

namespace hostile {

/// The game side of a hostile run, in a process of its own: the whole game with no window, at the pace of real time.
/// It reaches the home screen, connects to the social network and plays runs for `seconds`, or until its standard
/// input ends. It then prints one line of JSON (the longest frame in real time and in thread time, the median frame,
/// frames, friends) and the line "quitting",
/// and quits. `arguments` are those of the game, after the program's name.
int playGame(double seconds, std::span<const char* const> arguments);

}  // namespace hostile
