/*
 * Turns a scenery type into a sprite: the type picks the picture, then clouds get a random opacity
 * and red stars a tint. The random choices are made once, at construction.
 */
#include "game/src/gameplay/backdrop/Scenery.h"

#include "engine/src/core/Random.h"

namespace plumeo {

namespace {

constexpr engine::Color kRedStarColor = {223, 43, 72};

const char* choosePicture(SceneryType type) {
    switch (type) {
        case SCENERY_CLOUD:
            return "game/cloud.png";
        case SCENERY_PLANET:
            return engine::randomBelow(2) == 0 ? "game_mars/planete_1.png" : "game_mars/planete_2.png";
        case SCENERY_BALLOON:
            return "game_1900/montgolfiere.png";
        case SCENERY_ZEPPELIN:
            return "game_1900/zeppelin.png";
        default:
            // Both star types end up here; the red one differs only by the colour set in the
            // constructor.
            return "game/star.png";
    }
}

}  // namespace

Scenery::Scenery(SceneryType type) : GameObject(choosePicture(type), 0, 0), m_type(type) {
    if (type == SCENERY_CLOUD) setOpacity(static_cast<std::uint8_t>(engine::randomBelow(255)));
    if (type == SCENERY_RED_STAR) setColor(kRedStarColor);
}

}  // namespace plumeo
