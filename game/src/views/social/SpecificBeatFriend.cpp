/*
 * Supplies a new engine layer with no children on every call.
 */
#include "game/src/views/social/SpecificBeatFriend.h"

#include "engine/src/scene/Layer.h"

namespace plumeo {

engine::Layer* SpecificBeatFriend::create() {
    return engine::make<engine::Layer>();
}

}  // namespace plumeo
