#pragma once

#include <SDL_render.h>

#include "engine/src/render/Renderer.h"

namespace engine {

/// Draws through an SDL renderer whose logical size is the view's.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(std::shared_ptr<SDL_Renderer> device) : m_device(std::move(device)) {}

    std::shared_ptr<DeviceTexture> upload(const Picture& picture) override;

private:
    void clear() override;
    void setClip(std::optional<Rect> rect) override;
    void drawBatch(const DeviceTexture* texture, Blend blend, std::span<const Quad> quads) override;

    std::shared_ptr<SDL_Renderer> m_device;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;  ///< Two triangles for each quad of the longest batch so far.
};

}  // namespace engine
