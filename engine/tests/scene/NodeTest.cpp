/*
 * Tries the scene graph's geometry, drawing order, opacity and lifetimes on the stage that
 * EngineTest sets up. Drawing tests add nodes to the running scene, draw one frame into a
 * NullRenderer and read the recorded quads, telling nodes apart by a colour channel. The last two
 * tests run frames instead, and watch what actions and scheduled callbacks do as nodes leave the
 * stage, return or are destroyed.
 */
#include <gmock/gmock.h>

#include "engine/src/actions/Actions.h"
#include "engine/src/render/NullRenderer.h"
#include "engine/src/render/Picture.h"
#include "engine/src/render/SpriteFrame.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/scene/Stage.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SceneGraph : public EngineTest {
protected:
    static const std::vector<NullRenderer::DrawnQuad>& draw() {
        // The cast is unchecked and holds only while the shared renderer is a NullRenderer. The
        // list returned belongs to the renderer and is filled anew by the next frame, so copy what
        // must last.
        auto& renderer = static_cast<NullRenderer&>(Renderer::shared());
        renderer.beginFrame(viewSize());
        Stage::shared().draw();
        renderer.endFrame();
        return renderer.getDrawnQuads();
    }

    static std::vector<int> drawn(std::uint8_t ColorA::*channel) {
        std::vector<int> values;
        for (const auto& drawnQuad : draw()) values.push_back(drawnQuad.quad[0].color.*channel);
        return values;
    }

    // The red level serves as the patch's name in the lists that drawn() returns.
    static Node* patch(std::uint8_t red) { return make<ColorLayer>(ColorA{red, 0, 0, 255}, Size{10, 10}); }
};

TEST_F(SceneGraph, ANodeTurnsClockwiseAndScalesAboutItsAnchor) {
    auto* node = make<Node>();
    node->setContentSize({20, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({100, 100});
    node->setScale(2);
    node->setRotation(90);

    // The point lies 10 to the right of the anchor; doubled and turned a quarter clockwise it lies
    // 20 below it, at (100, 80).
    const Point rightEdge = node->toViewSpace({20, 5});
    EXPECT_NEAR((rightEdge - Point{100, 80}).length(), 0, 1e-3f);
    EXPECT_NEAR((node->toNodeSpace(rightEdge) - Point{20, 5}).length(), 0, 1e-3f);
}

TEST_F(SceneGraph, ALayerIsPlacedByItsCornerUntilToldToUseItsAnchor) {
    Node* layer = patch(0);
    layer->setPosition({100, 100});
    EXPECT_EQ(layer->getBoundingBox().origin, (Point{100, 100}));
    layer->setIgnoresAnchorForPosition(false);
    // With the anchor in use, position names the middle of the 10 by 10 layer, so its corner moves
    // back by 5.
    EXPECT_EQ(layer->getBoundingBox().origin, (Point{95, 95}));
}

TEST_F(SceneGraph, DrawsByZThenByArrivalWithNegativeZBehindTheParent) {
    Node* parent = patch(0);
    Node* moved = patch(4);
    scene().addChild(parent);
    parent->addChild(moved, -5);
    parent->addChild(patch(1), 1);
    parent->addChild(patch(2));
    parent->addChild(patch(3), -1);
    // A new z counts as a new arrival: added before patch 2, the moved patch is now drawn after it
    // among the children at z 0.
    moved->setZOrder(0);
    EXPECT_THAT(drawn(&ColorA::r), ElementsAre(3, 0, 2, 4, 1));
}

TEST_F(SceneGraph, AFadeCarriesTheChildrenOnlyWhenAskedTo) {
    Node* group = patch(0);
    Node* child = patch(0);
    scene().addChild(group);
    group->addChild(child);
    child->addChild(patch(0));
    group->setOpacity(51);
    EXPECT_THAT(drawn(&ColorA::a), ElementsAre(51, 255, 255));
    group->setOpacityCarriesChildren(true);
    // The flag is set on the group alone, yet the opacity reaches the grandchild too.
    EXPECT_THAT(drawn(&ColorA::a), ElementsAre(51, 51, 51));
}

TEST_F(SceneGraph, ATrimmedFrameIsDrawnWhereItStoodInItsPicture) {
    auto* frame =
        make<SpriteFrame>(Texture::create(Picture(64, 64)), Rect{{16, 0}, {16, 32}}, Point{10, 5}, Size{100, 50});
    auto* sprite = make<Sprite>(frame);
    // Puts the middle of the 100 by 50 untrimmed picture here, so its corner is at the origin and
    // the trimmed part starts at its own offset, (10, 5).
    sprite->setPosition({50, 25});
    scene().addChild(sprite);

    const Vertex corner = draw().at(0).quad[0];
    EXPECT_EQ(corner.position, (Point{10, 5}));
    // The part spans x 16 to 32 and rows 0 to 32 of a 64 by 64 texture, so its bottom left is 16 /
    // 64 and 32 / 64.
    EXPECT_EQ(corner.uv, (Point{0.25f, 0.5f}));
    sprite->setFlippedX(true);
    // Mirrored within the full width and not within the trimmed part: 100 - 10 = 90.
    EXPECT_EQ(draw().at(0).quad[0].position, (Point{90, 5}));
}

TEST_F(SceneGraph, WorkWaitsOffStageAndEndsWithCleanUp) {
    // The Ref keeps the node alive while it has no parent.
    const Ref<Node> node = make<Node>();
    int updates = 0;
    scene().addChild(node);
    node->runAction(moveBy(1, {60, 0}));
    node->schedule("count", [&](float) { ++updates; });
    runFrames(10);

    // Passing false leaves the action and the schedule in place, paused; the plain call further
    // down ends them.
    node->removeFromParent(false);
    runFrames(10);
    scene().addChild(node);
    runFrames(10);
    node->removeFromParent();
    scene().addChild(node);
    runFrames(10);

    // One point and one update a frame, for the first ten frames and the ten after the return: 20
    // of each.
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3f);
    EXPECT_EQ(updates, 20);
}

TEST_F(SceneGraph, CallbacksMayDestroyTheirOwnNodeAndItsSiblings) {
    const int before = Object::getLiveCount();
    int calls = 0;
    const auto clear = [&] {
        scene().removeAllChildren();
        // Counted after the removal, so the callback must be able to run on once its node has left
        // the scene.
        ++calls;
    };
    for (const bool byAction : {true, false}) {
        for (int i = 0; i < 3; ++i) {
            auto* node = make<Node>();
            scene().addChild(node);
            if (byAction) node->runAction(sequence({delay(0.1f), call(clear), call(clear)}));
            if (!byAction) node->scheduleOnce("clear", clear, 0.1f);
        }
        runSeconds(0.5f);
    }
    // One for each round: the first callback to fire takes away the other two nodes, and also the
    // second call in its own sequence.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Object::getLiveCount(), before);
}

}  // namespace
}  // namespace engine
