#include "game/src/components/AtlasComponent.h"

#include "engine/src/render/SpriteFrameCache.h"

namespace plumeo {

void AtlasComponent::loadCache() {
    for (const char* atlas : m_atlases) engine::SpriteFrameCache::shared().addAtlas(atlas);
}

void AtlasComponent::unloadCache() {
    for (const char* atlas : m_atlases) engine::SpriteFrameCache::shared().removeAtlas(atlas);
}

}  // namespace plumeo
