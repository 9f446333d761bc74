#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/src/render/Quad.h"

namespace engine {

class DeviceTexture;

/// Gathers quads, given from back to front, into batches that paint the same picture with less work.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<DeviceTexture> texture;  ///< Null for plain colour.
        Blend blend;
        std::vector<Quad> quads;
        Rect bounds;  ///< Holds all the quads.
    };

    /// The quad joins the last batch of its kind, unless it overlaps something that came since.
    void add(const std::shared_ptr<DeviceTexture>& texture, Blend blend, const Quad& quad);
    /// Cuts out of the upright quads so far what `cover`, which is opaque and about to be added, will hide.
    void hideBehind(const Quad& cover);
    void clear() { m_batches.clear(); }

    /// From back to front; none is empty.
    std::span<const Batch> getBatches() const { return m_batches; }

private:
    std::vector<Batch> m_batches;
};

Rect getBounds(const Quad& quad);
/// Without width or without height when they do not overlap.
Rect intersection(const Rect& a, const Rect& b);
inline float getArea(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

}  // namespace engine
