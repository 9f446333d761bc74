#include "engine/src/audio/Audio.h"

#include <algorithm>

#include "engine/src/audio/NullAudio.h"

namespace engine {
namespace {

/// Never destroyed: objects that die with the process still stop their sounds.
std::unique_ptr<Audio>& installed() {
    static auto& audio = *new std::unique_ptr<Audio>;
    return audio;
}

}  // namespace

Audio& Audio::shared() {
    if (!installed()) install(std::make_unique<NullAudio>());
    return *installed();
}

void Audio::install(std::unique_ptr<Audio> audio) {
    installed() = std::move(audio);
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

}  // namespace engine
