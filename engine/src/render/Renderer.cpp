#include "engine/src/render/Renderer.h"

#include <algorithm>

#include "engine/src/core/Log.h"
#include "engine/src/render/NullRenderer.h"
#include "engine/src/render/Texture.h"

namespace engine {
namespace {

std::unique_ptr<Renderer> installed;

Rect intersection(const Rect& a, const Rect& b) {
    const Point low = {std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    const Point high = {std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())};
    return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
}

bool canBeSeen(const Quad& quad, const Rect& clip) {
    const auto& [a, b, c, d] = quad;
    if ((a.color.a | b.color.a | c.color.a | d.color.a) == 0) return false;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    return std::max(left, clip.minX()) < std::min(right, clip.maxX()) &&
           std::max(bottom, clip.minY()) < std::min(top, clip.maxY());
}

}  // namespace

Renderer& Renderer::shared() {
    if (!installed) installed = std::make_unique<NullRenderer>();
    return *installed;
}

void Renderer::install(std::unique_ptr<Renderer> renderer) {
    installed = std::move(renderer);
}

void Renderer::beginFrame(Size viewSize) {
    m_viewSize = viewSize;
    m_clips.clear();
    m_drawCallCount = 0;
    setClip(std::nullopt);
    clear();
}

void Renderer::drawQuad(const Texture* texture, const Quad& quad, Blend blend) {
    if (!canBeSeen(quad, getClip())) return;
    const DeviceTexture* deviceTexture = texture ? texture->getDeviceTexture().get() : nullptr;
    if (deviceTexture != m_batchTexture.get() || blend != m_batchBlend) {
        flush();
        m_batchTexture = texture ? texture->getDeviceTexture() : nullptr;
        m_batchBlend = blend;
    }
    m_batch.push_back(quad);
}

void Renderer::pushClip(Rect rect) {
    flush();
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
    m_batchTexture.reset();
}

Rect Renderer::getClip() const {
    return m_clips.empty() ? Rect{{}, m_viewSize} : m_clips.back();
}

void Renderer::flush() {
    if (m_batch.empty()) return;
    drawBatch(m_batchTexture.get(), m_batchBlend, m_batch);
    m_batch.clear();
    ++m_drawCallCount;
}

}  // namespace engine
