/*
 * Checks how the bird moves, bounces and dies, using settings fixed by the fixture so that the
 * expected values can be worked out by hand. A movement case puts the bird into a state with a
 * velocity, runs one update or bounce, and compares what results. The death cases take off first
 * and then step until the run is over, since they also test that a death ends the run.
 */
#include "engine/src/actions/Actions.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/utils/Scaler.h"
#include "game/tests/support/BirdTest.h"

namespace plumeo {
namespace {

using engine::Point;

class PlayerTest : public BirdTest {
protected:
    PlayerTest() {
        writeConfig("settings.json", R"({"BOUNCE_X": 0.5, "BOUNCE_Y": "-0.5", "FRICTION": 0.2, "GLIDING_COEFF": 100,
            "GRAVITATION": 1000, "GROUND_FRICTION": 1, "POWER_OF_SHOOT": 8000, "SLIDING_VELOCITY": 100})");
        loadSettings();
    }

    void put(PlayerState state, Point velocity) const {
        bird().setState(state);
        bird().setVelocity(velocity);
    }
};

// With a step of 0.1 and FRICTION 0.2, the air leaves 1 - 0.2 * 0.1 = 0.98 of the speed: 500
// becomes 490, and 300 becomes (300 - 100) * 0.98 = 196 after gravity. A slide adds
// GROUND_FRICTION, so 500 * 0.88 = 440.
TEST_F(PlayerTest, EachStateHasItsOwnPhysics) {
    const struct {
        PlayerState state;
        Point velocity;
        PlayerState nextState;
        Point nextVelocity;
    } cases[] = {
        {PLAYER_FLYING, {500, 300}, PLAYER_FLYING, {490, 196}},
        // A fall is never steeper than 77 degrees.
        {PLAYER_FLYING, {0, -900}, PLAYER_FLYING, {215.05f, -980}},
        {PLAYER_SLIDING, {500, 30}, PLAYER_SLIDING, {440, 0}},
        {PLAYER_ROLLING, {500, 30}, PLAYER_SLIDING, {490, 0}},
        {PLAYER_SLIDING, {10, 0}, PLAYER_DYING, {0, 0}},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(&step - cases);
        put(step.state, step.velocity);
        const float x = bird().getPositionX();
        bird().update(0.1f);
        // The bird moves by the velocity it had before the update, so slowing it down before
        // moving it would fail here.
        EXPECT_NEAR(bird().getPositionX() - x, step.velocity.x * 0.1f, 0.01);
        EXPECT_EQ(bird().getState(), step.nextState);
        EXPECT_NEAR(bird().getVelocityX(), step.nextVelocity.x, 0.01);
        EXPECT_NEAR(bird().getVelocityY(), step.nextVelocity.y, 0.01);
    }
}

TEST_F(PlayerTest, ABounceTooWeakToLiftTheBirdBecomesASlide) {
    put(PLAYER_FLYING, {400, -200});
    bird().setPositionY(0);
    bird().bounce();
    EXPECT_EQ(bird().getVelocity(), (Point{200, 100}));
    EXPECT_EQ(bird().getPositionY(), m_world.getGroundPosition());
    EXPECT_EQ(bird().getState(), PLAYER_FLYING);

    // This rebounds at 99.5, just under the 100 that still counted as flying above.
    put(PLAYER_FLYING, {400, -199});
    bird().bounce();
    EXPECT_EQ(bird().getState(), PLAYER_SLIDING);
    bird().bounce();
    // 400 was halved once by the weak bounce; a bounce during the slide takes nothing more.
    EXPECT_EQ(bird().getVelocity(), (Point{200, 0}));
    EXPECT_EQ(countPlays("rebond"), 2);
    EXPECT_EQ(m_missions.reported, std::vector<std::string>{MissionType::BOUNCES});
}

TEST_F(PlayerTest, OnAWideViewABounceStillLosesSpeed) {
    // 0.5 * 2.5 would be 1.25, a gain in speed, so the expected factor is 0.8 on both axes.
    Scaler::Scale = 2.5f;
    put(PLAYER_FLYING, {1000, -1000});
    bird().bounce();
    EXPECT_EQ(bird().getVelocity(), (Point{800, 800}));
}

TEST_F(PlayerTest, EveryDeathEndsTheRunWhateverTheBirdWasDoing) {
    enum Condition { Plain, Stripped, Busy };
    for (const ColliderType killer : {COLLIDER_NONE, COLLIDER_SIGNAL, COLLIDER_SEWER, COLLIDER_TRASH}) {
        for (const Condition condition : {Plain, Stripped, Busy}) {
            SCOPED_TRACE(testing::Message() << "obstacle " << killer << ", condition " << condition);
            takeOff();
            EXPECT_TRUE(bird().isShown());
            EXPECT_NE(bird().getAnimationState(), ANIM_NAKED);
            if (condition == Stripped) bird().beNaked();
            // An action that outlasts the death must not hold up the end of the run.
            if (condition == Busy) bird().runAction(engine::delay(1000));

            if (killer == COLLIDER_NONE) {
                put(PLAYER_SLIDING, {});
                step();
            } else {
                hit(killer);
            }
            EXPECT_EQ(bird().getState(), PLAYER_DYING);
            const int bounces = countPlays("rebond");
            ASSERT_TRUE(stepUntilOver(4 * 60));
            EXPECT_EQ(countPlays("rebond"), bounces);
            EXPECT_EQ(m_flight.lastCollider, killer);
            EXPECT_EQ(bird().isVisible(), killer == COLLIDER_NONE || killer == COLLIDER_SIGNAL);
        }
    }
}

TEST_F(PlayerTest, ADeathWithoutACauseEndsTheRunToo) {
    takeOff();
    bird().setState(PLAYER_DYING);
    EXPECT_TRUE(stepUntilOver(2 * 60));
}

}  // namespace
}  // namespace plumeo
