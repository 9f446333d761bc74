/*
 * Loads a component's atlases into the shared sprite frame cache and later removes them, sparing
 * those in a static set that a `Keep` fills when made and empties when destroyed.
 */
#include "game/src/components/AtlasComponent.h"

#include "engine/src/render/SpriteFrameCache.h"

namespace plumeo {

void AtlasComponent::loadCache() {
    for (const char* atlas : m_atlases) engine::SpriteFrameCache::shared().addAtlas(atlas);
}

AtlasComponent::Keep::Keep(std::set<std::string> atlases) {
    s_kept = std::move(atlases);
}

AtlasComponent::Keep::~Keep() {
    s_kept.clear();
}

void AtlasComponent::unloadCache() {
    for (const char* atlas : m_atlases) {
        if (!s_kept.contains(atlas)) engine::SpriteFrameCache::shared().removeAtlas(atlas);
    }
}

}  // namespace plumeo
