/*
 * Keeps the fixed table of worlds and finds a row by enum value or by shop item name. A row ties a
 * world's name and atlas to its sky rules and to functions that return its factories. Because it
 * holds functions and not factories, reading the table creates nothing; a factory is fetched when
 * a caller calls the pointer.
 */
#include "game/src/gameplay/World.h"

#include <algorithm>
#include <cstdlib>

#include "game/src/data/missions/MissionType.h"
#include "game/src/gameplay/animation/AnimationFactory.h"
#include "game/src/gameplay/backdrop/BackgroundFactory.h"
#include "game/src/gameplay/obstacles/ColliderFactory.h"

namespace plumeo {

namespace {

using enum SkyRule::Spread;

// The bounds scale with the view: on one 320 points high, clouds fill 224 to 6400 points, and the
// stars carry on from 6400.
constexpr SkyRule kEarthSky[] = {
    {SCENERY_CLOUD, 0.7f, 20, Gathered, {100, 100}},
    {SCENERY_STAR, 20, 100, UniformClimbing, {50, 50}},
};
constexpr SkyRule kMarsSky[] = {
    {SCENERY_RED_STAR, 20, 100, UniformClimbing, {50, 50}},
    {SCENERY_PLANET, 10, 40, UniformClimbing, {3000, 1250}},
};
constexpr SkyRule k1900Sky[] = {
    {SCENERY_CLOUD, 0.7f, 20, Gathered, {100, 100}},
    {SCENERY_STAR, 20, 100, UniformClimbing, {50, 50}},
    {SCENERY_BALLOON, 10, 25, Uniform, {25000, 1250}},
    {SCENERY_ZEPPELIN, 2, 20, Uniform, {5000, 1250}},
};

// Gives the factories one common signature: a pointer to a function returning a derived class does
// not convert to one returning the base.
template <class Factory>
const ColliderFactory* obstaclesOf() {
    return Factory::getInstance();
}

template <class Factory>
const BackgroundFactory* backdropOf() {
    return Factory::getInstance();
}

const WorldRow kWorlds[] = {
    {.world = World::Earth,
     .name = "earth",
     .atlas = nullptr,
     .launchMission = nullptr,
     .obstacles = obstaclesOf<ColliderEarthFactory>,
     .backdrop = backdropOf<BackgroundEarthFactory>,
     .registerAnimations = AnimationFactory::registerEarthAnimations,
     .sky = kEarthSky},
    {.world = World::Mars,
     .name = "mars",
     .atlas = "game_mars.plist",
     .launchMission = MissionType::GAMES_WORLD2,
     .obstacles = obstaclesOf<ColliderMarsFactory>,
     .backdrop = backdropOf<BackgroundMarsFactory>,
     .registerAnimations = AnimationFactory::registerMarsAnimations,
     .sky = kMarsSky},
    {.world = World::Year1900,
     .name = "1900",
     .atlas = "game_1900.plist",
     .launchMission = MissionType::GAMES_WORLD3,
     .obstacles = obstaclesOf<Collider1900Factory>,
     .backdrop = backdropOf<Background1900Factory>,
     .registerAnimations = AnimationFactory::register1900Animations,
     .sky = k1900Sky},
};

}  // namespace

std::span<const WorldRow> worlds() {
    return kWorlds;
}

const WorldRow& rowOf(World world) {
    const auto* row = std::ranges::find(kWorlds, world, &WorldRow::world);
    // No row can stand in for a missing one, so this stops the game rather than dereference the
    // end of the table.
    if (row == std::end(kWorlds)) std::abort();
    return *row;
}

World worldNamed(std::string_view name) {
    const auto* row = std::ranges::find(kWorlds, name, &WorldRow::name);
    return row == std::end(kWorlds) ? World::Earth : row->world;
}

}  // namespace plumeo
