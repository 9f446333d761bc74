#pragma once

#include "engine/src/core/Transform.h"
#include "engine/src/render/Renderer.h"

namespace engine {

/// The quad that `toView` makes of `rect`, in one colour, showing a whole texture.
Quad makeQuad(const Transform& toView, const Rect& rect, ColorA color);

/// Draws the `source` pixels of `texture` (from its top left) over `rect`.
void drawTextureRect(const Transform& toView, const Rect& rect, const Texture& texture, const Rect& source,
                     ColorA tint);

/// Draws a straight stroke; `width` is in view points.
void drawLine(const Transform& toView, Point from, Point to, ColorA color, float width = 1);

}  // namespace engine
