/*
 * Keeps the equipped world's atlas loaded, and ties the layer to the run's camera from
 * createPlane() to unloadCache(). m_world remembers whose atlas to unload, so it changes only
 * between unloadWorld() and loadWorld().
 */
#include "game/src/components/world/WorldPlaneComponent.h"

#include "engine/src/render/SpriteFrameCache.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {

namespace {

World equippedWorld() {
    return worldNamed(GameManager::getInstance()->getRun().getWorldEquiped());
}

}  // namespace

void WorldPlaneComponent::loadCache() {
    refresh();
    // Needed even when refresh() finds no change, since unloadCache() has dropped the atlas. After
    // a change the same world is loaded twice, so loadWorld() must bear a repeat.
    loadWorld(m_world);
}

void WorldPlaneComponent::unloadCache() {
    unloadWorld(m_world);
    GameManager::getInstance()->getRun().getCamera().removePlan(getLayer());
}

void WorldPlaneComponent::refresh() {
    if (m_world == equippedWorld()) return;
    // Another world is in play: its own pictures are what a return to the game screen needs.
    if (const char* atlas = rowOf(m_world).atlas) engine::SpriteFrameCache::shared().releasePicture(atlas);
    // If the first display is in another world, this unloads Earth, which this component never
    // loaded, so unloadWorld() must bear that.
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
    if (const char* atlas = rowOf(world).atlas) engine::SpriteFrameCache::shared().addAtlas(atlas);
}

void WorldPlaneComponent::unloadWorld(World world) {
    if (const char* atlas = rowOf(world).atlas) engine::SpriteFrameCache::shared().removeAtlas(atlas);
}

}  // namespace plumeo
