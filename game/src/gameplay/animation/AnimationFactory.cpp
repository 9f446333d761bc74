/*
 * Builds the animations of the obstacles from picture names and registers them a world at a time,
 * from one table per world. The tables hold names and creating functions only, so the frames are
 * not built until a world is registered. Names differ between worlds, so the animations of several
 * can be registered side by side. The launcher's smoke stays outside the tables and is handed
 * straight to the caller.
 */
#include "game/src/gameplay/animation/AnimationFactory.h"

#include <array>

#include "game/src/gameplay/animation/AnimationManager.h"

namespace plumeo {
namespace {

struct ObstacleAnimation {
    const char* name;
    Animation* (*create)();
};

using WorldAnimations = std::array<ObstacleAnimation, 3>;
using Factory = AnimationFactory;

// Each table must fill its three entries: one left out would still compile, with a null `create`
// for `registerWorld` to call.
constexpr WorldAnimations kEarth = {{{Factory::ANIMATION_TRASH_EARTH, Factory::createTrashAnimationEarth},
                                     {Factory::ANIMATION_CONE_EARTH, Factory::createPlotAnimationEarth},
                                     {Factory::ANIMATION_SIGNAL_EARTH, Factory::createSignboardAnimationEarth}}};
constexpr WorldAnimations kMars = {{{Factory::ANIMATION_TRASH_MARS, Factory::createTrashAnimationMars},
                                    {Factory::ANIMATION_CONE_MARS, Factory::createPlotAnimationMars},
                                    {Factory::ANIMATION_SIGNAL_MARS, Factory::createSignboardAnimationMars}}};
constexpr WorldAnimations k1900 = {{{Factory::ANIMATION_TRASH_1900, Factory::createTrashAnimation1900},
                                    {Factory::ANIMATION_CONE_1900, Factory::createPlotAnimation1900},
                                    {Factory::ANIMATION_SIGNAL_1900, Factory::createSignboardAnimation1900}}};

// Calls each `create` on the spot, so the world's atlas has to be loaded before this runs.
void registerWorld(const WorldAnimations& world) {
    for (const auto& [name, create] : world) AnimationManager::getInstance()->registerAnimation(name, create());
}

/// The idle picture, and then `moves` pictures of the obstacle giving way.
FrameNames knockedOver(const std::string& stem, int moves) {
    return numbered(stem + "_move", 1, moves, {stem + "_idle.png"});
}

// `atlas` serves as the path prefix of the picture names: "game_mars" leads to
// "game_mars/signboard_idle.png" and the four moves after it.
Animation* createSignboardAnimation(const std::string& atlas) {
    return createAnimation(knockedOver(atlas + "/signboard", 4), Ending::StayOnLastFrame);
}

Animation* createTrashAnimation(const std::string& atlas) {
    return createAnimation(knockedOver(atlas + "/trashcan", 5), Ending::StayOnLastFrame);
}

/// Only Earth's cone is soft enough to wobble.
Animation* createStillPlotAnimation(const std::string& atlas) {
    // Five copies of the idle picture, as many frames as Earth's cone has, so the cone plays an
    // animation like the other obstacles but does not appear to move.
    return createAnimation(FrameNames(5, atlas + "/plot_idle.png"), Ending::StayOnLastFrame);
}

}  // namespace

void AnimationFactory::registerEarthAnimations() {
    registerWorld(kEarth);
}

void AnimationFactory::registerMarsAnimations() {
    registerWorld(kMars);
}

void AnimationFactory::register1900Animations() {
    registerWorld(k1900);
}

// Goes through all three tables, so nobody has to remember which world was registered; names that
// are not registered are passed on as well.
void AnimationFactory::purgeWorld() {
    for (const WorldAnimations& world : {kMars, k1900, kEarth}) {
        for (const ObstacleAnimation& animation : world)
            AnimationManager::getInstance()->unregisterAnimation(animation.name);
    }
}

Animation* AnimationFactory::createPlotAnimationEarth() {
    FrameNames names = knockedOver("game/plot", 3);
    // Ends on the idle picture again, so the cone stands upright after its wobble: idle, three
    // moves, idle, five frames in all. The signboard and the trash can stay on their last move
    // instead.
    names.push_back(names.front());
    return createAnimation(names, Ending::StayOnLastFrame);
}

Animation* AnimationFactory::createSignboardAnimationEarth() {
    return createSignboardAnimation("game");
}

Animation* AnimationFactory::createTrashAnimationEarth() {
    return createTrashAnimation("game");
}

Animation* AnimationFactory::createPlotAnimationMars() {
    return createStillPlotAnimation("game_mars");
}

Animation* AnimationFactory::createSignboardAnimationMars() {
    return createSignboardAnimation("game_mars");
}

Animation* AnimationFactory::createTrashAnimationMars() {
    return createTrashAnimation("game_mars");
}

Animation* AnimationFactory::createPlotAnimation1900() {
    return createStillPlotAnimation("game_1900");
}

Animation* AnimationFactory::createSignboardAnimation1900() {
    return createSignboardAnimation("game_1900");
}

Animation* AnimationFactory::createTrashAnimation1900() {
    return createTrashAnimation("game_1900");
}

// Makes a new animation at each call and registers none, so `purgeWorld` does not touch it. Unlike
// the obstacles' animations, it does not stay on its last frame.
Animation* AnimationFactory::createVaraSmokeAnimation() {
    return createAnimation(numbered("missions/fumee_vara", 1, 12), Ending::RestorePicture);
}

}  // namespace plumeo
