#include "game/src/gameplay/backdrop/SceneryManager.h"

#include "game/src/gameplay/World.h"

namespace plumeo {

namespace {

enum Spread { Gathered, Uniform, UniformClimbing };

struct SkyRule {
    World world;
    SceneryType type;
    /// In heights of the view.
    float bottom;
    float top;
    Spread spread;
    engine::Point step;
};

constexpr SkyRule kSkyRules[] = {
    {World::Earth, SCENERY_CLOUD, 0.7f, 20, Gathered, {100, 100}},
    {World::Earth, SCENERY_STAR, 20, 100, UniformClimbing, {50, 50}},
    {World::Mars, SCENERY_RED_STAR, 20, 100, UniformClimbing, {50, 50}},
    {World::Mars, SCENERY_PLANET, 10, 40, UniformClimbing, {3000, 1250}},
    {World::Year1900, SCENERY_CLOUD, 0.7f, 20, Gathered, {100, 100}},
    {World::Year1900, SCENERY_STAR, 20, 100, UniformClimbing, {50, 50}},
    {World::Year1900, SCENERY_BALLOON, 10, 25, Uniform, {25000, 1250}},
    {World::Year1900, SCENERY_ZEPPELIN, 2, 20, Uniform, {5000, 1250}},
};

}  // namespace

ScenerySpawn& SceneryManager::add(SceneryType type, float bottom, float top, bool isUniform, bool isClimbing) {
    return m_spawns.emplace_back(type, bottom, top, isUniform, isClimbing);
}

void SceneryManager::changeToWorld(std::string_view worldName) {
    reset();
    m_spawns.clear();
    const float viewHeight = engine::viewSize().height;
    for (const SkyRule& rule : kSkyRules) {
        if (rule.world != worldNamed(worldName)) continue;
        ScenerySpawn& spawn = add(rule.type, rule.bottom * viewHeight, rule.top * viewHeight, rule.spread != Gathered,
                                  rule.spread == UniformClimbing);
        spawn.updateOffsetX(rule.step.x);
        spawn.updateOffsetY(rule.step.y);
    }
}

void SceneryManager::update(float /*dt*/) {
    m_sceneries.freeLeftBehind(*m_target);
    for (ScenerySpawn& spawn : m_spawns) {
        while (needSpawnScenery(spawn)) spawnScenery(spawn);
    }
}

bool SceneryManager::needSpawnScenery(const ScenerySpawn& spawn) const {
    return spawn.canAdvance() && spawn.getNextPositionX() < spawnHorizon(*m_target);
}

Scenery* SceneryManager::createScenery(const ScenerySpawn& spawn) {
    return engine::make<Scenery>(spawn.getType());
}

void SceneryManager::spawnScenery(ScenerySpawn& spawn) {
    Scenery* scenery = m_sceneries.take(spawn.getType(), [&] { return createScenery(spawn); });
    scenery->setPosition({spawn.getNextPositionX(), spawn.getAPositionY(m_target->getPositionY())});
    spawn.updateLastPosition();
}

void SceneryManager::reset() {
    m_sceneries.clear();
    for (ScenerySpawn& spawn : m_spawns) spawn.reset();
}

}  // namespace plumeo
