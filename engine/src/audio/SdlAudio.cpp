/*
 * Connects a sound device to the mixer: the device's callback pulls samples from it, while
 * `playEffect` looks up or loads a sound and gives it a channel. The mixer keeps plain pointers to
 * the sounds, which hold because map entries do not move and none is erased before the device is
 * closed.
 */
#include "engine/src/audio/SdlAudio.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/files/MutedStderr.h"

namespace engine {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr Uint16 kFramesPerBuffer = 1024;
constexpr Uint8 kStereo = 2;

void fillBuffer(void* mixer, Uint8* stream, int length) {
    // SDL gives the length in bytes: 1024 stereo frames are 4096 bytes, or 2048 samples.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(stream), length / sizeof(std::int16_t)});
}

std::optional<Sound> readSound(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Checked before reading, so that an oversized file is never loaded into memory.
    if (error || size > kMaxSoundFileBytes) return std::nullopt;
    const auto bytes = readFile(file);
    return bytes ? decodeWav(*bytes, kSamplesPerSecond) : std::nullopt;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Made before the device is opened, because the callback needs the mixer's address. If opening
    // fails, its destructor also undoes the subsystem's start.
    std::unique_ptr<SdlAudio> audio(new SdlAudio);
    SDL_AudioSpec wanted{};
    wanted.freq = kSamplesPerSecond;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kStereo;
    wanted.samples = kFramesPerBuffer;
    wanted.callback = fillBuffer;
    wanted.userdata = &audio->m_mixer;
    // SDL converts for a device that wants another format.
    audio->m_device = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &wanted, nullptr, /*allowed_changes=*/0);
    if (audio->m_device == 0) return nullptr;
    // SDL opens a device paused; the callback runs from here on.
    SDL_PauseAudioDevice(audio->m_device, /*pause_on=*/0);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Closing waits for the device's thread, which reads the sounds.
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

EffectId SdlAudio::playEffect(const std::string& path, bool loop) {
    const Sound* sound = getSound(path);
    return sound ? m_mixer.play(*sound, loop) : kNoEffect;
}

const Sound* SdlAudio::getSound(const std::string& path) {
    // The entry is made before the file is looked for, so a failure is remembered and not tried
    // again.
    const auto [entry, isNew] = m_sounds.try_emplace(path);
    if (isNew) {
        if (const auto file = Files::shared().find(path)) entry->second = readSound(*file);
        // No error: naming a sound that does not exist is how an item asks for silence.
        if (!entry->second) logDebug("Cannot play the sound %s", path.c_str());
    }
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine
