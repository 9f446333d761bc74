/*
 * Runs actions on sprites in a test scene for set stretches of time, then compares what the nodes
 * show or the callbacks counted with expected values. The sprites come from `addSprite`, which
 * puts them into the scene, and the counts of frames and calls rest on 60 frames a second.
 */
#include "engine/src/actions/Actions.h"
#include "engine/src/actions/FrameAnimation.h"
#include "engine/src/render/Picture.h"
#include "engine/src/render/SpriteFrame.h"
#include "engine/src/scene/Sprite.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

class Actions : public EngineTest {
protected:
    Sprite* addSprite() {
        auto* sprite = make<Sprite>();
        scene().addChild(sprite);
        return sprite;
    }
};

TEST_F(Actions, MovesOnOneNodeAddUp) {
    Node* node = addSprite();
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(moveBy(0.5f, {20, 40}));
    runSeconds(1);
    EXPECT_NEAR((node->getPosition() - Point{120, 40}).length(), 0, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, ASequenceLosesNoTimeBetweenItsStepsAndEndsOnExactValues) {
    Node* node = addSprite();
    node->setRotation(350);
    node->runAction(
        sequence({repeat(delay(0.025f), 20), together({scaleTo(0.25f, 0.3f), rotateTo(0.5f, 10), fadeOut(0.5f)})}));
    // The 20 delays of 0.025 s end at 0.5 s, so by now the scaling is just done and the turn from
    // 350 to 10 is halfway along its short way, 20 degrees up through 360.
    runSeconds(0.75f);
    EXPECT_EQ(node->getScale(), 0.3f);
    EXPECT_NEAR(node->getRotation(), 360, 0.01f);
    runSeconds(0.25f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, OneCallbackMaySitInSeveralSequences) {
    int calls = 0;
    Callback* shared = call([&] { ++calls; });
    addSprite()->runAction(sequence({delay(0.1f), shared}));
    addSprite()->runAction(sequence({delay(0.1f), shared, delay(0.1f), shared}));
    runSeconds(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, AnEndlessActionRunsUntilStoppedEvenIfItTakesNoTime) {
    int calls = 0;
    Node* node = addSprite();
    const Ref<Action> spin = node->runAction(repeatForever(rotateBy(0.11f, 11)));
    node->runAction(repeatForever(call([&] { ++calls; })));
    runSeconds(1);
    spin->stop();
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    runSeconds(1);
    // 11 degrees in 0.11 s make 100 in the first second, and the stop adds none in the next.
    EXPECT_NEAR(node->getRotation(), 100, 0.01f);
    // An endless callback that takes no time runs once a frame, here for two seconds.
    EXPECT_EQ(calls, 120);
}

TEST_F(Actions, AnAnimationLoopsItsFramesAndCanPutTheOriginalBack) {
    Texture* texture = Texture::create(Picture(4, 4));
    const auto frame = [&](const char* name) { return make<SpriteFrame>(texture, Rect{}, Point{}, Size{}, name); };
    auto* animation = make<FrameAnimation>(0.1f);
    animation->addFrame(frame("a"));
    animation->addFrame(frame("b"));
    animation->setLoops(2);
    animation->setRestoresOriginalFrame(true);
    Sprite* sprite = addSprite();
    sprite->setFrame(frame("o"));
    sprite->runAction(animate(animation));

    // Each picture lasts 6 frames, and starting 3 frames in samples the middle of each: frames 3,
    // 9, 15 and 21 show the two loops, frame 27 the restored original.
    std::string shown;
    runFrames(3);
    for (int i = 0; i < 5; ++i, runFrames(6)) shown += sprite->getPictureName();
    EXPECT_EQ(shown, "ababo");
}

}  // namespace
}  // namespace engine
