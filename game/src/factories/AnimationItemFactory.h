#pragma once

#include <string_view>

#include "game/src/gameplay/animation/Animation.h"

namespace plumeo {

/// Builds the animations of the equipment. The items' atlas must be loaded.
class AnimationItemFactory {
public:
    /// Hands each to the `AnimationManager` under its item's name.
    static void registerAllAnimations();
    /// Null for an item that does not move.
    static Animation* createAnimation(std::string_view itemName);
};

}  // namespace plumeo
