#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/src/render/DrawList.h"

namespace engine {

class PackedPicture;
class Picture;
class Texture;

/// A backend's copy of a texture's pixels.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

/// Takes the scene's quads and hands them to a backend, in as few calls as a `DrawList` can gather them.
/// Once a frame, after the frame's step, `engine::drawStage` opens the frame with `beginFrame`, has `Stage::draw` walk
/// the scene so that each visible node submits its quads in drawing order, and closes it with `endFrame`. The renderer
/// drops what lies outside the view or the clip, and gathers consecutive quads of one texture and blend into one
/// backend call; a change of texture, blend or clip sends what is gathered. Quads and clips are in view points; the
/// backend maps them to pixels.
class Renderer {
public:
    /// A `NullRenderer` until another is installed.
    static Renderer& shared();
    /// Null goes back to a `NullRenderer`. Textures belong to the renderer that was installed when they were made.
    static void install(std::unique_ptr<Renderer> renderer);

    virtual ~Renderer() = default;

    /// Clears the view to black.
    void beginFrame(Size viewSize);
    /// A null texture draws plain colour. Quads that cannot be seen are dropped.
    void drawQuad(const Texture* texture, const Quad& quad, Blend blend = Blend::Alpha);
    /// Confines drawing to the part of `rect` (view points) that lies inside the current clip.
    void pushClip(Rect rect);
    void popClip();
    void endFrame();

    /// Since `beginFrame`.
    int getDrawCallCount() const { return m_drawCallCount; }

    virtual std::shared_ptr<DeviceTexture> upload(const Picture& picture) = 0;
    /// Keeps the two bytes a pixel where the backend can; unpacks them otherwise.
    virtual std::shared_ptr<DeviceTexture> upload(const PackedPicture& picture);

protected:
    Size getViewSize() const { return m_viewSize; }

private:
    virtual void clear() = 0;
    /// No rectangle means the whole view.
    virtual void setClip(std::optional<Rect> rect) = 0;
    virtual void drawBatch(const DeviceTexture* texture, Blend blend, std::span<const Quad> quads) = 0;

    Rect getClip() const;
    void flush();

    Size m_viewSize;
    std::vector<Rect> m_clips;
    DrawList m_drawList;  ///< Since the clip last changed.
    int m_drawCallCount = 0;
};

}  // namespace engine
