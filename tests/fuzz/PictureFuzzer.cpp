#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/src/render/PackedPicture.h"
#include "engine/src/render/Picture.h"
#include "framework/src/network/client/QVPictureCache.h"
#include "framework/src/utils/Log.h"

/// An input is a friend's face as a picture host sends it. It is decoded within the bounds of a face, or refused. A
/// PNG packed as it is decoded is the picture that packing its eight-bit form gives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto picture = qv::QVPictureCache::decodeFace(bytes);
    if (picture) {
        const int side = std::max(picture->getWidth(), picture->getHeight());
        qv::require(!picture->isEmpty() && side <= qv::QVPictureCache::kMaxFaceSide, "a face beyond its bounds");
    }
    for (const auto format : {engine::PackedPicture::Format::Rgba4444, engine::PackedPicture::Format::Rgb565}) {
        engine::PackedPicture::Fit fit;
        const auto packed = engine::PackedPicture::decodePng(bytes, format, fit, qv::QVPictureCache::kMaxFaceSide);
        if (!packed || !fit.suits || fit.isOpaque != packed->isOpaque()) continue;
        const auto whole = engine::Picture::decode(bytes, qv::QVPictureCache::kMaxFaceSide);
        qv::require(whole.has_value(), "a PNG packed row by row that does not decode whole");
        const engine::PackedPicture expected(*whole);
        qv::require(std::ranges::equal(packed->getPixels(), expected.getPixels()), "rows packed otherwise");
    }
    return 0;
}
