#pragma once

#include "game/src/gameplay/GameObject.h"
#include "game/src/gameplay/PlayerState.h"
#include "game/src/gameplay/RunContext.h"
#include "game/src/gameplay/animation/ItemPlumeoPositioner.h"
#include "game/src/gameplay/animation/PlumeoAnimator.h"

namespace engine {
class ParticleEmitter;
}

namespace plumeo {

class ItemPlumeo;

/// The bird: its states from the launcher to its death, their physics, and the equipment that it wears.
class Player : public GameObjectWithVelocity, public IPlumeoAnimate {
public:
    /// While the ghost item is worn, no launch is accepted.
    static inline bool IS_GHOST = false;
    /// While the elastic is worn, the launch twangs.
    static inline bool IS_ELASTIQUE = false;

    /// Whether the bird turns to follow its flight; a glider holds it level.
    bool rotateWithVelocity = true;

    /// Borrows all three; they outlive the bird.
    Player(FlightContext& flight, Equipment& equipment, MissionReporter& missions);

    /// The flight that the bird is in, for the strategies that act on it.
    FlightContext& getFlight() const { return m_flight; }

    /// Stands the bird on the launch spot, alive and wearing its equipment.
    void newGame();
    /// Takes it out of the scene, and its equipment off it.
    void endGame();

    PlayerState getState() const { return m_state; }
    void setState(PlayerState state) { m_state = state; }
    PlayerDeadState getDeadState() const { return m_deadState; }
    /// Stops the bird and its equipment, and records what killed it. The state stays as it is.
    void setDeadState(PlayerDeadState deadState);
    PlumeoAnimation getAnimationState() const { return m_animation; }
    void setAnimationState(PlumeoAnimation animation) { m_animation = animation; }
    /// Also shows or hides the wing.
    void setVisible(bool visible) override;

    // A frame of the world step, in order.

    /// Moves the bird, animates it and applies the physics of its state.
    void update(float dt) override;
    /// It has hit an obstacle.
    void collide();
    /// It has reached the ground: it springs back up, or starts to slide when too little speed is left. Nothing
    /// happens to a bird that slides, rolls or is dead.
    void bounce();
    /// Turns it to follow its flight.
    void endUpdate();

    // Equipment.

    void initItems();
    /// Does nothing for an item that is worn already.
    void addItem(ItemPlumeo* item);
    void removeItems();
    void removeItem(ItemPlumeo* item);
    void stopItems();
    /// Strips the bird of its feathers and its equipment for the rest of the run.
    void beNaked();

    void addPositionForFrame(engine::SpriteFrame* frame, int containerIndex, engine::Point point,
                             float rotation) override;
    void switchAnimationsBasedOnLastOne(PlumeoAnimation finished) override;

private:
    void initItemsContainers() { m_containers = createItemContainers(this); }
    void initParticles();

    /// Advances the sheet, and moves the equipment to fit the picture.
    void animate(float dt);
    bool isNaked() const { return m_animation == ANIM_NAKED; }
    /// A stripped bird stays stripped.
    void requestAnimation(PlumeoAnimation animation);
    /// Requests the sheet and starts it at once.
    void startAnimation(PlumeoAnimation animation, int loops);
    void hideSmoke();

    void eat(float dt);
    void fly(float dt);
    void roll(float dt);
    void slide(float dt);
    void updateMissionRollHead();

    void die();
    void animGroundDead();
    void animSewerDead();
    void animSignalDead();
    void animTrashCanDead();
    void fallOnGround();
    void fallInTrash();
    /// Plays the sheet of a sewer or a trash can, whose end is the end of the bird.
    void sink(PlumeoAnimation animation);
    void vanish();
    void finishDying() { m_state = PLAYER_DEAD; }

    FlightContext& m_flight;
    Equipment& m_equipment;
    MissionReporter& m_missions;
    ItemContainers m_containers = {};
    ItemPlumeoPositioner m_positioner;
    /// After the positioner, which it fills as it is built.
    PlumeoAnimator m_animator;
    engine::ParticleEmitter* m_feathers = nullptr;
    engine::ParticleEmitter* m_smoke = nullptr;
    PlumeoAnimation m_animation = ANIM_IDLE;
    PlayerDeadState m_deadState = DEAD_NONE;
    PlayerState m_state = PLAYER_IDLE;
    /// Seconds since the bird last began to eat.
    float m_eatingTimer = 0;
};

}  // namespace plumeo
