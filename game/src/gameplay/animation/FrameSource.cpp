/*
 * Turns picture names into an `Animation`: `numbered` makes the names, `createSpriteFrame` asks
 * the shared cache for each frame, and `createAnimation` strings the frames together in list
 * order.
 */
#include "game/src/gameplay/animation/FrameSource.h"

#include "engine/src/actions/FrameAnimation.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "game/src/gameplay/animation/Animation.h"

namespace plumeo {

engine::SpriteFrame* FrameSource::createSpriteFrame(const std::string& name) {
    return engine::SpriteFrameCache::shared().getFrame(name);
}

FrameNames numbered(const std::string& stem, int first, int last, FrameNames names) {
    // Both ends are included. If `last` is below `first`, `names` comes back as it was.
    for (int number = first; number <= last; ++number) names.push_back(stem + '_' + std::to_string(number) + ".png");
    return names;
}

Animation* createAnimation(const FrameNames& names, Ending ending, float delay) {
    auto* frames = engine::make<engine::FrameAnimation>(delay);
    for (const std::string& name : names) frames->addFrame(FrameSource::createSpriteFrame(name));
    frames->setRestoresOriginalFrame(ending == Ending::RestorePicture);
    return engine::make<Animation>(frames);
}

}  // namespace plumeo
