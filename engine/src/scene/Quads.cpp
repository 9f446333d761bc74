/*
 * Turns rectangles, texture regions and strokes into quads in view space for the shared renderer;
 * both drawing functions start from makeQuad.
 */
#include "engine/src/scene/Quads.h"

#include "engine/src/render/Texture.h"

namespace engine {

Quad makeQuad(const Transform& toView, const Rect& rect, ColorA color) {
    return {{{toView.apply(rect.origin), color, {0, 1}},
             {toView.apply(Point{rect.maxX(), rect.minY()}), color, {1, 1}},
             {toView.apply(Point{rect.maxX(), rect.maxY()}), color, {1, 0}},
             {toView.apply(Point{rect.minX(), rect.maxY()}), color, {0, 0}}}};
}

void drawTextureRect(const Transform& toView, const Rect& rect, const Texture& texture, const Rect& source,
                     ColorA tint) {
    Quad quad = makeQuad(toView, rect, tint);
    for (Vertex& vertex : quad) {
        // For a source at (10, 20) of 30 by 40 pixels, the corner {0, 1} becomes pixel (10, 60),
        // which is {0.1, 0.6} in a 100 by 100 texture.
        const Point pixel = source.origin + source.size.at(vertex.uv.x, vertex.uv.y);
        vertex.uv = {pixel.x / texture.getSize().width, pixel.y / texture.getSize().height};
    }
    Renderer::shared().drawQuad(&texture, quad);
}

void drawLine(const Transform& toView, Point from, Point to, ColorA color, float width) {
    const Point start = toView.apply(from);
    const Point along = toView.apply(to) - start;
    // A stroke without length has no direction, and its length is a divisor below.
    if (along == Point{}) return;

    const Point across = Point{-along.y, along.x} * (width / along.length());
    // From (0, 0) to (10, 0) at width 2, `across` is (0, 2), so the bar reaches from -1 to 1
    // around the line.
    Renderer::shared().drawQuad(nullptr, makeQuad({along, across, start}, {{0, -0.5f}, {1, 1}}, color));
}

}  // namespace engine
