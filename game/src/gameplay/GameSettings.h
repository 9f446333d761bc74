#pragma once

#include "game/src/utils/Singleton.h"

namespace plumeo {

/// The constants of the bird's physics, from config/settings.json. Lengths are points of a view 960 wide.
class GameSettings : public Singleton<GameSettings> {
public:
    /// Factors on the velocity at a bounce; the vertical one is negative.
    static inline float BOUNCE_X = 0;
    static inline float BOUNCE_Y = 0;
    /// The share of the speed that the air takes in a second.
    static inline float FRICTION = 0;
    /// The constant deceleration on the ground.
    static inline float GLIDING_COEFF = 0;
    static inline float GRAVITATION = 0;
    /// The share of the speed that the ground takes in a second.
    static inline float GROUND_FRICTION = 0;
    /// Already multiplied by `Scaler::PixelScale`.
    static inline float POWER_OF_SHOOT = 0;
    /// A bounce that leaves less upward speed than this becomes a slide. Long frames feed each bounce, so it must
    /// be above a third of `GRAVITATION` for the bird to settle on a wide view at 20 frames a second.
    static inline float SLIDING_VELOCITY = 0;

    /// Needs the asset set to be chosen. What is missing or no number reads 0.
    void load();
};

}  // namespace plumeo
