#pragma once

namespace plumeo {

/// The kinds of obstacle. config/items.xml names them by number.
enum ColliderType : int {
    COLLIDER_NONE = -1,
    COLLIDER_CONE = 0,
    COLLIDER_SIGNAL = 1,
    COLLIDER_SEWER = 2,
    COLLIDER_TRASH = 3,
    COLLIDER_SPECIFIC = 4,
    COLLIDER_SPECIFIC_FLY = 5,
};

}  // namespace plumeo
