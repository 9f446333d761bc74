#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/src/core/Ref.h"
#include "engine/tests/support/EngineTest.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/RunContext.h"
#include "game/src/gameplay/WorldManager.h"
#include "game/src/gameplay/obstacles/ColliderManager.h"

namespace plumeo {

/// The flight as the game keeps it: the ground and the hit come from the world step, and the buttons' flags and
/// what killed the bird are kept here.
class FakeFlight final : public FlightContext {
public:
    explicit FakeFlight(WorldManager& world) : m_world(world) {}

    float getGroundPosition() const override { return m_world.getGroundPosition(); }
    bool isBelowGround() const override { return m_world.isBelowGround(); }
    Collider* getCollider() const override { return m_world.getCollider(); }
    void destroyCollider() override { m_world.destroyCollider(); }
    void setLastCollider(ColliderType type) override { lastCollider = type; }
    bool getCondition(const std::string& name) override { return m_flags[name]; }
    void addConditionState(const std::string& name) override { m_flags[name] = false; }

    /// As an in-run button does: raises the flag, or lowers it when it is up.
    void press(const std::string& name) { m_flags[name] = !m_flags[name]; }
    /// As a new run does.
    void lowerFlags() { m_flags.clear(); }

    ColliderType lastCollider = COLLIDER_NONE;

private:
    WorldManager& m_world;
    std::map<std::string, bool> m_flags;
};

/// Notes the events reported, in order.
class FakeMissions final : public MissionReporter {
public:
    void updateMission(const std::string& key) override { reported.push_back(key); }

    std::vector<std::string> reported;
};

/// Items worn by the bird, and no shop behind them.
class FakeEquipment final : public Equipment, public Wardrobe {
public:
    ItemPlumeo* getPlumeoItemEquiped(int index) const override;
    int getNumberPlumeoItemEquiped() const override { return static_cast<int>(worn.size()); }
    int getNumberPlumeoItemEquipable() const override { return kWingContainer; }
    void applyItemsEffects(float dt) override;
    void destroyAllItemEquiped() override;
    Vara* getVaraEquiped() const override { return nullptr; }
    ItemShop* getItem(int /*id*/) const override { return nullptr; }
    void equipItem(int /*id*/) override {}
    void unequipItem(ItemShop* /*item*/) override {}
    void unequipItem(int /*id*/) override {}

    std::vector<engine::Ref<ItemPlumeo>> worn;
};

/// A shot that is always accepted, and a run whose end is counted.
class FakeRun final : public RunControl {
public:
    void setStartPoint(engine::Point /*point*/) override {}
    void setEndPoint(engine::Point /*point*/) override {}
    bool launch(float /*velocityX*/, float /*velocityY*/) override { return launched = true; }
    void refreshScreen() override {}
    bool isLaunched() const override { return launched; }
    /// Lands the launcher, as the game's end does.
    void endGame() override {
        ++endings;
        launched = false;
    }

    bool launched = false;
    int endings = 0;
};

/// The bird on the road, moved by the real world step as the game moves it each frame, but on the fakes above: no
/// game is booted, no screen is shown and nothing is saved. The view is the tests' 960 by 640 on the game's asset set
/// for it, with the bird's and the items' pictures, and the physics of config/settings.json.
class BirdTest : public engine::EngineTest {
protected:
    BirdTest();
    ~BirdTest() override;

    Player& bird() const { return *m_bird; }
    /// Puts a file of the test's own, such as "items.xml", in the place of the game's.
    void writeConfig(const std::string& name, const std::string& content) const;
    /// Reads config/settings.json again.
    static void loadSettings();
    static int countPlays(const std::string& sound);

    /// Starts a run with the bird flying so.
    void takeOff(engine::Point velocity = {600, 0});
    /// Frames of the game: the world step, then the road, then the scene.
    void step(int frames = 1, float dt = kFrame);
    /// Steps until the run has ended, and answers whether it did.
    bool stepUntilOver(int maxFrames = 3600);
    /// Fills the road ahead with obstacles of that type only, drops the bird onto the first of them, and runs the
    /// frame in which it hits it.
    void hit(ColliderType type);

    FakeMissions m_missions;
    FakeEquipment m_equipment;
    FakeRun m_run;
    WorldManager m_world{m_run, m_equipment, m_missions};
    FakeFlight m_flight{m_world};
    ColliderManager m_colliders{m_flight, m_equipment};
    engine::Ref<Player> m_bird;
};

}  // namespace plumeo
