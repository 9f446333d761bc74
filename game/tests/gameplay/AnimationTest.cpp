/*
 * Checks how the bird's picture is chosen over time, first with a single sheet, then with the
 * animator that passes from one sheet to another, and then for the containers that follow the
 * picture's anchors. The later tests cover animations that run as actions on a node, and the
 * manager that finds them by name. The fixture stands in for the bird: it hands the anchors to its
 * positioner and records the sheets that end, without starting a follow-up.
 */
#include "engine/src/actions/Actions.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/scene/Sprite.h"
#include "game/src/gameplay/World.h"
#include "game/src/gameplay/animation/AnimationFactory.h"
#include "game/src/gameplay/animation/AnimationItemFactory.h"
#include "game/src/gameplay/animation/AnimationManager.h"
#include "game/src/gameplay/animation/ItemPlumeoPositioner.h"
#include "game/src/gameplay/animation/PlumeoAnimationFactory.h"
#include "game/src/gameplay/animation/PlumeoAnimator.h"
#include "game/src/utils/Dictionaries.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {
namespace {

using Frames = DictionaryGame;

/// Plays the part of the bird, and notes which of its sheets have ended.
class AnimationTest : public GameTest, public IPlumeoAnimate {
protected:
    void addPositionForFrame(engine::SpriteFrame* frame, int index, engine::Point point, float rotation) override {
        // The height is measured from the opposite edge of the picture here, so a y of 0 reaches
        // the positioner as the full picture height.
        m_positioner.addPositionForFrame(frame, index, {point.x, kPlumeoPictureHeight - point.y}, rotation);
    }
    void switchAnimationsBasedOnLastOne(PlumeoAnimation finished) override { m_finished.push_back(finished); }

    static AnimationManager& animations() { return *AnimationManager::getInstance(); }
    // The tests compare frames by pointer, so the same name has to give the same object every
    // time.
    static engine::SpriteFrame* frame(const char* name) { return PlumeoAnimationFactory::createSpriteFrame(name); }
    engine::Sprite* show(const char* frameName) {
        engine::Sprite* sprite = engine::Sprite::fromFrame(frameName);
        scene().addChild(sprite);
        return sprite;
    }

