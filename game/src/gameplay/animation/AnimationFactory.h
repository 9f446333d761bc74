#pragma once

#include "game/src/gameplay/animation/Animation.h"
#include "game/src/gameplay/animation/FrameSource.h"

namespace plumeo {

/// Builds the obstacles' animations and the launcher's smoke. The atlas of the frames must be loaded.
class AnimationFactory : public FrameSource {
public:
    static constexpr const char* ANIMATION_CONE_EARTH = "cone_move_earth";
    static constexpr const char* ANIMATION_SIGNAL_EARTH = "signal_move_earth";
    static constexpr const char* ANIMATION_TRASH_EARTH = "trash_move_earth";
    static constexpr const char* ANIMATION_CONE_MARS = "cone_move_mars";
    static constexpr const char* ANIMATION_SIGNAL_MARS = "signal_move_mars";
    static constexpr const char* ANIMATION_TRASH_MARS = "trash_move_mars";
    static constexpr const char* ANIMATION_CONE_1900 = "cone_move_1900";
    static constexpr const char* ANIMATION_SIGNAL_1900 = "signal_move_1900";
    static constexpr const char* ANIMATION_TRASH_1900 = "trash_move_1900";

    /// Each hands one world's three animations to the `AnimationManager`.
    static void registerEarthAnimations();
    static void registerMarsAnimations();
    static void register1900Animations();
    /// Unregisters those of every world.
    static void purgeWorld();

    static Animation* createPlotAnimationEarth();
    static Animation* createSignboardAnimationEarth();
    static Animation* createTrashAnimationEarth();
    static Animation* createPlotAnimationMars();
    static Animation* createSignboardAnimationMars();
    static Animation* createTrashAnimationMars();
    static Animation* createPlotAnimation1900();
    static Animation* createSignboardAnimation1900();
    static Animation* createTrashAnimation1900();
    /// A node that runs it keeps it playing, so the caller need not hold it.
    static Animation* createVaraSmokeAnimation();
};

}  // namespace plumeo
