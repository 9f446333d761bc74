/*
 * Looks a shop item's name up in a constant table and builds the obstacle described there. The
 * placement picks the class, the rest of the row gives the picture, outline, throw and sound. The
 * picture's name can also be had without building anything, and both ways go through
 * `findObstacle`, so they agree on which names exist.
 */
#include "game/src/gameplay/obstacles/SpecificColliderFactory.h"

#include <algorithm>
#include <initializer_list>

#include "game/src/gameplay/obstacles/Colliders.h"
#include "game/src/strategies/effects/PresentationEffects.h"

namespace plumeo {

namespace {

/// The extra height of a flying obstacle, in design pixels.
constexpr int kLowestFlight = 100;
// Passed as the exclusive end of the range, so the greatest extra height is 1999.
constexpr int kHighestFlight = 2000;

// Has to match the type of the shop item: `ColliderManager` drops a flying obstacle that was made
// for a ground item, and the reverse.
enum Placement { OnGround, Flying };

struct SpecialObstacle {
    // The item's name in the shop, which is the key of the table. It may differ from the
    // picture's: offert_banane shows the picture banane, and vent and tornade share one.
    std::string_view name;
    Placement placement;
    const char* picture;
    // Factor on the bird's velocity. With 0, as for offert_banane, the boost alone sends the bird
    // off.
    float bounce;
    engine::Point boost;
    // Null for an obstacle that makes no sound.
    const char* sound;
    /// Design pixels from the centre of the picture.
    std::initializer_list<engine::Point> outline;

    // For the picture "dinde" this gives "specific_collider/dinde.png".
    std::string getFrameName() const { return std::string("specific_collider/") + picture + ".png"; }
};

// clang-format off
const SpecialObstacle kSpecialObstacles[] = {
    {"superplot", OnGround, "superplot", 1.1f, {10, 10}, "superplot",
     {{-120, -140}, {-30, 150}, {-5, 150}, {80, -140}}},
    {"dinde", OnGround, "dinde", 1.1f, {10, 10}, "dinde",
     {{-33, -117}, {-98, -32}, {-53, -2}, {-73, 113}, {-43, 123}, {98, -27}, {22, -117}}},
    {"plot_cheminee", OnGround, "plot_cheminee_1", 1.1f, {15, 20}, nullptr,
     {{-95, -200}, {-40, -20}, {45, -15}, {100, -195}, {-70, 225}, {71, 75}, {-5, -15}}},
    {"plateforme_1900", Flying, "plateforme_1900_1", 1.1f, {10, 45}, nullptr,
     {{-68, -8}, {-118, 72}, {-118, 132}, {112, 132}, {112, 67}, {72, -8}}},
    {"parapluie", Flying, "parapluie", 1.1f, {40, 40}, nullptr,
     {{-97, -3}, {-42, 52}, {58, 52}, {98, -3}}},
    {"plotcrepe", OnGround, "plotcrepe", 1.1f, {14, 10}, nullptr,
     {{-70, -53}, {-70, 77}, {45, 77}, {45, -53}}},
    {"plot_reacteur", Flying, "plot_reacteur_1", 1.1f, {10, 35}, nullptr,
     {{-107, -8}, {-97, 91}, {92, 91}, {107, -8}}},
    {"plot_gateau", OnGround, "plot_gateau", 1.1f, {13, 13}, nullptr,
     {{-65, -47}, {-65, 53}, {68, 53}, {68, -47}}},
    {"plot_ressort", OnGround, "plot_ressort", 1.1f, {13, 14}, nullptr,
     {{-91, -88}, {-91, 112}, {94, 112}, {94, -88}}},
    {"plot_ressort_1900", OnGround, "plot_ressort_1900", 1.1f, {13, 14}, nullptr,
     {{-108, -75}, {-108, 95}, {115, 95}, {115, -75}}},
    {"bouche_egout_haut", OnGround, "bouche_egout_haut_1", 1.1f, {4, 15}, nullptr,
     {{-87, -242}, {-87, 257}, {97, 257}, {97, -242}}},
    {"offert_banane", OnGround, "banane", 0, {40, 5}, "banane",
     {{-63, -50}, {-63, 50}, {63, 50}, {63, -50}}},
    {"vent", Flying, "vent", 1.1f, {10, 10}, "wind",
     {{-102, -140}, {-30, 150}, {-5, 150}, {80, -140}}},
    {"tornade", Flying, "vent", 1.1f, {10, 10}, "wind",
     {{-102, -140}, {-30, 150}, {-5, 150}, {80, -140}}},
};
// clang-format on

const SpecialObstacle* findObstacle(std::string_view name) {
    // The first row with the name wins, so a second row of the same name would never be reached.
    const auto* found = std::ranges::find(kSpecialObstacles, name, &SpecialObstacle::name);
    return found == std::end(kSpecialObstacles) ? nullptr : found;
}

}  // namespace

// Everything comes from the row, and the static fields of `SpecificCollider` are not read.
// `initCollider` must not be called on the result as well, or the bird would be given its throw
// effects twice.
SpecificCollider* SpecificColliderFactory::createSpecificCollider(std::string_view name) {
    const SpecialObstacle* obstacle = findObstacle(name);
    if (!obstacle) return nullptr;

    // The class also settles the type that `getType` returns, and whether `placeY` lifts the
    // obstacle off the ground.
    SpecificCollider* collider = obstacle->placement == Flying
                                     ? engine::make<SpecificFlyCollider>(kLowestFlight, kHighestFlight)
                                     : engine::make<SpecificCollider>();
    collider->addSprite(obstacle->getFrameName(), 0, 0);
    for (const engine::Point point : obstacle->outline) collider->addPoint(point.x, point.y);
    // Goes before the sound, so that the bird is already thrown when the sound effect runs.
    addThrowEffects(*collider, obstacle->bounce, obstacle->boost);
    if (obstacle->sound) collider->addEffect(std::make_unique<SESoundPlayer>(obstacle->sound, /*autoloop=*/false));
    return collider;
}

// Reads the table alone, so it builds no obstacle and needs no picture loaded.
std::string SpecificColliderFactory::getSpriteFrameOfSpecificCollider(std::string_view name) {
    const SpecialObstacle* obstacle = findObstacle(name);
    return obstacle ? obstacle->getFrameName() : "u mad ?";
}

}  // namespace plumeo
