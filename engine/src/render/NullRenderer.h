#pragma once

#include "engine/src/render/Renderer.h"

namespace engine {

/// Draws nothing, and remembers what the last frame would have drawn.
class NullRenderer : public Renderer {
public:
    struct DrawnQuad {
        const DeviceTexture* texture;  ///< Compare with `Texture::getDeviceTexture`; null for plain colour.
        Quad quad;
        Blend blend;
        std::optional<Rect> clip;
    };

    /// From back to front; complete after `endFrame`.
    const std::vector<DrawnQuad>& getDrawnQuads() const { return m_drawnQuads; }

    std::shared_ptr<DeviceTexture> upload(const Picture& picture) override;
    std::shared_ptr<DeviceTexture> upload(const PackedPicture& picture) override;

private:
    void clear() override;
    void setClip(std::optional<Rect> rect) override;
    void drawBatch(const DeviceTexture* texture, Blend blend, std::span<const Quad> quads) override;

    std::vector<DrawnQuad> m_drawnQuads;
    std::optional<Rect> m_clip;
};

}  // namespace engine
