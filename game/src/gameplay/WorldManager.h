#pragma once

#include "game/src/gameplay/RunContext.h"

namespace plumeo {

class Collider;
class ColliderManager;
class Player;

/// Advances the run by a frame, and measures it.
/// `Run::update` drives it once a frame with the frame's seconds (a twentieth at most). It moves the bird;
/// once `RunControl` says the bird is launched, it tests the obstacles through `ColliderManager`, lets the
/// `Equipment` act, applies the hit and the ground, reports hits to the `MissionReporter`, and ends the run through
/// `RunControl` when the bird is dead. Positions are in view points, velocities in points a second; the score, the
/// height and the speed are in metres (and metres a second), by the coefficients below.
class WorldManager {
public:
    /// From points, and points a second, to the figures on the screen.
    static constexpr float SCORE_COEFF = 0.0108f;
    static constexpr float HEIGHT_COEFF = 0.0045f;
    static constexpr float SPEED_COEFF = 0.0486f;

    /// Borrows all three; they outlive the world.
    WorldManager(RunControl& run, Equipment& equipment, MissionReporter& missions);

    /// Borrows both.
    void loadWorld(ColliderManager* colliders, Player* player);
    /// Moves the bird. Once it is launched, also tests the obstacles, lets the equipment act, applies the hit and
    /// the ground, and ends the run when the bird is dead.
    void update(float dt);

    /// True before the first run and between runs, when `update` does nothing.
    bool isOver() const { return m_isOver; }
    void setIsOver(bool isOver) { m_isOver = isOver; }
    Player* getPlayer() const { return m_player; }
    float getGroundPosition() const { return m_groundPosition; }
    /// Whether the bird is on the ground line or under it.
    bool isBelowGround() const;
    int getScore() const { return m_score; }
    int getHeight() const { return m_height; }
    int getSpeed() const { return m_speed; }

    /// The obstacle hit in this frame, or null.
    Collider* getCollider() const { return m_collider; }
    /// Counts the hit for the missions; null changes nothing.
    void setCollider(Collider* collider);
    /// Smashes that obstacle, which then spares the bird.
    void destroyCollider();

private:
    void updateMissionCollider();
    void applyItemsEffects(float dt);
    void checkCollider();
    void checkGroundPosition();
    void updateData();

    RunControl& m_run;
    Equipment& m_equipment;
    MissionReporter& m_missions;
    ColliderManager* m_colliders = nullptr;
    Collider* m_collider = nullptr;
    Player* m_player = nullptr;
    float m_groundPosition;
    bool m_isOver = true;
    int m_score = 0;
    int m_height = 0;
    int m_speed = 0;
};

}  // namespace plumeo
