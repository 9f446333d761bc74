#pragma once

#include <SDL_render.h>

#include <memory>
#include <vector>

#include "engine/src/render/Renderer.h"

namespace engine {

/// Draws through an SDL renderer whose logical size is the view's. Where that renderer draws with OpenGL, a packed
/// picture is handed to the driver as it is, so that the driver too keeps two bytes a pixel; SDL's own textures take
/// four.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(std::shared_ptr<SDL_Renderer> device);

    std::shared_ptr<DeviceTexture> upload(const Picture& picture) override;
    std::shared_ptr<DeviceTexture> upload(const PackedPicture& picture) override;

private:
    struct OpenGl;

    /// Null, and logged, when SDL cannot make it.
    SDL_Texture* createTexture(int width, int height);
    /// A texture that the driver holds as the picture stands, or null where it refuses it.
    template <typename Pixels>
    SDL_Texture* uploadToDriver(const Pixels& picture);

    void clear() override;
    void setClip(std::optional<Rect> rect) override;
    void drawBatch(const DeviceTexture* texture, Blend blend, std::span<const Quad> quads) override;

    std::shared_ptr<SDL_Renderer> m_device;
    /// Null unless the renderer draws with OpenGL into plain two-dimensional textures of the picture's own size.
    std::shared_ptr<const OpenGl> m_openGl;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;  ///< Two triangles for each quad of the longest batch so far.
};

}  // namespace engine
