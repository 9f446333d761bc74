#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/src/audio/Audio.h"
#include "engine/src/audio/Mixer.h"
#include "engine/src/audio/Sound.h"

namespace engine {

/// Plays effects through a `Mixer` on SDL's sound device, which asks for each buffer on a thread of its own. A sound
/// file is read the first time it is played and kept, or remembered as unplayable, until the audio closes.
class SdlAudio : public Audio {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<SdlAudio> open();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    EffectId playEffect(const std::string& path, bool loop = false) override;
    void pauseEffect(EffectId id) override { m_mixer.setPaused(id, true); }
    void resumeEffect(EffectId id) override { m_mixer.setPaused(id, false); }
    void stopEffect(EffectId id) override { m_mixer.stop(id); }
    void setSuspended(bool suspended) override { m_mixer.setSuspended(suspended); }

private:
    SdlAudio() = default;

    void applyVolumes() override { m_mixer.setVolume(getEffectsVolume()); }

    const Sound* getSound(const std::string& path);

    std::map<std::string, std::optional<Sound>> m_sounds;  ///< Nothing for a file that cannot be played.
    Mixer m_mixer;
    std::uint32_t m_device = 0;  ///< SDL's; 0 for none.
};

}  // namespace engine
