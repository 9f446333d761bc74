#pragma once

#include <array>

#include "engine/src/core/Geometry.h"

namespace engine {

struct Vertex {
    Point position;  ///< View points from the bottom left.
    ColorA color;    ///< Multiplies the texture; straight alpha.
    Point uv;        ///< 0 to 1 from the texture's top left.
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

enum class Blend {
    Alpha,
    Additive,
    Opaque,  ///< Replaces what lies beneath. The renderer picks it for whatever has nothing to blend.
};

}  // namespace engine
