/*
 * Keeps the sky filled from a list of spawn rules, one list for each world. Each update first
 * gives back the sceneries left behind, then lets every rule sow until its next position reaches
 * the horizon ahead of the target. A target must be loaded before the first update, since it is
 * dereferenced without a check.
 */
#include "game/src/gameplay/backdrop/SceneryManager.h"

#include "game/src/gameplay/World.h"

namespace plumeo {

ScenerySpawn& SceneryManager::add(SceneryType type, float bottom, float top, bool isUniform, bool isClimbing) {
    // The reference points into the vector, so it holds only until the next add, which may move
    // the elements.
    return m_spawns.emplace_back(type, bottom, top, isUniform, isClimbing);
}

void SceneryManager::changeToWorld(std::string_view worldName) {
    reset();
    m_spawns.clear();
    const float viewHeight = engine::viewSize().height;
    for (const SkyRule& rule : rowOf(worldNamed(worldName)).sky) {
        // The band comes as shares of the view's height: 0.5 in a view 320 points high is passed
        // on as 160.
        ScenerySpawn& spawn = add(rule.type, rule.bottom * viewHeight, rule.top * viewHeight,
                                  rule.spread != SkyRule::Gathered, rule.spread == SkyRule::UniformClimbing);
        spawn.updateOffsetX(rule.step.x);
        spawn.updateOffsetY(rule.step.y);
    }
}

void SceneryManager::update(float /*dt*/) {
    // Freeing comes first, so that what was left behind can be taken again by the spawns below.
    m_sceneries.freeLeftBehind(*m_target);
    for (ScenerySpawn& spawn : m_spawns) {
        while (needSpawnScenery(spawn)) spawnScenery(spawn);
    }
}

bool SceneryManager::needSpawnScenery(const ScenerySpawn& spawn) const {
    // Without canAdvance, a rule with a step of zero would never reach the horizon and the loop in
    // update would not end.
    return spawn.canAdvance() && spawn.getNextPositionX() < spawnHorizon(*m_target);
}

Scenery* SceneryManager::createScenery(const ScenerySpawn& spawn) {
    return engine::make<Scenery>(spawn.getType());
}

void SceneryManager::spawnScenery(ScenerySpawn& spawn) {
    Scenery* scenery = m_sceneries.take(spawn.getType(), [&] { return createScenery(spawn); });
    // The position must be read before updateLastPosition, which moves the rule on to the
    // following one.
    scenery->setPosition({spawn.getNextPositionX(), spawn.getAPositionY(m_target->getPositionY())});
    spawn.updateLastPosition();
}

void SceneryManager::reset() {
    m_sceneries.clear();
    for (ScenerySpawn& spawn : m_spawns) spawn.reset();
}

}  // namespace plumeo
