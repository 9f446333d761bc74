#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/src/render/Picture.h"
#include "framework/src/network/client/QVPictureCache.h"
#include "framework/src/utils/Log.h"

/// An input is a friend's face as a picture host sends it. It is decoded within the bounds of a face, or refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto picture = qv::QVPictureCache::decodeFace(bytes)) {
        const int side = std::max(picture->getWidth(), picture->getHeight());
        qv::require(!picture->isEmpty() && side <= qv::QVPictureCache::kMaxFaceSide, "a face beyond its bounds");
    }
    return 0;
}
