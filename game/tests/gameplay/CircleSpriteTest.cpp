/*
 * Draws a disc through the null renderer and reads from the recorded quads how far it reaches, for
 * several size factors.
 */
#include <algorithm>

#include "engine/src/render/NullRenderer.h"
#include "engine/src/scene/Stage.h"
#include "engine/tests/support/EngineTest.h"
#include "game/src/gameplay/CircleSprite.h"

namespace plumeo {
namespace {

using CircleSpriteTest = engine::EngineTest;

TEST_F(CircleSpriteTest, ItGrowsByMultiplesOfItsFirstSizeAndStretchesEachWay) {
    constexpr engine::ColorA kColor = {200, 100, 50, 128};
    auto* disc = engine::make<CircleSprite>(0.5f, 5, engine::Point{300, 200}, engine::Point{4, 2}, kColor);
    scene().addChild(disc);
    auto& renderer = static_cast<engine::NullRenderer&>(engine::Renderer::shared());

    // The factor goes up to 3 and back to 2, so a size that built on the current one instead of
    // the first would show.
    for (const auto& [factor, radius] : {std::pair{1, 4}, {3, 14}, {2, 9}}) {
        disc->setnbCircles(factor);
        renderer.beginFrame(engine::viewSize());
        engine::Stage::shared().draw();
        renderer.endFrame();

        engine::Point reach;
        for (const auto& drawn : renderer.getDrawnQuads()) {
            // One corner per quad is enough to find the outermost point.
            const engine::Vertex& corner = drawn.quad.front();
            ASSERT_EQ(corner.color, kColor);
            reach = {std::max(reach.x, corner.position.x), std::max(reach.y, corner.position.y)};
        }
        // The radius is stretched by 4 across and 2 upwards: a factor of 3 has radius 14 and
        // reaches x = 356 and y = 228.
        EXPECT_NEAR(reach.x, 300 + 4 * radius, 0.5) << factor;
        EXPECT_NEAR(reach.y, 200 + 2 * radius, 0.5) << factor;
    }
}

}  // namespace
}  // namespace plumeo
