/*
 * Runs the bird as a state machine that is stepped once a frame. update moves it with the velocity
 * left by the previous frame, advances the picture, then lets the current state change velocity,
 * animation or state for the next one. Flying turns to sliding in bounce, sliding to dying in
 * slide, and die starts one of four deaths that end in finishDying. Once stripped, the bird keeps
 * ANIM_NAKED because requestAnimation and startAnimation then do nothing. Equipment hangs in
 * containers that animate moves to fit the picture.
 */
#include "game/src/gameplay/Player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/src/actions/Actions.h"
#include "engine/src/core/Random.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/ParticleEmitter.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/gameplay/GameSettings.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Scaler.h"
#include "game/src/utils/Sounds.h"

namespace plumeo {

namespace {

constexpr int kGhostItemId = 53;
constexpr int kElasticItemId = 42;

constexpr float kSecondsBetweenMeals = 2.5f;
constexpr float kSecondsOfLastMeal = 1;
constexpr float kFallSecondsPerPoint = 0.001f;
/// The least share of its speed that a flying bird carries forward: its path is never steeper than 77 degrees.
constexpr double kLeastForwardShare = 0.2194399632114593;
/// On a wide view the screen factor would take the bounce factors past 1, and the bird would never come to rest.
constexpr float kLargestBounceFactor = 0.8f;

constexpr engine::ColorF kDustStartColor = {0.7f, 0.7f, 0.7f, 1};
constexpr engine::ColorF kDustEndColor = {0.9f, 0.9f, 0.9f, 1};

/// The view's width against the 960 points for which the settings are written.
float screenFactor() {
    return 2 * Scaler::PixelScale * Scaler::Scale;
}

float bounceFactor(float setting) {
    // A setting of -0.6 on a screen factor of 1.5 gives -0.9, which is held at -0.8; the sign
    // survives, so a falling bird still turns upwards.
    return std::clamp(setting * screenFactor(), -kLargestBounceFactor, kLargestBounceFactor);
}

template <class Visitor>
void forEachEquippedItem(const Equipment& equipment, Visitor visit) {
    for (int i = 0; i < equipment.getNumberPlumeoItemEquiped(); ++i) visit(equipment.getPlumeoItemEquiped(i));
}

// The flags are static, so they outlast the Player and must be cleared when the item comes off.
void noteWorn(const ItemPlumeo& item, bool isWorn) {
    if (item.getId() == kGhostItemId) Player::IS_GHOST = isWorn;
    if (item.getId() == kElasticItemId) Player::IS_ELASTIQUE = isWorn;
}

engine::ParticleEmitter* addDustEmitter(engine::Node& parent, engine::ParticleSettings settings,
                                        const char* frameName) {
    settings.startColor = kDustStartColor;
    settings.endColor = kDustEndColor;
    auto* emitter = engine::make<engine::ParticleEmitter>(settings);
    emitter->setFrame(engine::SpriteFrameCache::shared().getFrame(frameName));
    emitter->stop();
    parent.addChild(emitter);
    return emitter;
}

}  // namespace

// The base constructor sets the idle frame first, and initParticles needs it: it places the smoke
// from getHeight().
Player::Player(FlightContext& flight, Equipment& equipment, MissionReporter& missions)
    : GameObjectWithVelocity(DictionaryGame::PLUMEO_IDLE),
      m_flight(flight),
      m_equipment(equipment),
      m_missions(missions),
      m_animator(this) {
    initItemsContainers();
    initParticles();
}

void Player::initParticles() {
    auto smoke = engine::ParticleSettings::smoke();
    smoke.positionVariance = {5, 5};
    smoke.speed = 250;
    smoke.startSize = 20;
    smoke.life = 0.934f;
    m_smoke = addDustEmitter(*this, smoke, "game/pet.png");
    m_smoke->setRotation(-88.4292f);
    m_smoke->setPosition({Scaler::getPixelScale(300), getHeight() - Scaler::getPixelScale(395)});

    auto feathers = engine::ParticleSettings::explosion(10);
    feathers.startColorVariance = feathers.endColorVariance = {0, 0, 0, 1};
    feathers.speed = 125;
    feathers.life = 0.5f;
    feathers.lifeVariance = 0.1f;
    m_feathers = addDustEmitter(*this, feathers, "game/plume.png");
    m_feathers->setPosition(engine::Point{192, 320} * Scaler::PixelScale);
}

void Player::newGame() {
    // Nothing that the last run left playing or waiting may carry over.
    stopAllActions();
    m_animator.reset();
    for (engine::ParticleEmitter* emitter : {m_smoke, m_feathers}) {
        emitter->restart();
        emitter->stop();
    }

    m_state = PLAYER_IDLE;
    // Written directly, since requestAnimation would ignore it for a bird that was stripped in the
    // last run.
    m_animation = ANIM_IDLE;
    m_eatingTimer = 0;
    rotateWithVelocity = true;
    setVisible(true);
    setRotation(0);
    initItems();
    // Running after initItems, this also stops the items just put on, and it clears the last
    // collider.
    setDeadState(DEAD_NONE);
    setPosition({engine::viewSize().width / 2, m_flight.getGroundPosition()});
    // A step of no time puts the idle picture and the equipment in place before the first frame.
    animate(0);
}

void Player::endGame() {
    setPosition({0, m_flight.getGroundPosition()});
    setVelocity({});
    setRotation(0);
    m_state = PLAYER_IDLE;
    removeFromParent(/*cleanUp=*/false);
    removeItems();
}

// Records the cause only; die plays it once the state is PLAYER_DYING as well. A death on the
// ground keeps the last collider as it was.
void Player::setDeadState(PlayerDeadState deadState) {
    setVelocity({});
    stopItems();
    switch (deadState) {
        case DEAD_IN_SEWER:
            m_flight.setLastCollider(COLLIDER_SEWER);
            break;
        case DEAD_BY_SIGNAL:
            m_flight.setLastCollider(COLLIDER_SIGNAL);
            break;
        case DEAD_IN_TRASH:
            m_flight.setLastCollider(COLLIDER_TRASH);
            break;
        case DEAD_NONE:
            m_flight.setLastCollider(COLLIDER_NONE);
            break;
        case DEAD_ON_GROUND:
        case DEAD_ANIMATING:
            break;
    }
    m_deadState = deadState;
}

void Player::setVisible(bool visible) {
    GameObject::setVisible(visible);
    m_containers[kWingContainer]->setVisible(visible);
}

// A frame.

void Player::update(float dt) {
    GameObjectWithVelocity::update(dt);
    animate(dt);
    switch (m_state) {
        case PLAYER_IDLE:
            eat(dt);
            break;
        case PLAYER_FLYING:
            fly(dt);
            break;
        case PLAYER_SLIDING:
            slide(dt);
            break;
        case PLAYER_ROLLING:
            roll(dt);
            break;
        case PLAYER_DYING:
            die();
            break;
        case PLAYER_DEAD:
            break;
    }
}

void Player::collide() {
    requestAnimation(ANIM_HIT);
    m_feathers->restart();
}

void Player::bounce() {
    // A dead bird lies where it fell: the last frame of a run must not bounce it, sound or burst again.
    if (m_state == PLAYER_SLIDING || m_state == PLAYER_ROLLING || m_state == PLAYER_DEAD) return;

    m_feathers->restart();
    setPositionY(m_flight.getGroundPosition());
    setVelocityX(getVelocityX() * bounceFactor(GameSettings::BOUNCE_X));
    setVelocityY(getVelocityY() * bounceFactor(GameSettings::BOUNCE_Y));
    requestAnimation(ANIM_BOUNCE);
    playSound("rebond");

    // With a bounce factor of -0.6, a fall at 500 leaves 300 upwards. If the threshold is 350 the
    // bird starts to slide; if it is 250 the bird springs up, and only then does the bounce count
    // for the missions.
    if (getVelocityY() < screenFactor() * GameSettings::SLIDING_VELOCITY) {
        setVelocityY(0);
        m_state = PLAYER_SLIDING;
        m_smoke->restart();
        m_smoke->setVisible(true);
    } else {
        m_missions.updateMission(MissionType::BOUNCES);
    }
}

void Player::endUpdate() {
    // The velocity is zero while dying, so turning here would set the angle to 0 each frame and
    // undo the spin of the trash can death.
    if (!rotateWithVelocity || m_state == PLAYER_DYING) return;
    // Half the flight angle, negated: a climb at 40 degrees gives -20. Level movement and a bird
    // at rest give 0, which leaves the smoke of a slide alone.
    setRotation(-0.5f * engine::toDegrees(std::atan2(getVelocityY(), getVelocityX())));
    if (getRotation() != 0) hideSmoke();
}

void Player::hideSmoke() {
    m_smoke->setVisible(false);
    m_smoke->stop();
}

// The states of a living bird.

void Player::eat(float dt) {
    m_eatingTimer += dt;
    if (m_eatingTimer < kSecondsBetweenMeals) return;
    m_eatingTimer = 0;
    startAnimation(ANIM_EATING, 4 + engine::randomBelow(4));
}

void Player::fly(float dt) {
    hideSmoke();
    requestAnimation(ANIM_FLY);

    engine::Point velocity = getVelocity();
    velocity.y -= GameSettings::GRAVITATION * dt * screenFactor();
    velocity *= 1 - GameSettings::FRICTION * dt;
    // Applied after gravity and air friction. At (10, -400) the speed is about 400, so x is raised
    // to about 88; a bird that moves backwards is turned forwards by the same line.
    velocity.x = std::max(velocity.x, static_cast<float>(velocity.length() * kLeastForwardShare));
    setVelocity(velocity);
}

// Takes off only the constant deceleration, not the share of GROUND_FRICTION, then hands over to
// slide. The speed may drop below 0 here; the next slide then ends the movement.
void Player::roll(float dt) {
    requestAnimation(ANIM_FLY);
    setPositionY(m_flight.getGroundPosition());
    setVelocity({getVelocityX() - GameSettings::GLIDING_COEFF * dt * screenFactor(), 0});
    m_state = PLAYER_SLIDING;
}

void Player::slide(float dt) {
    m_smoke->settings().speed = getVelocityX();
    setRotation(0);
    requestAnimation(ANIM_SLIDE);

    // At speed 100, with GROUND_FRICTION 0.5, GLIDING_COEFF 60, a screen factor of 1 and dt 0.05,
    // this is 97.5 - 3 = 94.5. In short frames the friction share alone never takes the speed
    // below 0, so the slide ends only if GLIDING_COEFF is positive.
    const float speed =
        getVelocityX() * (1 - GameSettings::GROUND_FRICTION * dt) - GameSettings::GLIDING_COEFF * dt * screenFactor();
    setVelocity({std::max(speed, 0.f), 0});
    if (speed >= 0) return;

    updateMissionRollHead();
    m_smoke->stop();
    m_state = PLAYER_DYING;
    m_deadState = DEAD_ON_GROUND;
}

void Player::updateMissionRollHead() {
    m_missions.updateMission(MissionType::ROLLHEAD);
}

// The four deaths. Each ends in `finishDying`, whatever the bird was doing before.

void Player::die() {
    setVelocity({});
    stopItems();
    if (m_deadState == DEAD_ANIMATING) return;

    stopAllActions();
    switch (std::exchange(m_deadState, DEAD_ANIMATING)) {
        case DEAD_IN_SEWER:
            animSewerDead();
            break;
        case DEAD_BY_SIGNAL:
            animSignalDead();
            break;
        case DEAD_IN_TRASH:
            animTrashCanDead();
            break;
        // DEAD_NONE ends here too: a bird set dying without a cause dies on the ground.
        default:
            animGroundDead();
            break;
    }
}

void Player::animGroundDead() {
    setPositionY(m_flight.getGroundPosition());
    // Passing the whole interval makes the meal due at once, whatever the timer holds.
    eat(kSecondsBetweenMeals);
    runAction(engine::sequence({engine::delay(kSecondsOfLastMeal), engine::call([this] { finishDying(); })}));
}

void Player::animSewerDead() {
    sink(ANIM_SEWER);
}

void Player::animSignalDead() {
    const float ground = m_flight.getGroundPosition();
    const float seconds = std::max(getPositionY() - ground, 0.f) * kFallSecondsPerPoint;
    runAction(engine::sequence(
        {engine::moveTo(seconds, {getPositionX(), ground}), engine::call([this] { fallOnGround(); })}));
}

void Player::animTrashCanDead() {
    runAction(engine::sequence({engine::moveBy(0.2f, engine::Point{100, 300} * Scaler::PixelScale),
                                engine::rotateBy(0.5f, 1080), engine::call([this] { fallInTrash(); })}));
}

void Player::fallOnGround() {
    setRotation(0);
    // After this death getDeadState answers DEAD_ON_GROUND; the other three leave DEAD_ANIMATING.
    m_deadState = DEAD_ON_GROUND;
    finishDying();
}

void Player::fallInTrash() {
    stopAllActions();
    sink(ANIM_TRASH);
}

void Player::sink(PlumeoAnimation animation) {
    setRotation(0);
    // The end of the sheet is what leads to vanish. A stripped bird keeps ANIM_NAKED and would
    // never reach that end, so it vanishes at once.
    if (isNaked()) {
        vanish();
    } else {
        m_animation = animation;
    }
}

void Player::vanish() {
    setVisible(false);
    finishDying();
}

// Equipment.

void Player::initItems() {
    forEachEquippedItem(m_equipment, [this](ItemPlumeo* item) { addItem(item); });
}

void Player::addItem(ItemPlumeo* item) {
    const int slot = item->getType();
    // An item that has a parent is worn already, so initItems can run again and add only the new
    // ones. Types from kWingContainer up are turned away: that container is the wing's.
    if (item->getParent() || slot < 0 || slot >= kWingContainer) return;
    m_containers[slot]->addChild(item);
    item->setPosition(m_containers[slot]->getContentSize().center());
    noteWorn(*item, true);
}

void Player::removeItems() {
    forEachEquippedItem(m_equipment, [this](ItemPlumeo* item) { removeItem(item); });
}

void Player::removeItem(ItemPlumeo* item) {
    item->removeFromParent(/*cleanUp=*/false);
    noteWorn(*item, false);
}

void Player::stopItems() {
    forEachEquippedItem(m_equipment, [](ItemPlumeo* item) { item->desactivate(); });
}

void Player::beNaked() {
    m_animation = ANIM_NAKED;
    m_equipment.destroyAllItemEquiped();
    m_containers[kWingContainer]->setVisible(false);
}

// Animation.

void Player::animate(float dt) {
    m_animator.updateAnimation(m_animation, dt);
    // The containers are placed from getFrame(), so the new picture must be set first.
    setFrame(m_animator.getAnimationFrame());
    m_positioner.updateContainers(m_containers, getFrame());
}

void Player::requestAnimation(PlumeoAnimation animation) {
    if (!isNaked()) m_animation = animation;
}

void Player::startAnimation(PlumeoAnimation animation, int loops) {
    if (isNaked()) return;
    m_animation = animation;
    m_animator.initAnimation(animation, loops, /*pingPong=*/false);
}

void Player::addPositionForFrame(engine::SpriteFrame* frame, int containerIndex, engine::Point point, float rotation) {
    // Flips y from the picture's top edge to its bottom edge. The animator calls this while it is
    // being built, when the constructor's body has not run yet.
    m_positioner.addPositionForFrame(frame, containerIndex, {point.x, kPlumeoPictureHeight - point.y}, rotation);
}

void Player::switchAnimationsBasedOnLastOne(PlumeoAnimation finished) {
    switch (finished) {
        case ANIM_EATING:
        case ANIM_SLIDE:
            requestAnimation(ANIM_IDLE);
            break;
        case ANIM_FLY:
            startAnimation(ANIM_FLY, 1);
            break;
        case ANIM_BOUNCE:
            requestAnimation(ANIM_FLY);
            break;
        case ANIM_TRASH:
        case ANIM_SEWER:
            vanish();
            break;
        case ANIM_NAKED:
            requestAnimation(ANIM_NAKED);
            break;
        default:
            startAnimation(ANIM_IDLE, 1);
            break;
    }
}

}  // namespace plumeo
