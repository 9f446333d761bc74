/*
 * Builds the bird's sheets from constant poses, each a picture name with optional anchors for the
 * five containers. The public methods pass their poses and a frame rate to `createSheet`, which
 * looks up the pictures, adds them in playing order and reports the anchors. The anchors go to the
 * target and not into the sheet, so sheets built for one target can rely on each other's reports.
 */
#include "game/src/gameplay/animation/PlumeoAnimationFactory.h"

#include <array>

#include "game/src/gameplay/animation/IPlumeoAnimate.h"
#include "game/src/gameplay/animation/ItemPlumeoPositioner.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {
namespace {

/// Design pixels from the picture's top left, and degrees.
struct Anchor {
    float x;
    float y;
    float rotation;
};

/// Back, head, feet, bottom and wing.
using Anchors = std::array<Anchor, kItemContainerCount>;

struct Pose {
    const char* frameName;
    /// Null reports none. A picture that no sheet reports leaves the containers where the one before put them.
    const Anchors* anchors;
};

// clang-format off
constexpr Anchors kIdleAnchors =
    {{{284.5, 273.35, 42}, {346.8, 336.3, 29}, {251.75, 395.9, 0}, {187.75, 296.2, -89}, {181.45, 224.65, 0}}};
constexpr Anchors kIdle2Anchors =
    {{{294.35, 277.45, 48}, {350.85, 350.9, 40}, {251.75, 395.9, 0}, {195.25, 285.35, -71}, {199.05, 218, 8}}};
constexpr Anchors kHitAnchors =
    {{{301.8, 261.4, 40}, {367.05, 317.65, 42}, {269.85, 388.75, 4}, {205.4, 295.95, -89}, {202, 215.5, 3}}};
constexpr Anchors kFlyAnchors =
    {{{284.95, 261.25, 27}, {365.35, 296.3, 30}, {274.35, 390.35, 0}, {186.4, 322.85, -101}, {203.35, 225.8, -2}}};
constexpr Anchors kFly2Anchors =
    {{{284.95, 261.25, 27}, {365.35, 296.3, 30}, {274.35, 390.35, 0}, {186.4, 322.85, -101}, {198.85, 235.4, -7}}};
constexpr Anchors kSlideAnchors =
    {{{349.5, 303.75, 60}, {380.5, 371.8, 28}, {248, 276.95, 147}, {288.35, 274.95, -1}, {425.6, 271.55, 104}}};
constexpr Anchors kSlide3Anchors =
    {{{268.45, 296.3, 40}, {333.6, 374.2, 28}, {199.05, 276.2, 138}, {239.1, 273.6, -1}, {386.25, 294.2, 114}}};
constexpr Anchors kSlide4Anchors =
    {{{284.85, 301.6, 34}, {362.05, 350.2, 29}, {178.6, 385.95, 52}, {181.2, 334.05, -73}, {269.15, 218.2, 39}}};
constexpr Anchors kSlide5Anchors =
    {{{289.5, 305.35, 34}, {365.35, 350.35, 29}, {183.35, 386.15, 53}, {185.3, 334.05, -73}, {205.95, 259.05, -3}}};
constexpr Anchors kBounceAnchors =
    {{{294.45, 298.45, 37}, {366.25, 349.75, 24}, {183.7, 384.6, 62}, {196.35, 308.6, -51}, {195.9, 276.75, -13}}};
// Puts the containers 1000 design pixels to the left of the picture and above it, so that the
// items vanish with the bird. Null anchors would instead leave them hanging where the previous
// picture had them.
constexpr Anchors kOutOfSightAnchors =
    {{{-1000, -1000, 27}, {-1000, -1000, 30}, {-1000, -1000, 0}, {-1000, -1000, -101}, {-1000, -1000, -2}}};
// clang-format on

constexpr Pose kIdle = {DictionaryGame::PLUMEO_IDLE, &kIdleAnchors};
constexpr Pose kIdle2 = {DictionaryGame::PLUMEO_IDLE_2, &kIdle2Anchors};
constexpr Pose kHit = {DictionaryGame::PLUMEO_HIT, &kHitAnchors};
// Shares the anchors of `kFly`, so the items do not jump when one of these two pictures follows
// the other.
constexpr Pose kHit2 = {DictionaryGame::PLUMEO_HIT_2, &kFlyAnchors};
constexpr Pose kFly = {DictionaryGame::PLUMEO_FLY_1, &kFlyAnchors};
constexpr Pose kFly2 = {DictionaryGame::PLUMEO_FLY_2, &kFly2Anchors};
constexpr Pose kSlide = {DictionaryGame::PLUMEO_SLIDE, &kSlideAnchors};
// The items keep their place through the first two slide pictures and move with the third.
constexpr Pose kSlide2 = {DictionaryGame::PLUMEO_SLIDE_2, &kSlideAnchors};
constexpr Pose kSlide3 = {DictionaryGame::PLUMEO_SLIDE_3, &kSlide3Anchors};
constexpr Pose kSlide4 = {DictionaryGame::PLUMEO_SLIDE_4, &kSlide4Anchors};
constexpr Pose kSlide5 = {DictionaryGame::PLUMEO_SLIDE_5, &kSlide5Anchors};
constexpr Pose kBounce = {DictionaryGame::PLUMEO_BOUNCE, &kBounceAnchors};
constexpr Pose kSewer = {DictionaryGame::PLUMEO_SEWER, &kOutOfSightAnchors};
constexpr Pose kNaked = {DictionaryGame::PLUMEO_NAKED, nullptr};

/// A picture whose anchors have been reported already.
constexpr Pose again(Pose pose) {
    // Saves reporting the same five anchors twice. This is right only where a pose with the same
    // picture is reported in full to the same target.
    return {pose.frameName, nullptr};
}

constexpr bool kCanBeCutShort = true;
constexpr bool kPlaysToItsEnd = false;

using Sheet = PlumeoAnimationFactory::Sheet;

// The bird's atlas must be loaded by now, because the frames are looked up once and then kept by
// the sheet.
Sheet createSheet(IPlumeoAnimate* target, bool canBeStopped, int framesPerSecond, std::initializer_list<Pose> poses) {
    auto sheet = std::make_unique<AnimationSheet>(canBeStopped);
    sheet->setFrameRate(framesPerSecond);
    for (const auto& [frameName, anchors] : poses) {
        engine::SpriteFrame* frame = PlumeoAnimationFactory::createSpriteFrame(frameName);
        sheet->addFrame(frame);
        // Null anchors skip the loop. The index is both the anchor's place and the container's
        // number, so `Anchors` must keep to the order of the containers.
        for (int index = 0; anchors && index < kItemContainerCount; ++index) {
            const Anchor& anchor = (*anchors)[index];
            // Here y is counted down from the picture's top, while `ItemPlumeoPositioner` takes it
            // from the bottom: in a picture 536 high, 224.65 from the top is 311.35 from the
            // bottom.
            target->addPositionForFrame(frame, index, {anchor.x, anchor.y}, anchor.rotation);
        }
    }
    return sheet;
}

}  // namespace

