/*
 * Flies the bird at chosen heights and speeds and checks what the view shows behind it: decors,
 * ground, haze, sky colour and sceneries. The helpers search the scene's tree and recognise their
 * nodes by type, size or colour, and two of them return bounds in a fixed order on which the tests
 * rely. In flight, the tests set the bird's position and velocity again before each frame, so the
 * forces of the previous frame don't add up and the camera sees a known movement.
 */
#include <algorithm>
#include <set>

#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Stage.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/backdrop/BackgroundFactory.h"
#include "game/src/gameplay/backdrop/Decor.h"
#include "game/src/gameplay/backdrop/ScenerySpawn.h"
#include "game/src/screens/Screens.h"
#include "game/tests/support/FlightTest.h"

namespace plumeo {
namespace {

using engine::Rect;

class BackdropTest : public FlightTest {
protected:
    using FlightTest::FlightTest;

    /// Where in the view the decors are, from left to right.
    std::vector<Rect> decorBounds() const {
        std::vector<Rect> bounds;
        scene().forEachInTree([&](engine::Node& node) {
            const auto* decor = dynamic_cast<Decor*>(&node);
            // Decors that follow the target are left out.
            if (decor && !decor->followsTarget()) bounds.push_back(decor->getBoundsInView());
        });
        // The search for gaps walks from left to right and needs this order.
        std::ranges::sort(bounds, {}, &Rect::minX);
        return bounds;
    }

    /// Where in the view the bands of haze are, from the top down: the gradients across the view and lower than it.
    std::vector<Rect> hazeBounds() const {
        std::vector<Rect> bounds;
        scene().forEachInTree([&](engine::Node& node) {
            const engine::Size size = node.getContentSize();
            if (dynamic_cast<engine::GradientLayer*>(&node) && size.width == engine::viewSize().width &&
                size.height < engine::viewSize().height) {
                bounds.push_back(node.getBoundsInView());
            }
        });
        // Highest first, so that front() is the upper band and back() the lower one.
        std::ranges::sort(bounds, std::greater(), &Rect::maxY);
        return bounds;
    }

