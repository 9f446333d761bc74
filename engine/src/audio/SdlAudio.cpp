#include "engine/src/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/files/MutedStderr.h"

namespace engine {

constexpr int kSamplesPerSecond = 44100;
constexpr int kSamplesPerBuffer = 1024;
constexpr int kStereo = 2;

std::unique_ptr<SdlAudio> SdlAudio::open() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, kStereo, kSamplesPerBuffer) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    // The mixer marks a paused channel with the time of the pause, so a pause in the first millisecond of SDL's clock
    // would read as none: that millisecond is waited out here, once.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    return std::unique_ptr<SdlAudio>(new SdlAudio);
}

SdlAudio::~SdlAudio() {
    for (const auto& [path, sound] : m_sounds) Mix_FreeChunk(sound);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

EffectId SdlAudio::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* sound = getSound(path);
    const auto channel = chooseChannel();
    if (!sound || !channel || Mix_PlayChannel(*channel, sound, loop ? -1 : 0) < 0) return kNoEffect;
    m_channels[*channel] = {.effect = ++m_lastId, .isLooping = loop};
    applyPause(*channel);
    return m_lastId;
}

void SdlAudio::stopEffect(EffectId id) {
    if (const auto channel = findChannel(id)) Mix_HaltChannel(*channel);
}

void SdlAudio::setSuspended(bool suspended) {
    m_isSuspended = suspended;
    for (int channel = 0; channel < kChannelCount; ++channel) applyPause(channel);
}

void SdlAudio::applyVolumes() {
    Mix_Volume(-1, static_cast<int>(getEffectsVolume() * MIX_MAX_VOLUME));
    Mix_VolumeMusic(static_cast<int>(getMusicVolume() * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlAudio::getSound(const std::string& path) {
    const auto [entry, isNew] = m_sounds.try_emplace(path, nullptr);
    if (isNew) {
        if (const auto file = Files::shared().find(path)) entry->second = Mix_LoadWAV(file->c_str());
        // No error: naming a sound that does not exist is how an item asks for silence.
        if (!entry->second) logDebug("Cannot play the sound %s", path.c_str());
    }
    return entry->second;
}

/// An idle channel, or else that of the oldest effect that would end by itself.
std::optional<int> SdlAudio::chooseChannel() const {
    std::optional<int> oldest;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!Mix_Playing(channel)) return channel;
        if (m_channels[channel].isLooping) continue;
        if (!oldest || m_channels[channel].effect < m_channels[*oldest].effect) oldest = channel;
    }
    return oldest;
}

std::optional<int> SdlAudio::findChannel(EffectId id) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (m_channels[channel].effect == id && Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

void SdlAudio::setPaused(EffectId id, bool paused) {
    if (const auto channel = findChannel(id)) {
        m_channels[*channel].isPaused = paused;
        applyPause(*channel);
    }
}

void SdlAudio::applyPause(int channel) {
    if (m_isSuspended || m_channels[channel].isPaused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

}  // namespace engine
