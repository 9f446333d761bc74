#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/src/audio/Audio.h"

struct Mix_Chunk;

namespace engine {

/// Plays through SDL_mixer.
class SdlAudio : public Audio {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio() override;

    EffectId playEffect(const std::string& path, bool loop = false) override;
    void pauseEffect(EffectId id) override { setPaused(id, true); }
    void resumeEffect(EffectId id) override { setPaused(id, false); }
    void stopEffect(EffectId id) override;
    void setSuspended(bool suspended) override;

private:
    static constexpr int kChannelCount = 24;

    struct Channel {
        EffectId effect = kNoEffect;
        bool isLooping = false;
        bool isPaused = false;
    };

    SdlAudio() = default;

    void applyVolumes() override;

    Mix_Chunk* getSound(const std::string& path);
    std::optional<int> chooseChannel() const;
    std::optional<int> findChannel(EffectId id) const;
    void setPaused(EffectId id, bool paused);
    /// Brings the mixer's channel in line with the effect's pause and the suspension.
    void applyPause(int channel);
    /// Pauses the mixer's channel so that the pause holds whatever the moment.
    void holdChannel(int channel);

    std::map<std::string, Mix_Chunk*> m_sounds;  ///< Owned; null for a file that cannot be played.
    std::array<Channel, kChannelCount> m_channels;
    EffectId m_lastId = kNoEffect;
    bool m_isSuspended = false;
};

}  // namespace engine
