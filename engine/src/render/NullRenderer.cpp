/*
 * Records quads in place of painting them. Each record copies the clip in force at its
 * `drawBatch`, so a later `setClip` does not change it. Uploads ignore the pixels and return a new
 * texture object.
 */
#include "engine/src/render/NullRenderer.h"

namespace engine {

std::shared_ptr<DeviceTexture> NullRenderer::upload(const Picture&) {
    return std::make_shared<DeviceTexture>();
}

std::shared_ptr<DeviceTexture> NullRenderer::upload(const PackedPicture&) {
    return std::make_shared<DeviceTexture>();
}

void NullRenderer::clear() {
    m_drawnQuads.clear();
}

void NullRenderer::setClip(std::optional<Rect> rect) {
    m_clip = rect;
}

void NullRenderer::drawBatch(const DeviceTexture* texture, Blend blend, std::span<const Quad> quads) {
    for (const Quad& quad : quads) m_drawnQuads.push_back({texture, quad, blend, m_clip});
}

}  // namespace engine