    /// The flat fill of that colour.
    const engine::Node* findFill(engine::ColorA color) const {
        const engine::Node* fill = nullptr;
        scene().forEachInTree([&](engine::Node& node) {
            // Only the colour without its alpha is compared. With several matches the last one
            // found wins, and with none the result is null.
            if (dynamic_cast<engine::ColorLayer*>(&node) && node.getColor() == color.rgb()) fill = &node;
        });
        return fill;
    }
};

class BackdropSizeTest : public BackdropTest, public testing::WithParamInterface<engine::Size> {
protected:
    // The view must have its size before the boot, so the start is manual and the boot comes last.
    BackdropSizeTest() : BackdropTest(Start::Manual) {
        engine::Stage::shared().setViewSize(GetParam());
        boot();
    }
};

TEST_P(BackdropSizeTest, TheDecorsAndTheGroundShowNoGapAtAnySpeed) {
    takeOff();
    const engine::Node* ground = findFill(BackgroundEarthFactory::getInstance()->getGroundColor());
    ASSERT_TRUE(ground);
    for (float speed = 500; speed < 40000; speed += 100) {
        bird().setPositionY(kHighUp);
        bird().setVelocity({speed, 0});
        // A long frame makes big leaps: at 39900 points a second the bird covers 1995 points in a
        // twentieth of a second, more than twice the narrowest view.
        runFrames(1, 1.f / 20);

        const Rect strip = ground->getBoundsInView();
        ASSERT_TRUE(strip.minX() <= 0 && strip.maxX() >= GetParam().width);
        // The right end of the unbroken cover that starts at the view's left edge. Decors from 0
        // to 500 and from 499.9 to 1000 bring it to 1000. If the second began at 501 it would stay
        // at 500, since later decors start no further left, and the check against the width would
        // fail.
        float covered = 0;
        for (const Rect& decor : decorBounds()) {
            if (decor.minX() <= covered + 0.25f) covered = std::max(covered, decor.maxX());
            // The decor must reach down to the top of the ground, or the sky would show between
            // them.
            ASSERT_LE(decor.minY(), strip.maxY() + 0.25f);
        }
        ASSERT_GE(covered, GetParam().width) << "at " << speed << " points a second";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, BackdropSizeTest,
                         testing::Values(engine::Size{800, 600}, engine::Size{1920, 1080}, engine::Size{2048, 1536}));

TEST_F(BackdropTest, AFlightThatStartsOverFindsTheDecorsBackByTheLauncher) {
    openGame();
    // The bounds are compared exactly later on, so these must be taken before the shot moves the
    // camera.
    const std::vector<Rect> byTheLauncher = decorBounds();
    shoot();
    for (int frame = 0; frame < 120; ++frame) {
        bird().setPositionY(kHighUp);
        bird().setVelocity({6000, 0});
        runFrames();
    }
    // Opening the popup and going back starts the flight over, as the check that nothing is
    // launched confirms.
    screens().switchScreen<PopupNoInternet>(true);
    screens().back();
    ASSERT_TRUE(runUntilScreen(ScreenId::Game));
    ASSERT_FALSE(game().getRun().isLaunched());
    EXPECT_EQ(decorBounds(), byTheLauncher);
}

TEST_F(BackdropTest, AChangeOfWorldChangesTheDecorsAndTheSkyAtOnce) {
    equip("mars");
    screens().refresh();
    EXPECT_EQ(countPictures("background_ingame/background_mars_"), 6);
    // The same number for the whole folder as for Mars alone means that no decor of the former
    // world is left.
    EXPECT_EQ(countPictures("background_ingame/"), 6);
    EXPECT_TRUE(findFill(BackgroundMarsFactory::getInstance()->getOblivionColor()));
    EXPECT_FALSE(findFill(BackgroundEarthFactory::getInstance()->getOblivionColor()));
}

TEST_F(BackdropTest, TheHazeVeilsTheTopOfTheDecorsAsTheCameraClimbs) {
    for (const char* name : {"mars", "1900"}) {
        SCOPED_TRACE(name);
        equip(name);
        takeOff();
        std::vector<float> decorTops;
        for (int frame = 0; frame < 30; ++frame) {
            // The bird climbs from 300 to 2040 over the 30 frames.
            bird().setPositionY(300 + 60.f * frame);
            bird().setVelocity({3000, 0});
            runFrames();
            const Rect decor = decorBounds().front();
            const std::vector<Rect> haze = hazeBounds();
            ASSERT_EQ(haze.size(), 2);
            // The upper band starts at the top of the decor, the lower one joins it without a gap,
            // and the veil ends before the decor's foot.
            EXPECT_NEAR(haze.front().maxY(), decor.maxY(), 0.5f);
            EXPECT_NEAR(haze.front().minY(), haze.back().maxY(), 0.5f);
            EXPECT_GT(haze.back().minY(), decor.minY());
            EXPECT_TRUE(haze.back().minX() <= 0 && haze.back().maxX() >= engine::viewSize().width);
            decorTops.push_back(decor.maxY());
        }
        // Without this, a camera that never moved would pass the checks above on the same picture
        // 30 times.
        EXPECT_LT(decorTops.back(), decorTops.front() - 100) << "the camera has not climbed";
    }
}

TEST_F(BackdropTest, EachWorldFillsItsSkyWithItsOwnSceneriesAtAnyHeight) {
    const std::pair<const char*, std::set<SceneryType>> worlds[] = {
        {"mars", {SCENERY_RED_STAR, SCENERY_PLANET}},
        {"1900", {SCENERY_CLOUD, SCENERY_STAR, SCENERY_BALLOON, SCENERY_ZEPPELIN}},
        {"earth", {SCENERY_CLOUD, SCENERY_STAR}},
    };
    for (const auto& [name, expected] : worlds) {
        SCOPED_TRACE(name);
        equip(name);
        takeOff();
        std::set<SceneryType> types;
        float highest = 0;
        for (int frame = 0; frame < 600; ++frame) {
            bird().setPositionY(200000);
            bird().setVelocity({3000, 0});
            runFrames();
            // New sceneries keep coming for 600 frames, so the number stays bounded only if those
            // left behind are removed.
            ASSERT_LT(game().getRun().getSceneries().getSceneries().size(), 160);
            for (const Scenery* scenery : game().getRun().getSceneries().getSceneries()) {
                ASSERT_TRUE(scenery->getFrame());
                types.insert(scenery->getType());
                highest = std::max(highest, scenery->getPositionY());
            }
        }
        // Equal sets work both ways: every expected kind has turned up, and no kind of another
        // world has.
        EXPECT_EQ(types, expected);
        EXPECT_GT(highest, 200000);
        EXPECT_TRUE(findFill(BackgroundFactory::of(worldNamed(name))->getOblivionColor())->isShown());
    }
}

TEST_F(BackdropTest, AClimbingBandReachesTheBirdAndComesBackDown) {
    // On this view the lengths are halved: the band is 100 to 300.
    const ScenerySpawn spawn(SCENERY_STAR, 200, 600, /*isUniform=*/true, /*isClimbing=*/true);
    // Pairs of the bird's height and the band's expected bottom. The band moves in steps of its
    // own height, 200, and a bird exactly on its upper edge still belongs to it: 301 gives 300 to
    // 500, but 300 gives 100 to 300, and 1100 still gives 900 to 1100. It never sinks below its
    // first place, so 0 gives 100 as well.
    for (const auto& [birdY, bottom] : {std::pair{301, 300}, {1000, 900}, {1100, 900}, {300, 100}, {0, 100}}) {
        const float y = spawn.getAPositionY(birdY);
        EXPECT_TRUE(y >= bottom && y < bottom + 200) << y << " for a bird at " << birdY;
    }
}

}  // namespace
}  // namespace plumeo
