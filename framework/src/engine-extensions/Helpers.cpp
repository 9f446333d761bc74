/*
 * Cuts strings and builds frame animations, handing the results out as engine objects. The
 * overloads that take an `engine::String` read through the pointer at once, so it must not be
 * null.
 */
#include "framework/src/engine-extensions/Helpers.h"

#include <algorithm>

#include "engine/src/actions/Actions.h"
#include "engine/src/actions/FrameAnimation.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "framework/src/utils/Strings.h"

namespace qv {

engine::Array* qvStringSplit(const std::string& text, char delimiter) {
    auto* pieces = engine::make<engine::Array>();
    for (const std::string& piece : split(text, delimiter)) pieces->add(engine::makeRef<engine::String>(piece));
    return pieces;
}

engine::Array* qvStringSplit(const engine::String* text, char delimiter) {
    return qvStringSplit(text->getValue(), delimiter);
}

engine::String* qvStringSub(const engine::String* text, size_t start, size_t length) {
    const std::string& whole = text->getValue();
    // `substr` throws when the start lies past the end, hence the clamp: start 9 in a text of 5
    // characters becomes 5 and gives an empty string.
    return engine::make<engine::String>(whole.substr(std::min(start, whole.size()), length));
}

engine::Action* loadFrameAnimation(const char* namePattern, float delayPerFrame) {
    auto* animation = engine::make<engine::FrameAnimation>(delayPerFrame);
    engine::SpriteFrame* previous = nullptr;
    for (int number = 1;; ++number) {
        // With frames 1 to 3 cached, the lookup of 4 finds nothing and ends the loop. If frame 1
        // is missing, the animation has no frames.
        auto* frame = engine::SpriteFrameCache::shared().findFrame(createWithFormat(namePattern, number));
        // A pattern with no place for the number would name the same frame for ever.
        if (!frame || frame == previous) return engine::animate(animation);
        animation->addFrame(frame);
        previous = frame;
    }
}

}  // namespace qv
