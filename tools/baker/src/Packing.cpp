/*
 * Finds a small rectangle that holds all the images and pastes them into it. The images become
 * bordered cells, many widths are tried for them, and the cheapest arrangement is kept. Cells stay
 * in the order of the images throughout, which is how each image finds its place again.
 */
#include "tools/baker/src/Packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace baker {
namespace {

constexpr int kExtrusion = 2;                       // pixels
constexpr int kWidthStep = 32;                      // pixels between the widths that are tried
constexpr int kSideLimits[] = {4096, 8192, 16384};  // the smaller, the more graphics cards take it

// Adding 64 to each side makes squares cheaper: 128 x 32 and 64 x 64 cover the same area, but cost
// 18432 and 16384.
struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;

    /// The area, with a slight preference for squares.
    long cost() const { return long(width + 64) * (height + 64); }
};

std::optional<Layout> arrange(std::vector<stbrp_rect> cells, int width, int height) {
    stbrp_context context;
    // With one node for each pixel of width the packer need not round the cells' widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), int(cells.size()))) return std::nullopt;
    Layout layout{std::move(cells)};
    // The packer was offered the full height limit, so the size really used is measured from the
    // cells.
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

Layout tightestLayout(const std::vector<stbrp_rect>& cells) {
    for (const int limit : kSideLimits) {
        std::optional<Layout> best;
        for (int width = kWidthStep; width <= limit; width += kWidthStep) {
            auto layout = arrange(cells, width, limit);
            if (layout && (!best || layout->cost() < best->cost())) best = std::move(layout);
        }
        // A larger limit is tried only when no width fits within this one, even if it would give a
        // smaller area.
        if (best) return *best;
    }
    throw std::runtime_error("the pictures do not fit in one texture");
}

}  // namespace

PackedImages pack(const std::vector<Image>& images) {
    std::vector<stbrp_rect> cells;
    for (const Image& image : images)
        cells.push_back({.w = image.width() + 2 * kExtrusion, .h = image.height() + 2 * kExtrusion});
    const Layout layout = tightestLayout(cells);

    PackedImages packed{Image(layout.width, layout.height)};
    for (size_t i = 0; i < images.size(); ++i) {
        // The place leaves out the border: a cell at x = 14 has its picture at x = 16.
        const Rect place{layout.cells[i].x + kExtrusion, layout.cells[i].y + kExtrusion, images[i].width(),
                         images[i].height()};
        packed.texture.paste(images[i], place.x, place.y, kExtrusion);
        packed.places.push_back(place);
    }
    return packed;
}

}  // namespace baker
