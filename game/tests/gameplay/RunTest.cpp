/*
 * Plays whole flights through the game and checks what they leave behind: score, coins, lives, the
 * save, worn items and live objects. Equipment and pulls are set up before or during a flight,
 * which then runs frame by frame until it is over or its screen is left. Fixtures with a manual
 * start write their tables or set the view first and boot afterwards. The seeded fixture repeats
 * the flights for several view sizes and checks that each ends within a time limit.
 */
#include "engine/src/core/Random.h"
#include "engine/src/scene/Stage.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/money/GainParserCredits.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/World.h"
#include "game/src/screens/Screens.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/tests/support/FlightTest.h"

namespace plumeo {
namespace {

using engine::Size;
using RunTest = FlightTest;

class DistanceMissionTest : public FlightTest {
protected:
    DistanceMissionTest() : FlightTest(Start::Manual) {
        // Both missions follow the distance, and a flight beyond 20 would satisfy the two of them
        // at once.
        writeConfig("missions.csv", "missions\n1;MISSION_DISTANCE;gte;10;1;1\n2;MISSION_DISTANCE;gte;20;1;1\n");
        boot();
    }
};

TEST_F(DistanceMissionTest, AFlightDoesNotCountTowardsAMissionThatArrivesAfterIt) {
    takeOff();
    ASSERT_TRUE(runUntilOver());
    ASSERT_GT(game().getRun().getFigures().score, 20);
    game().finishValidMissions();
    runFrames(2);

    const engine::Ref<Mission> next = game().getCurrentMissions().at(0);
    EXPECT_EQ(next->getId(), 2);
    EXPECT_EQ(next->getProgress(), 0);
    EXPECT_FALSE(next->isSuccessful());
}

TEST_F(RunTest, TheEndPaysCoinsTakesALifeAndSaves) {
    const int lives = game().getLives();
    takeOff();
    ASSERT_TRUE(runUntilOver());
    const int score = game().getRun().getFigures().score;
    const int coins = GainParserCredits::getInstance()->getCredits(score);
    ASSERT_GT(coins, 0);
    // The run being over is not yet the payment: endGame() settles coins, life and record, and the
    // reload below proves that they were saved.
    game().getRun().endGame();
    EXPECT_TRUE(runUntilScreen(ScreenId::NewRecord));

    game().loadWithSaveGame();
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), coins);
    EXPECT_EQ(game().getLives(), lives - 1);
    EXPECT_EQ(game().getBestScore(), score);
}

TEST_F(RunTest, TheFiguresFollowTheBird) {
    takeOff();
    // The bird waits for its launch at x = 480, so this places it 10000 further on.
    bird().setPosition({480 + 10000, game().getRun().getGroundPosition() + 1000});
    bird().setVelocity({3000.9f, -1000.9f});
    // A frame of zero seconds refreshes the figures without moving the bird on from the values
    // just set.
    game().update(0);
    EXPECT_EQ(game().getRun().getFigures().score, 108);
    EXPECT_EQ(game().getRun().getFigures().height, 4);
    EXPECT_EQ(game().getRun().getFigures().speed, 97);
}

TEST_F(RunTest, APullInFlightTakesEffectWhenTheFlightIsOver) {
    equip("1900");
    equip("saucepan");
    // This save wears the 1900 world and the saucepan only; what is equipped below belongs to the
    // flight.
    const Json::Value otherDevice = readSave();
    equip("mars");
    equip("kite");
    equip("superplot");
    takeOff();
    const ItemPlumeo* worn = game().getRun().getPlumeoItemEquiped(0);
    // The pointer serves to recognise this very collider after the pulls, which must neither
    // rebuild the course nor add it a second time.
    const Collider* ahead = flyUntil(COLLIDER_SPECIFIC);

    pull("{}");
    pull(otherDevice);
    runFrames();
    EXPECT_EQ(game().getRun().getPlumeoItemEquiped(0), worn);
    EXPECT_EQ(countPictures("items/"), 2);
    EXPECT_EQ(countPictures("background_ingame/background_mars_"), 6);
    EXPECT_EQ(std::ranges::count(game().getRun().getColliders().getColliders(), ahead), 1);

    ASSERT_TRUE(runUntilOver());
    openGame();
    EXPECT_EQ(game().getRun().getWorldEquiped(), "1900");
    EXPECT_EQ(game().getRun().getNumberPlumeoItemEquiped(), 1);
    EXPECT_EQ(countPictures("items/item_saucepan"), 1);
}

