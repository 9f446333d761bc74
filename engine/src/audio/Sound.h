#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A sound as the mixer plays it: 16-bit samples at the mixer's rate, one channel, or two interleaved left first.
struct Sound {
    std::vector<std::int16_t> samples = {};
    int channels = 1;

    std::size_t getFrameCount() const { return samples.size() / channels; }
};

/// The most bytes read of one sound file, a minute and a half of 16-bit mono at 44.1 kHz.
constexpr std::size_t kMaxSoundFileBytes = 8 * 1024 * 1024;
/// The longest sound that is kept, in seconds, whatever its rate and format.
constexpr int kMaxSoundSeconds = 60;

/// Reads a WAV file's bytes as `rate` samples a second; more than two channels are mixed down to two. Nothing for
/// bytes that are not a WAV file, more than `kMaxSoundFileBytes` of them, or a sound longer than `kMaxSoundSeconds`.
std::optional<Sound> decodeWav(std::string_view bytes, int rate);

}  // namespace engine
