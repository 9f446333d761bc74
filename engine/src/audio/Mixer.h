#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

#include "engine/src/audio/Audio.h"
#include "engine/src/audio/Sound.h"

namespace engine {

/// Mixes up to `kChannelCount` effects into interleaved stereo 16-bit frames at the sounds' own rate. The main thread
/// starts, pauses and stops effects; the sound device's thread asks `mix` for each buffer it plays. That thread holds
/// the lock only to copy the channels out before it mixes and their positions back after, so neither waits on the
/// other's work. A mono sound plays the same on both sides; the sum is clipped to the 16-bit range.
class Mixer {
public:
    static constexpr int kChannelCount = 24;

    /// Plays `sound` from its start on an idle channel, or else on that of the oldest effect that would end by itself;
    /// `kNoEffect` when every channel holds a loop. `sound` must outlive its playing.
    EffectId play(const Sound& sound, bool loop);
    /// A paused effect keeps its channel and its place in the sound.
    void setPaused(EffectId id, bool paused);
    void stop(EffectId id);
    /// Holds every effect, those started meanwhile too; each effect's own pause holds on afterwards.
    void setSuspended(bool suspended);
    /// 0..1, for every effect, those already playing too.
    void setVolume(float volume);

    /// Fills `stereo` with the next frames of every effect that plays; silence where none does. One thread at a time.
    void mix(std::span<std::int16_t> stereo);

private:
    struct Channel {
        const Sound* sound = nullptr;  ///< Null while idle.
        EffectId effect = kNoEffect;
        std::size_t frame = 0;  ///< The next to play.
        bool isLooping = false;
        bool isPaused = false;
    };
    using Channels = std::array<Channel, kChannelCount>;

    Channel* findChannel(EffectId id);
    /// Adds the channel's next frames, at `volume`, into `sums` (two a frame), and idles it once a sound that does not
    /// loop has ended.
    static void addInto(Channel& channel, std::span<float> sums, float volume);

    std::mutex m_mutex;
    Channels m_channels;
    EffectId m_lastId = kNoEffect;
    float m_volume = 1;
    bool m_isSuspended = false;
};

}  // namespace engine