TEST_F(RunTest, APullOnTheLauncherDressesTheBirdAndChangesTheWorld) {
    equip("mars");
    equip("kite");
    const Json::Value otherDevice = readSave();
    // Clears the equipment, so that the kite and the world seen below can only come from the
    // second pull.
    pull("{}");
    openGame();

    pull(otherDevice);
    EXPECT_EQ(countPictures("items/item_kite"), 1);
    shoot();
    const Collider* cone = flyUntil(COLLIDER_CONE);
    EXPECT_TRUE(cone->getFrame());
    EXPECT_EQ(cone->getPictureName(), "game_mars/plot_idle.png");
}

TEST_F(RunTest, AFlightThatLosesItsScreenIsCalledOffAndCostsNothing) {
    const int lives = game().getLives();
    takeOff();
    runSeconds(1);
    screens().switchScreen<PopupNoInternet>(true);
    screens().back();
    ASSERT_TRUE(runUntilScreen(ScreenId::Game));
    // Coming back to the game gives a fresh launcher with the bird at its start, not the flight
    // that was interrupted.
    EXPECT_FALSE(game().getRun().isLaunched());
    EXPECT_EQ(bird().getPositionXConsideringParent(), 480);

    shoot();
    runSeconds(1);
    screens().switchScreen<ScreenHomeLogo>(false);
    ASSERT_TRUE(runUntilScreen(ScreenId::HomeLogo));
    // The backdrop of every screen keeps up with the bird.
    EXPECT_EQ(bird().getPositionXConsideringParent(), 0);

    takeOff();
    // All three launches are counted, the two called off included, yet neither of those took a
    // life.
    EXPECT_EQ(game().getNumberOfLaunch(), 3);
    EXPECT_EQ(game().getLives(), lives);
}

TEST_F(RunTest, RunsLeaveNothingBehind) {
    equip("kite");
    equip("superplot");
    const auto playEveryWorld = [this] {
        for (const WorldRow& world : worlds()) {
            equip(std::string(world.name));
            takeOff();
            EXPECT_TRUE(runUntilOver(10 * 3600));
        }
        // The missions on show vary, so the count is taken where there are none.
        screens().switchScreen<ScreenSettings>(false);
        EXPECT_TRUE(runUntilScreen(ScreenId::Settings));
        runSeconds(2);
        return engine::Object::getLiveCount();
    };

    // The first round also creates what stays for good, so it gives the baseline. Four more rounds
    // follow: a leak of two objects a round would add 8 and exceed the allowance of 5.
    const int objects = playEveryWorld();
    for (int round = 0; round < 3; ++round) playEveryWorld();
    EXPECT_LE(playEveryWorld(), objects + 5);
}

class SeededRunTest : public FlightTest, public testing::WithParamInterface<Size> {
protected:
    SeededRunTest() : FlightTest(Start::Manual) {
        // The view size has to be set before boot(), which builds the game for it.
        engine::Stage::shared().setViewSize(GetParam());
        boot();
    }

    /// With `hasObstacles` false, only the ground can stop the bird.
    void playToTheEnd(int framesPerSecond, bool hasObstacles) {
        takeOff();
        // The limit is counted in frames, 120 seconds' worth at the given rate, so it does not
        // depend on how fast the test itself runs.
        for (int frame = 0; frame < 120 * framesPerSecond && !game().getRun().isGameOver(); ++frame) {
            // Repeated before every frame, because new colliders keep appearing as the bird
            // advances.
            for (Collider* collider : game().getRun().getColliders().getColliders()) {
                ASSERT_TRUE(collider->getFrame());
                if (!hasObstacles) collider->destroy();
            }
            runFrames(1, 1.f / framesPerSecond);
        }
        EXPECT_TRUE(game().getRun().isGameOver());
        EXPECT_GT(game().getRun().getFigures().score, 0);
    }
};

TEST_P(SeededRunTest, EveryRunEndsWithinTwoMinutes) {
    long seed = 0;
    for (const int framesPerSecond : {20, 60}) {
        for (const WorldRow& world : worlds()) {
            SCOPED_TRACE(testing::Message() << world.name << " at " << framesPerSecond << " frames a second");
            // A fixed seed for each run makes a failure repeatable, and counting on gives the two
            // frame rates different courses.
            engine::seedRandom(++seed);
            equip(std::string(world.name));
            playToTheEnd(framesPerSecond, /*hasObstacles=*/true);
        }
        playToTheEnd(framesPerSecond, /*hasObstacles=*/false);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, SeededRunTest,
                         testing::Values(Size{480, 320}, Size{800, 480}, Size{960, 640}, Size{1280, 800},
                                         Size{1920, 1080}, Size{2048, 1536}));

}  // namespace
}  // namespace plumeo
