#pragma once

#include <string>

#include "engine/src/core/Geometry.h"
#include "game/src/gameplay/ColliderType.h"

namespace plumeo {

class Collider;
class ItemPlumeo;
class ItemShop;
class Vara;

// What the run's objects ask of the game, one small interface a concern. `GameManager` owns the run's objects and
// implements these; it hands each object the ones it needs when it makes it, and outlives them all, so they hold
// plain references. The bird, the world step, the obstacles, the launcher and the equipment's strategies thus know
// nothing of the managers, and a test can stand them on a fake. The world step drives: once a frame, while a run is
// under way, `WorldManager::update` moves the bird, which asks the flight for the ground, the equipment acts on the
// bird and reports to the missions, and the run ends through `RunControl`. Positions are in view points, velocities
// in points a second, times in seconds.

/// The flight in progress, as the bird and the strategies that act on it see it.
class FlightContext {
public:
    /// The ground line, in points.
    virtual float getGroundPosition() const = 0;
    /// Whether the bird is on the ground line or under it.
    virtual bool isBelowGround() const = 0;
    /// The obstacle hit in this frame, or null.
    virtual Collider* getCollider() const = 0;
    /// Smashes the obstacle hit in this frame, which then spares the bird.
    virtual void destroyCollider() = 0;
    /// What killed the bird, for the result screens.
    virtual void setLastCollider(ColliderType type) = 0;
    /// The flags by which the in-run buttons fire the items; one that nobody raised reads false.
    virtual bool getCondition(const std::string& name) = 0;
    /// Lowers the flag.
    virtual void addCondition(const std::string& name) = 0;

protected:
    ~FlightContext() = default;
};

/// Where the run's events go to count towards the missions.
class MissionReporter {
public:
    /// Reports a `MissionType` to the objectives that follow it.
    virtual void updateMission(const std::string& key) = 0;

protected:
    ~MissionReporter() = default;
};

/// What the player has equipped, and how the run's objects change it.
class Equipment {
public:
    /// What the bird wears; null past the end.
    virtual ItemPlumeo* getPlumeoItemEquiped(int index) const = 0;
    virtual int getNumberPlumeoItemEquiped() const = 0;
    /// Slots on the bird.
    virtual int getNumberPlumeoItemEquipable() const = 0;
    /// Lets each worn item act for `dt` seconds.
    virtual void applyItemsEffects(float dt) = 0;
    /// The worn items are over for the run.
    virtual void destroyAllItemEquiped() = 0;
    /// The launcher character.
    virtual Vara* getVaraEquiped() const = 0;
    /// Null for an unknown id.
    virtual ItemShop* getItem(int id) const = 0;
    virtual void equipItem(int id) = 0;
    /// A null item is ignored.
    virtual void unequipItem(ItemShop* item) = 0;
    virtual void unequipItem(int id) = 0;

protected:
    ~Equipment() = default;
};

/// The course of the run: the shot, and its end.
class RunControl {
public:
    /// The two ends of the launch drag, in view points.
    virtual void setStartPoint(engine::Point point) = 0;
    virtual void setEndPoint(engine::Point point) = 0;
    /// Velocities in points a second; false when the shot is refused.
    virtual bool launch(float velocityX, float velocityY) = 0;
    /// Has the screen shown read the run's state again.
    virtual void refreshScreen() = 0;
    virtual bool isLaunched() const = 0;
    /// Pays, settles and shows the results. A run ends once.
    virtual void endGame() = 0;

protected:
    ~RunControl() = default;
};

}  // namespace plumeo
