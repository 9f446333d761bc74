#pragma once

#include <memory>

#include "engine/src/core/Geometry.h"
#include "engine/src/core/Object.h"

namespace engine {

class DeviceTexture;
class PackedPicture;
class Picture;

/// A picture handed over to the renderer. It keeps no pixels of its own, and may outlive the renderer.
class Texture : public Object {
public:
    /// Null when the picture is empty.
    static Texture* create(const Picture& picture);
    /// A texture that stretches the picture over `size`: one pixel can fill any area.
    static Texture* create(const Picture& picture, Size size);
    /// Null when the picture is empty.
    static Texture* create(const PackedPicture& picture);

    Texture(const Picture& picture, Size size);
    explicit Texture(const PackedPicture& picture);

    /// Points.
    Size getSize() const { return m_size; }
    /// What the pixels weigh in the renderer.
    size_t getByteCount() const { return m_byteCount; }
    /// Whether no pixel lets anything through.
    bool isOpaque() const { return m_isOpaque; }
    const std::shared_ptr<DeviceTexture>& getDeviceTexture() const { return m_deviceTexture; }

private:
    Size m_size;
    size_t m_byteCount;
    bool m_isOpaque;
    std::shared_ptr<DeviceTexture> m_deviceTexture;
};

}  // namespace engine
