/*
 * Gives each kind of obstacle its hit effects, mostly in the constructors, so that they come first
 * in the list and run before any that a factory adds later. The throwing kinds share
 * `addThrowEffects`; the others stop the bird's forward movement and end the run.
 */
#include "game/src/gameplay/obstacles/Colliders.h"

#include "engine/src/core/Log.h"
#include "engine/src/core/Random.h"
#include "game/src/gameplay/animation/AnimationManager.h"
#include "game/src/strategies/effects/MotionEffects.h"
#include "game/src/strategies/effects/PresentationEffects.h"
#include "game/src/strategies/effects/StateEffects.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

/// Puts the bird this many design pixels from the obstacle.
std::unique_ptr<SE> placeBirdAt(Collider* collider, float dx, float dy) {
    return std::make_unique<SERepositionner>(collider, Scaler::getPixelScale(dx), Scaler::getPixelScale(dy));
}

}  // namespace

// State first, then bounce, then boost: the boost is added to the bounced velocity and is not
// multiplied by `bounce`.
void addThrowEffects(Collider& collider, float bounce, engine::Point boost) {
    collider.addEffect(std::make_unique<SEStateModifier>(PLAYER_FLYING));
    collider.addEffect(std::make_unique<SEBounce>(bounce));
    collider.addEffect(std::make_unique<SEBoostAdder>(boost.x, boost.y));
}

ConeCollider::ConeCollider() : Collider(COLLIDER_CONE) {
    addThrowEffects(*this, 1.1f, {3, 3});
}

SignalCollider::SignalCollider() : Collider(COLLIDER_SIGNAL) {
    addEffect(std::make_unique<SEBoostConstantX>(0));
    addEffect(std::make_unique<SEGameOver>());
}

SewerCollider::SewerCollider() : Collider(COLLIDER_SEWER) {
    addEffect(std::make_unique<SEBoostConstantX>(0));
    addEffect(placeBirdAt(this, -90, 50));
    addEffect(std::make_unique<SEGameOver>());
}

TrashCollider::TrashCollider() : Collider(COLLIDER_TRASH) {
    addEffect(std::make_unique<SEBoostConstantX>(0));
    addEffect(std::make_unique<SEGameOver>());
    addEffect(placeBirdAt(this, -250, 0));
}

// Reads the static fields, which must be filled in beforehand. Call it once for an obstacle:
// repeated points are ignored, but the effects would be added a second time.
void SpecificCollider::initCollider() {
    for (const engine::Point point : points) addPoint(point.x, point.y);
    addThrowEffects(*this, coefBounce, {coefBoostAdderX, coefBoostAdderY});
    if (!animationName.empty()) {
        Animation* animation = AnimationManager::getInstance()->getAnimation(animationName);
        addEffect(std::make_unique<SEAnimation>(this, animation, /*stopOnPause=*/false));
    }
    if (!soundName.empty()) addEffect(std::make_unique<SESoundPlayer>(soundName, /*autoloop=*/false));

    engine::logDebug("SpecificCollider::initCollider() > FrameName = %s", frameName.c_str());
    addSprite(frameName, 0, 0);
    engine::logDebug("SpecificCollider::initCollider() > FrameName added");
}

SpecificFlyCollider::SpecificFlyCollider(int lowest, int highest)
    : SpecificCollider(COLLIDER_SPECIFIC_FLY), m_lowest(lowest), m_highest(highest) {}

void SpecificFlyCollider::placeY() {
    // Adds to the present height, so the obstacle has to be put back on the ground before each
    // call. With 100 and 2000 the extra height runs from 100 to 1999 design pixels. `m_highest`
    // must be greater than `m_lowest`.
    setPositionY(getPositionY() + Scaler::getPixelScale(m_lowest + engine::randomBelow(m_highest - m_lowest)));
}

}  // namespace plumeo
