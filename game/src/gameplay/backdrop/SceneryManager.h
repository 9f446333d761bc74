#pragma once

#include <string_view>
#include <vector>

#include "game/src/gameplay/GameObjectPool.h"
#include "game/src/gameplay/backdrop/ScenerySpawn.h"

namespace plumeo {

/// Fills the sky ahead of the bird, and reuses what it has left behind. `GamesScenery` puts the result on screen.
class SceneryManager {
public:
    /// Borrows the target.
    void loadTarget(const GameObject* target) { m_target = target; }
    const Bag<Scenery*>& getSceneries() const { return m_sceneries.getLive(); }

    /// Adds a rule, which sows nothing until it has been given a horizontal step.
    ScenerySpawn& add(SceneryType type, float bottom, float top, bool isUniform, bool isClimbing);
    /// Empties the sky and takes the rules of that world.
    void changeToWorld(std::string_view worldName);

    void update(float dt);
    /// Empties the sky, and goes back to the start of the way.
    void reset();

private:
    bool needSpawnScenery(const ScenerySpawn& spawn) const;
    void spawnScenery(ScenerySpawn& spawn);
    static Scenery* createScenery(const ScenerySpawn& spawn);

    std::vector<ScenerySpawn> m_spawns;
    GameObjectPool<Scenery> m_sceneries;
    const GameObject* m_target = nullptr;
};

}  // namespace plumeo
