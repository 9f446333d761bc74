/*
 * Puts the run's bird and obstacles on a foreground camera plane, and keeps the animations of the
 * equipped world registered. The bird is moved onto each new layer, while obstacles are picked up
 * at the first update after the run lists them.
 */
#include "game/src/components/world/GamesCollider.h"

#include "engine/src/render/SpriteFrameCache.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/animation/AnimationFactory.h"
#include "game/src/gameplay/obstacles/Collider.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {

namespace {

constexpr int kPlayerZOrder = 50;

}  // namespace

engine::Layer* GamesCollider::create() {
    engine::Layer* layer = createPlane(/*isForeground=*/true);
    Player* player = GameManager::getInstance()->getRun().getPlayer();
    // The bird may still be on an earlier layer, and a node has one parent at a time.
    player->removeFromParent(/*cleanUp=*/false);
    layer->addChild(player, kPlayerZOrder);
    return layer;
}

void GamesCollider::updateScreen(float /*dt*/) {
    show(GameManager::getInstance()->getRun().getColliders().getColliders());
}

void GamesCollider::loadWorld(World world) {
    WorldPlaneComponent::loadWorld(world);
    rowOf(world).registerAnimations();
    engine::SpriteFrameCache::shared().addAtlas(DictionarySpecificCollider::NAME_PLIST);
}

void GamesCollider::unloadWorld(World world) {
    WorldPlaneComponent::unloadWorld(world);
    engine::SpriteFrameCache::shared().removeAtlas(DictionarySpecificCollider::NAME_PLIST);
    // The purge names no world, so it has to come before the next world's loadWorld(), as it does
    // in refresh(), or it could drop the new animations.
    AnimationFactory::purgeWorld();
}

}  // namespace plumeo
