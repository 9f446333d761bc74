#pragma once

namespace drive {

/// What a script can see of the game. All but `objects` are 0 until the first screen is shown.
struct GameState {
    int screen = 0;  ///< A `plumeo::ScreenId`.
    int coins = 0;
    int diamonds = 0;
    int lives = 0;
    int level = 0;
    int score = 0;
    int best = 0;
    int objects = 0;  ///< Live counted objects.
};

GameState readGameState();

}  // namespace drive
