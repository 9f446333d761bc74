/*
 * Sorts quads into batches by texture and blend while keeping the painted result, and cuts away
 * what an opaque quad will cover. `add` searches the batches from the newest back, so their order
 * is the painting order. `hideBehind` has to run before its cover is added, or the cover would be
 * cut by itself. Both work on bounding rectangles, whose sizes `between` keeps from going
 * negative.
 */
#include "engine/src/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

Rect between(Point low, Point high) {
    return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
}

Rect unite(const Rect& a, const Rect& b) {
    return between({std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())},
                   {std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())});
}

// Rectangles that only share an edge have no common area and do not count.
bool overlap(const Rect& a, const Rect& b) {
    return getArea(intersection(a, b)) > 0;
}

// Corners must run around the quad, with `a` to `b` along x. The comparison is exact, so a
// slightly turned quad is not upright.
bool isUpright(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x;
}

/// What an upright quad has at that point.
Vertex sample(const Quad& quad, Point position) {
    const auto& [a, b, c, d] = quad;
    // The quad needs width and height here; `addAround` is reached only with a hole of some area
    // inside it. A mirrored quad works too, since both differences change sign.
    const float x = (position.x - a.position.x) / (b.position.x - a.position.x);
    const float y = (position.y - a.position.y) / (d.position.y - a.position.y);
    const auto channel = [&quad, x, y](std::uint8_t ColorA::*of) {
        const auto along = [of, x](const Vertex& from, const Vertex& to) {
            return from.color.*of + (to.color.*of - from.color.*of) * x;
        };
        return static_cast<std::uint8_t>(std::lround(std::lerp(along(quad[0], quad[1]), along(quad[3], quad[2]), y)));
    };
    return {position,
            {channel(&ColorA::r), channel(&ColorA::g), channel(&ColorA::b), channel(&ColorA::a)},
            a.uv + (b.uv - a.uv) * x + (d.uv - a.uv) * y};
}

/// Adds what lies below, above, left and right of the hole.
void addAround(const Quad& quad, const Rect& hole, std::vector<Quad>& quads) {
    // The strips below and above take the full width, those at the sides only the height of the
    // hole, so none overlap. For a 10 by 10 quad with a hole from (2, 3) to (6, 7) they cover 30 +
    // 30 + 8 + 16 = 84, which is 100 less the hole's 16. The pieces are upright again, so a later
    // cover can cut them further.
    const Rect all = getBounds(quad);
    for (const Rect& part :
         {between(all.origin, {all.maxX(), hole.minY()}), between({all.minX(), hole.maxY()}, {all.maxX(), all.maxY()}),
          between({all.minX(), hole.minY()}, {hole.minX(), hole.maxY()}),
          between({hole.maxX(), hole.minY()}, {all.maxX(), hole.maxY()})}) {
        if (getArea(part) == 0) continue;
        quads.push_back({sample(quad, part.origin), sample(quad, {part.maxX(), part.minY()}),
                         sample(quad, {part.maxX(), part.maxY()}), sample(quad, {part.minX(), part.maxY()})});
    }
}

}  // namespace

Rect getBounds(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    return between({left, bottom}, {right, top});
}

Rect intersection(const Rect& a, const Rect& b) {
    return between({std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())},
                   {std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())});
}

void DrawList::add(const std::shared_ptr<DeviceTexture>& texture, Blend blend, const Quad& quad) {
    const Rect bounds = getBounds(quad);
    const auto isBeneath = [&bounds](const Quad& other) { return overlap(getBounds(other), bounds); };
    // Moving a quad back to an older batch is right only while nothing painted since lies under
    // it. The kind is compared first, because overlap within a batch does no harm: its quads keep
    // their order.
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend(); ++batch) {
        if (batch->texture == texture && batch->blend == blend) {
            batch->quads.push_back(quad);
            batch->bounds = unite(batch->bounds, bounds);
            return;
        }
        // The batch's bounds are the cheap test; single quads are looked at only when those
        // overlap.
        if (overlap(batch->bounds, bounds) && std::ranges::any_of(batch->quads, isBeneath)) break;
    }
    m_batches.push_back({texture, blend, {quad}, bounds});
}

void DrawList::hideBehind(const Quad& cover) {
    if (!isUpright(cover)) return;
    // On whole points, so that no rounding opens a seam between the parts.
    const Rect bounds = getBounds(cover);
    // Rounding goes inwards, so no more is hidden than the cover paints: 0.4 to 10.6 becomes 1 to
    // 10.
    const Rect hidden = between({std::ceil(bounds.minX()), std::ceil(bounds.minY())},
                                {std::floor(bounds.maxX()), std::floor(bounds.maxY())});
    for (Batch& batch : m_batches) {
        // The old quads are taken out first, so that the pieces can go into `batch.quads` during
        // the loop. `bounds` is not shrunk; it still holds all that is left.
        for (const Quad& quad : std::exchange(batch.quads, {})) {
            const Rect hole = intersection(getBounds(quad), hidden);
            if (getArea(hole) > 0 && isUpright(quad)) {
                addAround(quad, hole, batch.quads);
            } else {
                batch.quads.push_back(quad);
            }
        }
    }
    std::erase_if(m_batches, [](const Batch& batch) { return batch.quads.empty(); });
}

}  // namespace engine
