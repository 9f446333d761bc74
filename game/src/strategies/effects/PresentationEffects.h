#pragma once

#include <string>

#include "engine/src/audio/Audio.h"
#include "game/src/gameplay/animation/Animation.h"
#include "game/src/strategies/effects/SE.h"

namespace plumeo {

class GameObject;

/// Plays an animation on `object`, which must outlive the effect. A null animation plays nothing.
class SEAnimation : public SE {
public:
    /// With `stopOnPause` it ends as soon as the item stops working; without, it plays out.
    SEAnimation(GameObject* object, Animation* animation, bool stopOnPause)
        : m_object(object), m_animation(animation), m_stopOnPause(stopOnPause) {}

    void applyEffect(Player* player) override;
    void stopEffect(Player* player) override;
    void killEffect(Player* player) override;

private:
    GameObject* m_object;
    engine::Ref<Animation> m_animation;
    bool m_stopOnPause;
};

/// Plays a sound at each application or, with `autoloop`, keeps one looping while the item works.
class SESoundPlayer : public SE {
public:
    SESoundPlayer(std::string name, bool autoloop) : m_name(std::move(name)), m_autoloop(autoloop) {}
    ~SESoundPlayer() override;

    void applyEffect(Player* player) override;
    void stopEffect(Player* player) override;
    void killEffect(Player* player) override;

private:
    void endLoop();

    std::string m_name;
    bool m_autoloop;
    engine::EffectId m_loop = engine::kNoEffect;
};

/// config/items.xml may name it, but it plays nothing.
class SEMultipleRandomSoundPlayer : public SE {
public:
    void applyEffect(Player*) override {}
};

/// Shows or hides the bird.
class SEVisibilityModifier : public SE {
public:
    explicit SEVisibilityModifier(bool visible) : m_isVisible(visible) {}

    void applyEffect(Player* player) override;

private:
    bool m_isVisible;
};

}  // namespace plumeo
