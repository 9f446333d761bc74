#include "engine/src/render/SdlRenderer.h"

#include <algorithm>

#include "engine/src/core/Log.h"
#include "engine/src/render/Picture.h"

namespace engine {
namespace {

constexpr std::array kQuadCorners = {0, 1, 2, 0, 2, 3};

class SdlTexture : public DeviceTexture {
public:
    SdlTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> owner)
        : m_texture(texture), m_owner(std::move(owner)) {}
    SdlTexture(const SdlTexture&) = delete;
    ~SdlTexture() override { SDL_DestroyTexture(get()); }

    /// Null once the renderer has gone, and has taken its textures with it.
    SDL_Texture* get() const { return m_owner.expired() ? nullptr : m_texture; }

private:
    SDL_Texture* m_texture;
    std::weak_ptr<SDL_Renderer> m_owner;
};

SDL_BlendMode toSdl(Blend blend) {
    if (blend == Blend::Opaque) return SDL_BLENDMODE_NONE;
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

std::shared_ptr<DeviceTexture> SdlRenderer::upload(const Picture& picture) {
    SDL_Texture* texture = SDL_CreateTexture(m_device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.getWidth(), picture.getHeight());
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, picture.getPixels().data(), picture.getWidth() * sizeof(ColorA));
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        logError("Cannot make a texture of %d by %d: %s", picture.getWidth(), picture.getHeight(), SDL_GetError());
    }
    return std::make_shared<SdlTexture>(texture, m_device);
}

void SdlRenderer::clear() {
    SDL_SetRenderDrawColor(m_device.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_device.get());
}

void SdlRenderer::setClip(std::optional<Rect> rect) {
    if (!rect || rect->size.width <= 0 || rect->size.height <= 0) {
        // An empty clip needs no help: every quad is dropped before it gets here.
        SDL_RenderSetClipRect(m_device.get(), nullptr);
        return;
    }
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect->minX());
    const int top = round(getViewSize().height - rect->maxY());
    const int bottom = round(getViewSize().height - rect->minY());
    const SDL_Rect pixels = {left, top, std::max(round(rect->maxX()) - left, 1), std::max(bottom - top, 1)};
    SDL_RenderSetClipRect(m_device.get(), &pixels);
}

void SdlRenderer::drawBatch(const DeviceTexture* deviceTexture, Blend blend, std::span<const Quad> quads) {
    const auto* ours = dynamic_cast<const SdlTexture*>(deviceTexture);
    SDL_Texture* texture = ours ? ours->get() : nullptr;
    if (deviceTexture && !texture) return;

    const SDL_BlendMode mode = toSdl(blend);
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(m_device.get(), mode);
    }

    const float viewHeight = getViewSize().height;
    m_vertices.clear();
    for (const Quad& quad : quads) {
        for (const auto& [position, color, uv] : quad) {
            m_vertices.push_back({{position.x, viewHeight - position.y},
                                  {color.r, color.g, color.b, color.a},
                                  // SDL refuses a whole batch for one coordinate a hair outside the texture.
                                  {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
        }
    }
    for (size_t quad = m_indices.size() / kQuadCorners.size(); quad < quads.size(); ++quad) {
        for (const int corner : kQuadCorners) m_indices.push_back(static_cast<int>(quad * 4 + corner));
    }
    SDL_RenderGeometry(m_device.get(), texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(quads.size() * kQuadCorners.size()));
}

}  // namespace engine
