#pragma once

#include <memory>
#include <string>

namespace engine {

/// Names one playing of an effect. Ids are never reused, so one that has ended is safely ignored.
using EffectId = unsigned;
constexpr EffectId kNoEffect = 0;

/// Sound effects, and the two volumes.
class Audio {
public:
    /// A `NullAudio` until another is installed.
    static Audio& shared();
    /// Null goes back to a `NullAudio`.
    static void install(std::unique_ptr<Audio> audio);

    virtual ~Audio() = default;

    /// Plays a file from the search paths. `kNoEffect` when it cannot be played.
    virtual EffectId playEffect(const std::string& path, bool loop = false) = 0;
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopEffect(EffectId id) = 0;
    /// Holds every effect while the application is in the background. Paused effects stay paused afterwards.
    virtual void setSuspended(bool suspended) = 0;

    /// Volumes start at 1 and are clamped to 0..1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setMusicVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }

private:
    virtual void applyVolumes() {}

    float m_effectsVolume = 1;
    float m_musicVolume = 1;
};

}  // namespace engine
