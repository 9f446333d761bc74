#pragma once

#include "engine/src/core/Geometry.h"

namespace plumeo {

/// The colours of the game's texts.
struct ColorPalette {
    static constexpr engine::Color COLOR_ORANGE = {253, 103, 12};
    static constexpr engine::Color COLOR_NAVY = {11, 87, 137};
    static constexpr engine::Color COLOR_GREY = {95, 95, 95};
    static constexpr engine::Color COLOR_LIGHT_GREY = {221, 221, 221};
    /// The outline of the bitmap digits.
    static constexpr engine::Color COLOR_INK = {0x2b, 0x24, 0x40};
};

}  // namespace plumeo
