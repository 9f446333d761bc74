/*
 * Checks the obstacles from their outlines up to a long flight: what counts as a touch, what a hit
 * does to the bird, and how the road is filled with ordinary and equipped kinds. The flights keep
 * the bird at a set height and speed, so obstacles stream past for as long as a test needs. Others
 * call an obstacle's effects directly or destroy it before it can act.
 */
#include <map>
#include <set>

#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/obstacles/Colliders.h"
#include "game/src/gameplay/obstacles/CollisionTool.h"
#include "game/src/gameplay/obstacles/SpecificColliderFactory.h"
#include "game/tests/support/FlightTest.h"

namespace plumeo {
namespace {

using engine::Point;
using ObstaclesTest = FlightTest;

TEST_F(ObstaclesTest, TheOutlineIsOpenAndItsEdgesCount) {
    auto* sewer = engine::make<SewerCollider>();
    // Halved on this view and moved to the position below, the outline spans 900 to 1100 across
    // and 50 to 150 upwards. A box that just meets the top or the left edge touches it, while one
    // across the bottom at 50 does not: that side stays open although the points return to the
    // start.
    for (const Point point : {Point{-200, 0}, {-200, 200}, {200, 200}, {200, 0}, {-200, 0}}) {
        sewer->addPoint(point.x, point.y);
    }
    sewer->setPosition({1000, 50});
    EXPECT_TRUE(sewer->touches({{990, 150}, {20, 20}}));
    EXPECT_FALSE(sewer->touches({{990, 151}, {20, 20}}));
    EXPECT_TRUE(sewer->touches({{880, 60}, {20, 20}}));
    EXPECT_FALSE(sewer->touches({{990, 40}, {20, 20}}));
}

TEST(CollisionToolTest, SegmentsCrossWithinTheirEndsOnly) {
    const SegmentTool diagonal = {{0, 0}, {4, 4}};
    EXPECT_TRUE(CollisionTool::segmentsIntersect(diagonal, {{0, 4}, {4, 0}}));
    // Meeting at an end point counts as crossing.
    EXPECT_TRUE(CollisionTool::segmentsIntersect(diagonal, {{4, 4}, {9, 0}}));
    // The second segment points at the diagonal but stops at (1, 3), before they would meet at (2,
    // 2).
    EXPECT_FALSE(CollisionTool::segmentsIntersect(diagonal, {{0, 4}, {1, 3}}));
    // Segments on the same line don't count as crossing, even when they are equal.
    EXPECT_FALSE(CollisionTool::segmentsIntersect(diagonal, diagonal));
}

TEST_F(ObstaclesTest, AConeThrowsTheBirdOnce) {
    takeOff();
    hit(COLLIDER_CONE);
    EXPECT_EQ(bird().getState(), PLAYER_FLYING);
    EXPECT_NEAR(bird().getVelocityX(), 300, 20);
    // The cone also turns round one frame's fall.
    EXPECT_NEAR(bird().getVelocityY(), 300, 25);
    // The bird is still close to the cone in these frames, and one sound and one moving picture
    // show that it was thrown only once.
    runFrames(5);
    EXPECT_EQ(countPlays("plot"), 1);
    EXPECT_EQ(countPictures("game/plot_move"), 1);
}

TEST_F(ObstaclesTest, TheRoadReusesItsObstaclesAndNeverHasTwoOfADeadlyKind) {
    equip("dinde");
    equip("superplot");
    equip("vent");
    takeOff();

    std::set<const Collider*> objects;
    std::set<std::string> pictures;
    for (int frame = 0; frame < 3000; ++frame) {
        bird().setPositionY(kHighUp);
        bird().setVelocity({3000, 0});
        runFrames();
        std::map<ColliderType, int> counts;
        for (const Collider* collider : game().getRun().getColliders().getColliders()) {
            objects.insert(collider);
            pictures.insert(collider->getPictureName());
            // The first of a kind on the road passes, and a further one passes only if it is a
            // cone.
            ASSERT_TRUE(++counts[collider->getType()] == 1 || collider->getType() == COLLIDER_CONE);
            // How far the obstacle stands above its place on the ground. Comparing the two truths
            // checks both directions: flying ones hang at least about 50 up, and no other kind
            // does.
            const float lift =
                collider->getPositionY() - (game().getRun().getGroundPosition() + collider->getHeight()) / 2;
            ASSERT_EQ(lift >= 49.9f && lift < 1000, collider->getType() == COLLIDER_SPECIFIC_FLY);
        }
    }
    // Thousands of frames get by with these few objects only if those left behind are used again.
    EXPECT_LE(objects.size(), 20u);
    EXPECT_EQ(pictures, (std::set<std::string>{"game/plot_idle.png", "game/sewer_idle.png", "game/signboard_idle.png",
                                               "game/trashcan_idle.png", "specific_collider/superplot.png",
                                               "specific_collider/vent.png"}));
}

TEST_F(ObstaclesTest, EveryObstacleOnSaleIsOfItsTypeAndThrowsTheBird) {
    openGame();
    int count = 0;
    for (const auto& [id, item] : game().getItems()) {
        const bool isFlying = item->getType() == ItemShop::TYPE_FLYING_COLLIDER;
        if (!isFlying && item->getType() != ItemShop::TYPE_COLLIDER) continue;
        SCOPED_TRACE(item->getName());
        ++count;

        Collider* collider = SpecificColliderFactory::createSpecificCollider(item->getName());
        ASSERT_TRUE(collider && collider->getFrame());
        EXPECT_EQ(collider->getType(), isFlying ? COLLIDER_SPECIFIC_FLY : COLLIDER_SPECIFIC);
        // The bird slides and falls before each effect, because the previous obstacle left it
        // flying upwards.
        bird().setState(PLAYER_SLIDING);
        bird().setVelocity({100, -100});
        collider->applyEffects(&bird());
        EXPECT_EQ(bird().getState(), PLAYER_FLYING);
        EXPECT_GE(bird().getVelocityY(), 500);
    }
    // Guards against a loop that skips the items and so passes without a check.
    EXPECT_EQ(count, 12);
}

TEST_F(ObstaclesTest, AnItemThatNamesNoObstacleOfItsTypeLeavesItsSlotsEmpty) {
    const auto misnamed = engine::makeRef<ItemShop>(1234);
    misnamed->setType(ItemShop::TYPE_COLLIDER);
    // The first name fits no obstacle at all; the second fits one, but not of the type set above.
    for (const char* name : {"nothing", "vent"}) {
        misnamed->setName(name);
        openGame();
        game().getRun().addItem(misnamed);
        shoot();
        // Going past five sewers makes the road refill its slots repeatedly. Each sewer is
        // destroyed so that it cannot end the flight.
        for (int i = 0; i < 5; ++i) flyUntil(COLLIDER_SEWER)->destroy();
        // The comparison relies on the order of the enum, in which the ordinary kinds come before
        // the specific ones.
        for (const Collider* collider : game().getRun().getColliders().getColliders())
            EXPECT_LT(collider->getType(), COLLIDER_SPECIFIC);
    }
}

}  // namespace
}  // namespace plumeo