Sheet PlumeoAnimationFactory::createPlumeoEatingAnimation(IPlumeoAnimate* target) {
    return createSheet(target, kCanBeCutShort, 8, {kIdle, kIdle2});
}

Sheet PlumeoAnimationFactory::createPlumeoIdleAnimation(IPlumeoAnimate* target) {
    // The anchors of this picture come from the eating sheet, so that sheet has to be built for
    // the same target too.
    return createSheet(target, kCanBeCutShort, 8, {again(kIdle2)});
}

Sheet PlumeoAnimationFactory::createPlumeoNakedAnimation(IPlumeoAnimate* target) {
    return createSheet(target, kPlaysToItsEnd, 8, {kNaked});
}

Sheet PlumeoAnimationFactory::createPlumeoLaunchAnimation(IPlumeoAnimate* target) {
    // Two frames at 6 a second last a third of a second, and a wish for another sheet waits until
    // they are over.
    return createSheet(target, kPlaysToItsEnd, 6, {kHit, kHit2});
}

Sheet PlumeoAnimationFactory::createPlumeoHitAnimation(IPlumeoAnimate* target) {
    return createSheet(target, kPlaysToItsEnd, 10, {kHit2});
}

Sheet PlumeoAnimationFactory::createPlumeoFlyAnimation(IPlumeoAnimate* target) {
    return createSheet(target, kCanBeCutShort, 8, {kFly, kFly2});
}

Sheet PlumeoAnimationFactory::createPlumeoSlideAnimation(IPlumeoAnimate* target) {
    return createSheet(target, kCanBeCutShort, 10, {kSlide, kSlide2, kSlide3, kSlide4, kSlide5});
}

Sheet PlumeoAnimationFactory::createPlumeoBounceAnimation(IPlumeoAnimate* target) {
    return createSheet(target, kPlaysToItsEnd, 8, {kBounce});
}

Sheet PlumeoAnimationFactory::createPlumeoSewerAnimation(IPlumeoAnimate* target) {
    // The hit picture fills five of the six beats, 0.625 s at 8 frames a second, and the sewer
    // picture the last 0.125 s. One report of the anchors is enough, since the five beats show the
    // same picture.
    constexpr Pose kHeld = again(kHit2);
    return createSheet(target, kPlaysToItsEnd, 8, {kHit2, kHeld, kHeld, kHeld, kHeld, kSewer});
}

Sheet PlumeoAnimationFactory::createPlumeoTrashAnimation(IPlumeoAnimate* target) {
    return createSheet(target, kPlaysToItsEnd, 8, {kSewer});
}

}  // namespace plumeo
