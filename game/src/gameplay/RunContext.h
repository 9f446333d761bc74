#pragma once

#include <string>

#include "engine/src/core/Geometry.h"
#include "game/src/data/ColliderType.h"

namespace plumeo {

class Collider;
class ItemPlumeo;
class ItemShop;
class Vara;

// What the run's objects ask, one small interface a concern. `Run` implements the flight, the course of the run and
// what the bird wears, and hands each of its objects the ones it needs when it makes it; `GameManager` implements the
// missions, the shop's items and the report of a run, and outlives the run. So all hold plain references, the bird,
// the world step, the obstacles, the launcher and the strategies know nothing of the managers, and a test can stand
// them on a fake. Positions are in view points, velocities in points a second, times in seconds.

/// The body slots on the bird: back, head, feet and bottom.
inline constexpr int kBodySlots = 4;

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
    /// Lowers the flag: a strategy consumes its condition so.
    virtual void addConditionState(const std::string& name) = 0;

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

/// What the bird wears and what launches it.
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

protected:
    ~Equipment() = default;
};

/// The shop's items, and putting them on and taking them off, which the save keeps.
class Wardrobe {
public:
    /// Null for an unknown id.
    virtual ItemShop* getItem(int id) const = 0;
    virtual void equipItem(int id) = 0;
    /// A null item is ignored.
    virtual void unequipItem(ItemShop* item) = 0;
    virtual void unequipItem(int id) = 0;

protected:
    ~Wardrobe() = default;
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

/// Where a run ended, in metres and metres a second.
struct RunFigures {
    int score = 0;
    int height = 0;
    int speed = 0;
};

/// What the run tells the game of its course.
class RunReport {
public:
    /// Whether the player has a life for a shot.
    virtual bool hasLife() const = 0;
    /// The bird has left the launcher.
    virtual void runLaunched() = 0;
    /// A flight ended without a result, because its screen went or a popup covered it.
    virtual void runCalledOff() = 0;
    /// The bird is dead: the game pays and settles the run, has it `Run::close`, and shows the results.
    virtual void runEnded(const RunFigures& figures) = 0;
    /// The run's state changed under the screen shown.
    virtual void runChanged() = 0;

protected:
    ~RunReport() = default;
};

}  // namespace plumeo
