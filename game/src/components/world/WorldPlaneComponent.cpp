#include "game/src/components/world/WorldPlaneComponent.h"

#include <cstdlib>

#include "engine/src/render/SpriteFrameCache.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {

namespace {

World equippedWorld() {
    return worldNamed(GameManager::getInstance()->getRun().getWorldEquiped());
}

/// Null for Earth, whose pictures are in the atlas that is always loaded.
const char* atlasOf(World world) {
    switch (world) {
        case World::Earth:
            return nullptr;
        case World::Mars:
            return "game_mars.plist";
        case World::Year1900:
            return "game_1900.plist";
    }
    // No default, so that the compiler names this switch when a world is added.
    std::abort();
}

}  // namespace

void WorldPlaneComponent::loadCache() {
    refresh();
    loadWorld(m_world);
}

void WorldPlaneComponent::unloadCache() {
    unloadWorld(m_world);
    GameManager::getInstance()->getRun().getCamera().removePlan(getLayer());
}

void WorldPlaneComponent::refresh() {
    if (m_world == equippedWorld()) return;
    unloadWorld(m_world);
    m_world = equippedWorld();
    loadWorld(m_world);
}

engine::Layer* WorldPlaneComponent::createPlane(bool isForeground) {
    auto* layer = engine::make<engine::Layer>();
    GameManager::getInstance()->getRun().getCamera().addPlan(layer, 1, isForeground);
    return layer;
}

void WorldPlaneComponent::loadWorld(World world) {
    if (const char* atlas = atlasOf(world)) engine::SpriteFrameCache::shared().addAtlas(atlas);
}

void WorldPlaneComponent::unloadWorld(World world) {
    if (const char* atlas = atlasOf(world)) engine::SpriteFrameCache::shared().removeAtlas(atlas);
}

}  // namespace plumeo
