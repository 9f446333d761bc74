#pragma once

#include <deque>

#include "engine/src/audio/Audio.h"

namespace engine {

/// Plays nothing, and remembers the latest effects that it was asked for, whether their files exist or not.
class NullAudio : public Audio {
public:
    enum class State { Playing, Paused, Stopped };

    struct Effect {
        EffectId id;
        std::string path;
        bool loop;
        State state;
    };

    /// Oldest first.
    const std::deque<Effect>& getEffects() const { return m_effects; }
    int getPlayCount(const std::string& path) const;

    EffectId playEffect(const std::string& path, bool loop = false) override;
    void pauseEffect(EffectId id) override { setState(id, State::Paused); }
    void resumeEffect(EffectId id) override { setState(id, State::Playing); }
    void stopEffect(EffectId id) override { setState(id, State::Stopped); }
    void setSuspended(bool) override {}

private:
    void setState(EffectId id, State state);

    std::deque<Effect> m_effects;
    EffectId m_lastId = kNoEffect;
};

}  // namespace engine
