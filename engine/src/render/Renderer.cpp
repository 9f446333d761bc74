/*
 * Filters and gathers quads between a scene and a drawing backend. The view size and the clip
 * stack decide which quads enter the draw list, and flush empties that list into drawBatch,
 * counting each call. A frame runs from beginFrame to endFrame, with every pushClip matched by a
 * popClip in between.
 */
#include "engine/src/render/Renderer.h"

#include "engine/src/core/Log.h"
#include "engine/src/render/NullRenderer.h"
#include "engine/src/render/PackedPicture.h"
#include "engine/src/render/Picture.h"
#include "engine/src/render/Texture.h"

namespace engine {
namespace {

std::unique_ptr<Renderer> installed;

/// The share of the view that an opaque quad must cover for it to be worth cutting up what lies beneath.
constexpr float kSmallestCover = 0.25f;

// Or-ing the alphas gives 0 only when all four corners are 0.
bool isClear(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return (a.color.a | b.color.a | c.color.a | d.color.a) == 0;
}

// And-ing the alphas gives 255 only when all four are 255: a single 254 makes it 254.
bool isOpaque(const Texture* texture, const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return (a.color.a & b.color.a & c.color.a & d.color.a) == 255 && (!texture || texture->isOpaque());
}

}  // namespace

Renderer& Renderer::shared() {
    if (!installed) installed = std::make_unique<NullRenderer>();
    return *installed;
}

void Renderer::install(std::unique_ptr<Renderer> renderer) {
    installed = std::move(renderer);
}

std::shared_ptr<DeviceTexture> Renderer::upload(const PackedPicture& picture) {
    return upload(picture.unpack());
}

void Renderer::beginFrame(Size viewSize) {
    m_viewSize = viewSize;
    m_clips.clear();
    m_drawCallCount = 0;
    setClip(std::nullopt);
    clear();
}

void Renderer::drawQuad(const Texture* texture, const Quad& quad, Blend blend) {
    // Written as a negation so that an area that is not a number is dropped too.
    const float area = getArea(intersection(getBounds(quad), getClip()));
    if (!(area > 0) || isClear(quad)) return;
    if (blend == Blend::Alpha && isOpaque(texture, quad)) blend = Blend::Opaque;
    // Must come before add, or the quad would be cut by itself. In a view of 800 by 600 the
    // visible part has to reach 120000 square points, such as 400 by 300.
    if (blend == Blend::Opaque && area >= kSmallestCover * getArea({{}, m_viewSize})) m_drawList.hideBehind(quad);
    m_drawList.add(texture ? texture->getDeviceTexture() : nullptr, blend, quad);
}

void Renderer::pushClip(Rect rect) {
    // The quads gathered so far were tested against the old clip and must be drawn under it, so
    // they go out before it changes.
    flush();
    // Each entry is already cut to the one below it, so popClip only has to restore the entry
    // beneath.
    m_clips.push_back(intersection(rect, getClip()));
    setClip(m_clips.back());
}

void Renderer::popClip() {
    if (!expect(!m_clips.empty())) return;
    flush();
    m_clips.pop_back();
    setClip(m_clips.empty() ? std::nullopt : std::optional(m_clips.back()));
}

void Renderer::endFrame() {
    flush();
}

Rect Renderer::getClip() const {
    return m_clips.empty() ? Rect{{}, m_viewSize} : m_clips.back();
}

void Renderer::flush() {
    for (const DrawList::Batch& batch : m_drawList.getBatches()) {
        drawBatch(batch.texture.get(), batch.blend, batch.quads);
        ++m_drawCallCount;
    }
    m_drawList.clear();
}

}  // namespace engine