    ItemPlumeoPositioner m_positioner;
    std::vector<PlumeoAnimation> m_finished;
};

/// The last character of each frame's name, from the start of the sheet to the frame that it stops on.
std::string play(AnimationSheet& sheet, int loops, bool pingPong) {
    // Counted from the end, index 4 skips the four characters of ".png": a name that ends in
    // "_2.png" gives 2.
    const auto mark = [&] { return sheet.getCurrentFrame()->getName().rbegin()[4]; };
    std::string shown;
    // The mark is taken before each step, so the first frame is included. What follows the bar is
    // the frame that the sheet rests on once it has stopped.
    for (sheet.initAnimation(loops, pingPong); sheet.isRunning(); sheet.updateAnimation(0.1f)) shown += mark();
    return shown + '|' + mark();
}

TEST_F(AnimationTest, ASheetPlaysItsLoopsAndStaysOnTheFrameItEndedOn) {
    const auto slide = PlumeoAnimationFactory::createPlumeoSlideAnimation(this);
    EXPECT_EQ(play(*slide, 2, false), "e2345e2345|5");
    // Back and forth, the turning frame 5 is shown once, and the loop ends on the frame it began
    // with.
    EXPECT_EQ(play(*slide, 1, true), "e2345432e|e");
}

TEST_F(AnimationTest, OnlyRestartingARunningSheetDropsItsSpareTime) {
    const auto slide = PlumeoAnimationFactory::createPlumeoSlideAnimation(this);
    // A restart while running drops the first 0.06 s, so the second 0.06 s is too short to leave
    // the first frame. After a stop the time is kept, and 0.12 s reaches the second frame. Each
    // pass ends with the sheet running, so the next pass's first start drops what is left over.
    for (const bool stopFirst : {false, true}) {
        slide->initAnimation(1, false);
        slide->updateAnimation(0.06f);
        if (stopFirst) slide->stopAnimation();
        slide->initAnimation(1, false);
        slide->updateAnimation(0.06f);
        EXPECT_EQ(slide->getCurrentFrame(), frame(stopFirst ? Frames::PLUMEO_SLIDE_2 : Frames::PLUMEO_SLIDE));
    }
}

TEST_F(AnimationTest, TheLatestWishFollowsASheetThatCannotBeCutShort) {
    PlumeoAnimator animator(this);
    // Eating can be cut short: the wish for a launch replaces it at once, although it was given 4
    // loops, and it is not reported as finished.
    animator.initAnimation(ANIM_EATING, 4, false);
    animator.updateAnimation(ANIM_LAUNCH, 0.1f);
    EXPECT_EQ(animator.getAnimationFrame(), frame(Frames::PLUMEO_HIT));

    // The launch goes on in spite of the wish to fly. When it ends during the next update, the
    // wish of that moment, the slide, is served and the older one is forgotten.
    animator.updateAnimation(ANIM_FLY, 0.2f);
    EXPECT_EQ(animator.getAnimationFrame(), frame(Frames::PLUMEO_HIT_2));
    animator.updateAnimation(ANIM_SLIDE, 0.2f);
    EXPECT_EQ(animator.getAnimationFrame(), frame(Frames::PLUMEO_SLIDE));
    EXPECT_EQ(m_finished, std::vector{ANIM_LAUNCH});
}

TEST_F(AnimationTest, ADeathThatWasLeftHalfPlayedDoesNotEndInTheNextRun) {
    PlumeoAnimator animator(this);
    animator.initAnimation(ANIM_SEWER, 1, false);
    animator.updateAnimation(ANIM_TRASH, 0.1f);
    // The reset must drop both the sheet under way and the wish that waits behind it. Otherwise
    // the long idle step below would end one of them and report a death to the new run.
    animator.reset();
    animator.updateAnimation(ANIM_IDLE, 1);
    EXPECT_EQ(animator.getAnimationFrame(), frame(Frames::PLUMEO_IDLE_2));
    EXPECT_TRUE(m_finished.empty());
}

TEST_F(AnimationTest, ContainersFollowThePictureAndStayPutWhenItHasNoAnchors) {
    // Not used again, but needed: building the animator with this fixture is what feeds the
    // anchors to m_positioner.
    const PlumeoAnimator animator(this);
    const ItemContainers containers = createItemContainers(show(Frames::PLUMEO_IDLE));
    // The same position and rotation are expected after both frames, so the second update must
    // leave the container where the first one put it.
    for (const char* name : {Frames::PLUMEO_IDLE, Frames::PLUMEO_NAKED}) {
        m_positioner.updateContainers(containers, frame(name));
        EXPECT_FLOAT_EQ(containers[0]->getPositionX(), 142.25f) << name;
        EXPECT_FLOAT_EQ(containers[0]->getPositionY(), 131.325f) << name;
        EXPECT_EQ(containers[0]->getRotation(), 42) << name;
    }
    m_positioner.updateContainers(containers, frame(Frames::PLUMEO_SEWER));
    EXPECT_EQ(containers[kWingContainer]->getPosition(), (engine::Point{-500, 768}));
}

TEST_F(AnimationTest, ABusyNodeKeepsItsActionUnlessForced) {
    const engine::Ref<Animation> wobble = AnimationFactory::createPlotAnimationEarth();
    engine::Sprite* cone = show("game/plot_idle.png");
    // The delay changes nothing to look at, but it keeps the node busy for longer than the test
    // lasts.
    cone->runAction(engine::delay(10));
    // The unforced run comes first, as the forced one changes the picture that it is checked
    // against.
    for (const bool force : {false, true}) {
        wobble->runAnimation(cone, force);
        runSeconds(0.1f);
        EXPECT_EQ(cone->getPictureName(), force ? "game/plot_move_1.png" : "game/plot_idle.png");
    }
}

TEST_F(AnimationTest, AnAnimationPlaysItsLoopsAndThenPutsThePictureBack) {
    AnimationItemFactory::registerAllAnimations();
    engine::Sprite* sprite = show(Frames::PLUMEO_IDLE);
    animations().setNumberOfLoopsForAnimation("casque_helicoptere", 2);
    animations().runAnimation("casque_helicoptere", sprite);
    // The two loops end between 1.08 s and 1.13 s: the last frame is still up at the first check,
    // and the earlier picture is back at the second.
    runSeconds(1.08f);
    EXPECT_EQ(sprite->getPictureName(), "items/item_casque_helicoptere_11.png");
    runSeconds(0.05f);
    EXPECT_EQ(sprite->getPictureName(), Frames::PLUMEO_IDLE);

    animations().runRepeatForeverAnimation("cape", sprite);
    runSeconds(3);
    // Over three seconds of repeats the actions must not pile up on the sprite.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1);
    animations().getAnimation("cape")->stop();
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(AnimationTest, EveryWorldHasItsFramesAndPurgingFreesItsAnimations) {
    for (const WorldRow& world : worlds()) {
        if (world.atlas) engine::SpriteFrameCache::shared().addAtlas(world.atlas);
    }
    engine::SpriteFrameCache::shared().addAtlas("missions.plist");
    // Made before the count is taken, so that objects it leaves alive are part of the starting
    // number.
    AnimationFactory::createVaraSmokeAnimation();
    // Objects waiting for release still count as alive, so they are let go before the count.
    engine::Object::releasePending();
    const int objectsBefore = engine::Object::getLiveCount();

    // Earth's twice: a second registration must leave nothing behind either.
    rowOf(World::Earth).registerAnimations();
    for (const WorldRow& world : worlds()) world.registerAnimations();
    engine::Object::releasePending();
    EXPECT_NE(animations().getAnimation("trash_move_mars"), nullptr);
    EXPECT_EQ(m_errorLines, std::vector<std::string>());

    AnimationFactory::purgeWorld();
    EXPECT_EQ(animations().getAnimation("trash_move_mars"), nullptr);
    // Nothing is released between the purge and this count, so the purge itself has to free the
    // animations.
    EXPECT_EQ(engine::Object::getLiveCount(), objectsBefore);
}

}  // namespace

}  // namespace plumeo
