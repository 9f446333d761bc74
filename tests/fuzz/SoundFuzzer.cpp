#include <cstdint>
#include <string_view>

#include "engine/src/audio/Sound.h"
#include "framework/src/utils/Log.h"

constexpr int kRate = 44100;

/// An input is a sound file from the player's disk. It is read within the bounds of a sound, or refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto sound = engine::decodeWav(bytes, kRate)) {
        qv::require(sound->channels == 1 || sound->channels == 2, "a sound of other than one or two channels");
        qv::require(sound->samples.size() % sound->channels == 0, "a sound that ends within a frame");
        // Resampling may round a frame or so up.
        qv::require(sound->getFrameCount() <= kRate * (engine::kMaxSoundSeconds + 1), "a sound beyond its bounds");
    }
    return 0;
}
