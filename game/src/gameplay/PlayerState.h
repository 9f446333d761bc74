#pragma once

namespace plumeo {

enum PlayerState : int {
    PLAYER_IDLE = 0,
    PLAYER_FLYING = 1,
    PLAYER_SLIDING = 2,
    /// One frame on the ground without its drag, which equipment asks for.
    PLAYER_ROLLING = 3,
    PLAYER_DYING = 4,
    PLAYER_DEAD = 5,
};

/// Which death the bird is to die.
enum PlayerDeadState : int {
    DEAD_ON_GROUND = 0,
    DEAD_IN_SEWER = 1,
    DEAD_BY_SIGNAL = 2,
    DEAD_IN_TRASH = 3,
    DEAD_NONE = 4,
    /// The death has begun to play.
    DEAD_ANIMATING = 5,
};

}  // namespace plumeo
