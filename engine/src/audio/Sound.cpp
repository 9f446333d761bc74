#include "engine/src/audio/Sound.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr int kStereo = 2;

constexpr std::size_t kChunkHeaderBytes = 8;  ///< A four-letter name, then the length of what follows.
constexpr std::size_t kRiffHeaderBytes = 12;  ///< The file's own chunk header, then "WAVE".

struct FreeWav {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

std::uint32_t readLength(const std::string& wav, std::size_t chunk) {
    std::uint32_t length = 0;
    for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<unsigned char>(wav[chunk + 4 + i]);
    return length;
}

/// Cuts the length of chunk at `chunk` down to the `available` bytes, and answers it.
std::size_t cutLength(std::string& wav, std::size_t chunk, std::size_t available) {
    const std::uint32_t claimed = readLength(wav, chunk);
    if (claimed <= available) return claimed;
    for (int i = 0; i < 4; ++i) wav[chunk + 4 + i] = static_cast<char>(available >> (8 * i) & 0xff);
    return available;
}

/// SDL's reader allocates what a chunk's header claims before it reads, whatever the file holds; it then keeps what
/// was there. So every length that claims more than the rest of the file is cut down to it: honest files are left
/// as they are, and a lying one reads as before without a claimed 4 GiB being allocated. SDL also takes a file whose
/// "RIFF" header is missing, its chunks following "WAVE" at once.
std::string withLengthsWithinTheFile(std::string_view bytes) {
    std::string wav(bytes);
    std::size_t chunk = 0;
    if (wav.starts_with("RIFF") && wav.size() >= kRiffHeaderBytes) {
        cutLength(wav, 0, wav.size() - kChunkHeaderBytes);
        chunk = kRiffHeaderBytes;
    } else if (wav.starts_with("WAVE")) {
        chunk = kRiffHeaderBytes - kChunkHeaderBytes;
    } else {
        return wav;
    }
    while (chunk + kChunkHeaderBytes <= wav.size()) {
        const std::size_t length = cutLength(wav, chunk, wav.size() - chunk - kChunkHeaderBytes);
        // A chunk of odd length is followed by a byte of padding.
        chunk += kChunkHeaderBytes + length + length % 2;
    }
    return wav;
}

}  // namespace

std::optional<Sound> decodeWav(std::string_view bytes, int rate) {
    if (bytes.size() > kMaxSoundFileBytes) return std::nullopt;
    const std::string wav = withLengthsWithinTheFile(bytes);
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    SDL_AudioSpec recorded;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!source || !SDL_LoadWAV_RW(source, /*freesrc=*/1, &recorded, &samples, &length)) return std::nullopt;
    const std::unique_ptr<Uint8, FreeWav> owned(samples);

    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(recorded.format) / 8 * recorded.channels;
    if (frameBytes == 0 || recorded.freq <= 0) return std::nullopt;
    const Uint32 frames = length / frameBytes;
    if (frames > static_cast<std::uint64_t>(recorded.freq) * kMaxSoundSeconds) return std::nullopt;

    Sound sound{.channels = std::min<int>(recorded.channels, kStereo)};
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, recorded.format, recorded.channels, recorded.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(sound.channels), rate) < 0) {
        return std::nullopt;
    }
    conversion.len = static_cast<int>(frames * frameBytes);
    std::vector<Uint8> buffer(static_cast<std::size_t>(conversion.len) * conversion.len_mult);
    if (!buffer.empty()) std::memcpy(buffer.data(), samples, conversion.len);
    conversion.buf = buffer.data();
    conversion.len_cvt = conversion.len;
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0) return std::nullopt;

    const std::size_t outputFrames = conversion.len_cvt / (sizeof(std::int16_t) * sound.channels);
    sound.samples.resize(outputFrames * sound.channels);
    if (!sound.samples.empty())
        std::memcpy(sound.samples.data(), buffer.data(), sound.samples.size() * sizeof(std::int16_t));
    return sound;
}

}  // namespace engine
