/*
 * Keeps a fixed table of channels that the callers' methods edit under the lock, while `mix`
 * advances a copy of it. Effect ids tie the two together: they show whether a channel still holds
 * the effect that was mixed, and, since they only grow, which effect is the oldest.
 */
#include "engine/src/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t kStereo = 2;
/// Frames summed at a time, so that the sums stay on the stack of the device's thread.
constexpr std::size_t kBlockFrames = 256;

// Clamps before the cast, so that 30000 and 10000 together give 32767 rather than wrapping round
// to a negative sample.
std::int16_t clipped(float sum) {
    constexpr float kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr float kHighest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::lround(std::clamp(sum, kLowest, kHighest)));
}

}  // namespace

EffectId Mixer::play(const Sound& sound, bool loop) {
    const std::lock_guard lock(m_mutex);
    Channel* chosen = nullptr;
    for (Channel& channel : m_channels) {
        if (!channel.sound) {
            chosen = &channel;
            break;
        }
        // The lowest id is the oldest effect. Loops are passed over, but a paused effect can lose
        // its channel.
        if (!channel.isLooping && (!chosen || channel.effect < chosen->effect)) chosen = &channel;
    }
    if (!chosen) return kNoEffect;
    *chosen = {.sound = &sound, .effect = ++m_lastId, .isLooping = loop};
    return m_lastId;
}

void Mixer::setPaused(EffectId id, bool paused) {
    const std::lock_guard lock(m_mutex);
    if (Channel* channel = findChannel(id)) channel->isPaused = paused;
}

void Mixer::stop(EffectId id) {
    const std::lock_guard lock(m_mutex);
    // The channel keeps its id, but without a sound it counts as idle and `findChannel` no longer
    // answers it.
    if (Channel* channel = findChannel(id)) channel->sound = nullptr;
}

void Mixer::setSuspended(bool suspended) {
    const std::lock_guard lock(m_mutex);
    m_isSuspended = suspended;
}

void Mixer::setVolume(float volume) {
    const std::lock_guard lock(m_mutex);
    m_volume = std::clamp(volume, 0.f, 1.f);
}

void Mixer::mix(std::span<std::int16_t> stereo) {
    Channels channels;
    float volume = 0;
    bool isSuspended = false;
    {
        const std::lock_guard lock(m_mutex);
        channels = m_channels;
        volume = m_volume;
        isSuspended = m_isSuspended;
    }
    std::ranges::fill(stereo, 0);
    // The positions are not written back, so effects resume where they were held.
    if (isSuspended) return;

    std::array<float, kBlockFrames * kStereo> sums;
    // A buffer of 1024 frames takes four blocks. The channel copies carry each position from one
    // block to the next.
    for (std::size_t start = 0; start < stereo.size() / kStereo; start += kBlockFrames) {
        const std::size_t frames = std::min(kBlockFrames, stereo.size() / kStereo - start);
        const std::span<float> block(sums.data(), frames * kStereo);
        std::ranges::fill(block, 0.f);
        for (Channel& channel : channels) {
            if (channel.sound && !channel.isPaused) addInto(channel, block, volume);
        }
        std::ranges::transform(block, stereo.begin() + static_cast<std::ptrdiff_t>(start * kStereo), clipped);
    }

    const std::lock_guard lock(m_mutex);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // An effect stopped or replaced meanwhile stays as the main thread left it.
        Channel& channel = m_channels[i];
        if (channel.sound && channel.effect == channels[i].effect) {
            // Only the sound, null by now if it ended, and the position go back. A pause set
            // during the mixing is in the shared channel and must not be overwritten.
            channel.sound = channels[i].sound;
            channel.frame = channels[i].frame;
        }
    }
}

Mixer::Channel* Mixer::findChannel(EffectId id) {
    // An idle channel keeps the id of its last effect, so the id alone is not enough for a match.
    const auto channel = std::ranges::find_if(
        m_channels, [id](const Channel& each) { return each.sound && each.effect == id && id != kNoEffect; });
    return channel == m_channels.end() ? nullptr : &*channel;
}

void Mixer::addInto(Channel& channel, std::span<float> sums, float volume) {
    const Sound& sound = *channel.sound;
    const std::size_t length = sound.getFrameCount();
    // Index 0 for mono, which sends the one sample to both sides, and 1 for stereo.
    const std::size_t right = sound.channels - 1;
    for (std::size_t at = 0; at < sums.size(); at += kStereo) {
        if (channel.frame == length) {
            // An empty sound must stop here even when it loops, or the read below would go past
            // its samples.
            if (!channel.isLooping || length == 0) break;
            channel.frame = 0;
        }
        const std::int16_t* frame = &sound.samples[channel.frame * sound.channels];
        sums[at] += frame[0] * volume;
        sums[at + 1] += frame[right] * volume;
        ++channel.frame;
    }
    // Idles a sound that ended exactly with the block too. A loop stays at its end and rewinds on
    // the next call.
    if (channel.frame == length && (!channel.isLooping || length == 0)) channel.sound = nullptr;
}

}  // namespace engine
