#pragma once

#include <map>
#include <string>

#include "game/src/gameplay/animation/Animation.h"
#include "game/src/utils/Singleton.h"

namespace plumeo {

/// The animations of obstacles and equipment, by name. A name that is not registered is ignored.
class AnimationManager : public Singleton<AnimationManager> {
public:
    /// Holds the animation until it is replaced or unregistered.
    void registerAnimation(const std::string& name, Animation* animation);
    void unregisterAnimation(const std::string& name);
    Animation* getAnimation(const std::string& name) const;

    void runAnimation(const std::string& name, engine::Node* node);
    void runRepeatForeverAnimation(const std::string& name, engine::Node* node);
    void setNumberOfLoopsForAnimation(const std::string& name, unsigned loops);

private:
    std::map<std::string, engine::Ref<Animation>> m_animations;
};

}  // namespace plumeo
