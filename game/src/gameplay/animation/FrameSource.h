#pragma once

#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
}

namespace plumeo {

class Animation;

using FrameNames = std::vector<std::string>;

enum class Ending { StayOnLastFrame, RestorePicture };

/// Seconds a frame.
constexpr float kUsualFrameDelay = 0.075f;

/// `names`, followed by "<stem>_<first>.png" to "<stem>_<last>.png".
FrameNames numbered(const std::string& stem, int first, int last, FrameNames names = {});
Animation* createAnimation(const FrameNames& names, Ending ending, float delay = kUsualFrameDelay);

/// The base of the factories of animations.
class FrameSource {
public:
    /// Null while its atlas is not loaded.
    static engine::SpriteFrame* createSpriteFrame(const std::string& name);
};

}  // namespace plumeo
