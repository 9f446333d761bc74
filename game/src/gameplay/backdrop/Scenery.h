/*
 * Declares the kinds of sky object and the sprite that carries one; the type is given at
 * construction and has no setter, so it stays fixed.
 */
#pragma once

#include "game/src/gameplay/GameObject.h"

namespace plumeo {

enum SceneryType : int {
    SCENERY_CLOUD = 0,
    SCENERY_STAR = 1,
    SCENERY_RED_STAR = 2,
    SCENERY_PLANET = 3,
    SCENERY_BALLOON = 4,
    SCENERY_ZEPPELIN = 5,
};

/// Something that floats in the sky.
class Scenery : public GameObject {
public:
    explicit Scenery(SceneryType type);

    SceneryType getType() const { return m_type; }

private:
    SceneryType m_type;
};

}  // namespace plumeo
