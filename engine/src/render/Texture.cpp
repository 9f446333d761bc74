/*
 * Hands a picture's pixels to the installed renderer and keeps only what later drawing and caching
 * ask about: size, byte count and opacity. The create methods turn away empty pictures before
 * anything is uploaded.
 */
#include "engine/src/render/Texture.h"

#include <algorithm>

#include "engine/src/render/PackedPicture.h"
#include "engine/src/render/Picture.h"
#include "engine/src/render/Renderer.h"

namespace engine {

Texture* Texture::create(const Picture& picture) {
    return create(picture, picture.getSize());
}

Texture* Texture::create(const Picture& picture, Size size) {
    return picture.isEmpty() ? nullptr : make<Texture>(picture, size);
}

Texture* Texture::create(const PackedPicture& picture) {
    return picture.isEmpty() ? nullptr : make<Texture>(picture);
}

// The size is independent of the pixel dimensions, whereas the byte count and opacity come from
// the pixels themselves. One pixel with an alpha below 255 makes the whole texture count as not
// opaque.
Texture::Texture(const Picture& picture, Size size)
    : m_size(size),
      m_byteCount(picture.getPixels().size_bytes()),
      m_isOpaque(std::ranges::all_of(picture.getPixels(), [](ColorA pixel) { return pixel.a == 255; })),
      m_deviceTexture(Renderer::shared().upload(picture)) {}

Texture::Texture(const PackedPicture& picture)
    : m_size(picture.getSize()),
      m_byteCount(picture.getPixels().size_bytes()),
      m_isOpaque(picture.isOpaque()),
      m_deviceTexture(Renderer::shared().upload(picture)) {}

}  // namespace engine
