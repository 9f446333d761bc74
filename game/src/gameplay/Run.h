#pragma once

#include <string>
#include <vector>

#include "engine/src/core/Geometry.h"
#include "engine/src/core/Ref.h"
#include "game/src/data/ColliderType.h"
#include "game/src/gameplay/RunContext.h"
#include "game/src/gameplay/WorldManager.h"
#include "game/src/gameplay/backdrop/BackgroundManager.h"
#include "game/src/gameplay/backdrop/SceneryManager.h"
#include "game/src/gameplay/camera/CameraManager.h"
#include "game/src/gameplay/launch/LauncherManager.h"
#include "game/src/gameplay/launch/Vara.h"
#include "game/src/gameplay/obstacles/ColliderManager.h"
#include "game/src/strategies/StrategiesManager.h"

namespace plumeo {

class ItemShop;
class Player;

/// One run of the game, and the objects that fly it: the bird, the launcher character, the launcher, the world step,
/// the obstacles, the backdrop, the sceneries, the camera and the strategies of what the bird wears.
/// `GameManager::update` drives it once a frame with the frame's seconds (a twentieth at most): `update` runs the world
/// step, which moves the bird and, once the launcher has shot it, tests the obstacles, lets the worn items act
/// through `Equipment`, applies the hit and the ground, and calls `endGame` in the frame in which the bird is dead;
/// while the bird is launched the obstacles, the sceneries and the camera then follow it. The run answers its
/// objects' questions itself, as their `FlightContext`, `RunControl` and `Equipment`; it asks the game only through
/// `RunReport`, for a life before a shot, and tells it of the shot, of a flight called off and of the end with its
/// figures; what the player owns, it changes through `Wardrobe`. Positions are in view points, velocities in points
/// a second, times in seconds; the figures are in metres.
class Run final : public FlightContext, public Equipment, public RunControl {
public:
    /// Borrows all three, which outlive the run.
    Run(RunReport& report, Wardrobe& wardrobe, MissionReporter& missions);
    ~Run();

    /// Creates the bird, reads the physics and the animations, and links the run's objects to the bird.
    void load();
    /// Puts the bird on the ground, hidden, where it waits for the first run.
    void park();

    // The course of a run.

    /// Puts the bird on the launcher; a flight under way, which a popup covered, starts over.
    void newGame();
    /// Refused without a life, and while the ghost item is in force.
    bool launch(float velocityX, float velocityY) override;
    void update(float dt);
    /// Reports the end once; the game then settles it and has it `close`.
    void endGame() override;
    /// Empties the world, rearms the launcher and ends the bird's run.
    void close();
    /// Whether the game screen is displayed. Leaving it calls off a flight, and takes the equipment off the bird.
    bool isInGame() const { return m_isInGame; }
    void setIsInGame(bool isInGame);
    /// The game screen still takes touches while it leaves, which change nothing once the run is over.
    void setStartPoint(engine::Point point) override;
    void setEndPoint(engine::Point point) override;
    void refreshScreen() override;
    bool isLaunched() const override { return m_launcher.isLaunched(); }
    /// True before the first run and from the end of each until the next `newGame`.
    bool isGameOver() const { return m_world.isOver(); }
    RunFigures getFigures() const;

    // The flight.

    float getGroundPosition() const override { return m_world.getGroundPosition(); }
    bool isBelowGround() const override { return m_world.isBelowGround(); }
    Collider* getCollider() const override { return m_world.getCollider(); }
    void destroyCollider() override { m_world.destroyCollider(); }
    ColliderType getLastCollider() const { return m_lastCollider; }
    void setLastCollider(ColliderType type) override { m_lastCollider = type; }
    bool getCondition(const std::string& name) override { return m_strategies.getCondition(name); }
    void addConditionState(const std::string& name) override { m_strategies.addConditionState(name); }
    void switchConditionState(const std::string& name) { m_strategies.switchConditionState(name); }

    // What is worn. A change during a flight waits for its end: a flight ends with the equipment and in the world
    // that it began with.

    /// Hands the item to whatever makes its type act.
    void addItem(ItemShop* item);
    void removeItem(ItemShop* item);
    ItemPlumeo* getPlumeoItemEquiped(int index) const override { return m_strategies.getPlumeoItemEquiped(index); }
    int getNumberPlumeoItemEquiped() const override { return m_strategies.getNumberPlumeoItemEquiped(); }
    int getNumberPlumeoItemEquipable() const override { return kBodySlots; }
    void applyItemsEffects(float dt) override;
    void resetAllItemEquiped() { m_strategies.resetAllItemEquiped(); }
    void destroyAllItemEquiped() override { m_strategies.destroyAllItemEquiped(); }
    Vara* getVaraEquiped() const override { return &m_vara; }
    /// Unequips the character before it, unless it is the same.
    void equipVara(ItemShop* item);
    /// Goes back to the default launcher character.
    void removeVara() { m_vara.unequip(); }
    /// "mars", "1900", or any other name for Earth.
    std::string getWorldEquiped() { return m_background.getWorldEquiped(); }

    /// Null until `load`.
    Player* getPlayer() const { return m_player; }
    const WorldManager& getWorld() const { return m_world; }
    BackgroundManager& getBackground() { return m_background; }
    CameraManager& getCamera() { return m_camera; }
    const ColliderManager& getColliders() const { return m_colliders; }
    const SceneryManager& getSceneries() const { return m_sceneries; }

private:
    /// Empties the world and rearms the launcher, and applies what the flight held back.
    void clear();
    /// A flight that is under way ends without a result.
    void callOff();

    RunReport& m_report;
    Wardrobe& m_wardrobe;
    MissionReporter& m_missions;
    bool m_isInGame = false;
    ColliderType m_lastCollider = COLLIDER_NONE;

    engine::Ref<Player> m_player;
    /// `getVaraEquiped` hands it out from a const run.
    mutable Vara m_vara{nullptr};
    BackgroundManager m_background;
    CameraManager m_camera;
    ColliderManager m_colliders;
    LauncherManager m_launcher;
    SceneryManager m_sceneries;
    StrategiesManager m_strategies;
    WorldManager m_world;

    std::vector<ItemShop*> m_itemsToRemove;
    std::vector<ItemShop*> m_itemsToAdd;
};

}  // namespace plumeo
