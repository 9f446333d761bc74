#pragma once

#include <span>
#include <string_view>

#include "engine/src/core/Geometry.h"
#include "game/src/gameplay/backdrop/Scenery.h"

namespace plumeo {

class BackgroundFactory;
class ColliderFactory;

enum class World { Earth, Mars, Year1900 };

/// How one kind of scenery fills a world's sky.
struct SkyRule {
    enum Spread { Gathered, Uniform, UniformClimbing };

    SceneryType type;
    /// In heights of the view.
    float bottom;
    float top;
    Spread spread;
    engine::Point step;
};

/// What the game knows of one world besides its art and its tables. A world is a shop item of the `world` slot, and
/// the game knows it by the item's name; a new world is a row of `worlds()`.
struct WorldRow {
    World world;
    /// The name of its shop item.
    std::string_view name;
    /// The atlas of its obstacles' and sceneries' pictures; null for Earth, whose pictures are always loaded.
    const char* atlas;
    /// The mission key that a launch in it counts; null for none.
    const char* launchMission;
    /// Its four obstacles, and its backdrop.
    const ColliderFactory* (*obstacles)();
    const BackgroundFactory* (*backdrop)();
    /// Hands its obstacles' animations to the `AnimationManager`.
    void (*registerAnimations)();
    /// What fills its sky, lowest first.
    std::span<const SkyRule> sky;
};

/// Every world, Earth first.
std::span<const WorldRow> worlds();
const WorldRow& rowOf(World world);
/// The world of the shop item with that name; Earth for any name that is no other world's.
World worldNamed(std::string_view name);

}  // namespace plumeo
