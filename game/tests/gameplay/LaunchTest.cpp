/*
 * Checks the way from a touch to a shot: which drags launch the bird, how strongly, and what the
 * launcher's character and worn items change. Touches go straight to the dispatcher and the clock
 * is moved by hand, so a drag has an exact length and duration without a frame in between. The
 * strength is read back from the bird's velocity right after the touch ends.
 */
#include "engine/src/input/TouchDispatcher.h"
#include "game/src/components/world/DictionaryVaras.h"
#include "game/src/data/items/Consumable.h"
#include "game/src/gameplay/GameSettings.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/launch/Vara.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/utils/Translation.h"
#include "game/tests/support/FlightTest.h"

namespace plumeo {
namespace {

using engine::Point;
using engine::TouchPhase;

class LaunchTest : public FlightTest {
protected:
    LaunchTest() { openGame(); }

    static void touch(TouchPhase phase, Point location) {
        engine::TouchDispatcher::shared().dispatch(phase, engine::Touch{0, location});
    }

    /// Half the view each way in a tenth of a second, and no frame.
    void flick() {
        touch(TouchPhase::Began, {200, 150});
        m_clock.advance(0.1);
        touch(TouchPhase::Ended, {680, 470});
    }

    // Dividing by the shot's power leaves the strength alone, whatever the direction.
    static float shotStrength() { return bird().getVelocity().length() / GameSettings::POWER_OF_SHOOT; }

    // The two halves are the shares of the view crossed in width and in height, and the whole
    // comes to 0.74375.
    static constexpr float kFlickStrength = 0.5f + 0.5f - 0.1f - 250.f / 1600;
};

TEST_F(LaunchTest, TheShotFollowsTheDragAndItsDurationAlsoAfterDaysOfUptime) {
    // At ten million seconds a float holds only whole seconds, so a drag of 0.1 s would be lost if
    // its times were kept in one.
    m_clock.advance(1e7);
    flick();
    ASSERT_TRUE(game().getRun().isLaunched());
    EXPECT_NEAR(shotStrength(), kFlickStrength, 1e-4);
    EXPECT_NEAR(bird().getVelocityY() / bird().getVelocityX(), 320.0 / 480, 1e-4);

    // Another shot during the flight must not count as a second launch.
    shoot();
    EXPECT_EQ(game().getNumberOfLaunch(), 1);
}

TEST_F(LaunchTest, DrawingBackBeginsTheDragAgain) {
    touch(TouchPhase::Began, {400, 300});
    m_clock.advance(5);
    // Moving back to the left and down starts the drag again from here, with a new time. The 5
    // seconds before no longer count, and the rest equals flick(). Counted from the first touch,
    // the drag would be too slow.
    touch(TouchPhase::Moved, {200, 150});
    m_clock.advance(0.1);
    touch(TouchPhase::Moved, {300, 200});
    touch(TouchPhase::Ended, {680, 470});
    EXPECT_NEAR(shotStrength(), kFlickStrength, 1e-4);
}

TEST_F(LaunchTest, ABadDragIsDroppedAndAnotherMayFollow) {
    const struct {
        const char* name;
        Point from;
        Point to;
        double seconds;
    } cases[] = {
        {"backwards", {600, 150}, {500, 500}, 0.1},     {"downwards", {200, 300}, {900, 250}, 0.1},
        {"back and down", {600, 400}, {200, 100}, 0.1}, {"too short", {200, 150}, {230, 180}, 0.1},
        {"too slow", {200, 150}, {680, 470}, 1},        {"from the right edge", {770, 150}, {950, 630}, 0.05},
    };
    // No new game is opened between the cases, so a refused drag must leave nothing behind that
    // spoils the next. The good drag at the end proves it.
    for (const auto& bad : cases) {
        touch(TouchPhase::Began, bad.from);
        m_clock.advance(bad.seconds);
        touch(TouchPhase::Ended, bad.to);
        EXPECT_FALSE(game().getRun().isLaunched()) << bad.name;
    }
    flick();
    EXPECT_TRUE(game().getRun().isLaunched());
}

TEST_F(LaunchTest, ThereIsNoShotWithoutALife) {
    while (game().hasLife()) game().decreaseNumberOfLives();
    flick();
    EXPECT_FALSE(game().getRun().isLaunched());
    EXPECT_EQ(bird().getState(), PLAYER_IDLE);
}

TEST_F(LaunchTest, TheSuperShotIsStrongerAndServesOnce) {
    equip("vara_chef");
    const ItemShop* chef = game().getItem(game().getRun().getVaraEquiped()->getId());
    equip("super_vara");
    // The character that is replaced stays owned, but is no longer worn.
    EXPECT_EQ(chef->getState(), ITEM_BOUGHT);
    openGame();
    EXPECT_EQ(countPictures("varas_2/super_vara"), 1);

    // A copy, because the shot puts the default character in the place of this one, and its values
    // are still needed afterwards.
    const Vara superVara = *game().getRun().getVaraEquiped();
    // With a factor of 1 the strength check below would prove nothing.
    ASSERT_GT(superVara.getMultiplicateur(), 1);
    flick();
    EXPECT_NEAR(shotStrength(), kFlickStrength * superVara.getMultiplicateur(), 1e-4);
    EXPECT_EQ(countPlays(superVara.getSound()), 1);
    EXPECT_EQ(game().getRun().getVaraEquiped()->getId(), Vara::kDefaultId);
    // Used up, the item is locked again instead of merely taken off.
    EXPECT_EQ(game().getItem(superVara.getId())->getState(), ITEM_LOCKED);
}

TEST_F(LaunchTest, EveryLauncherCharacterHasAPicture) {
    for (const auto& [id, item] : game().getItems()) {
        if (item->getType() != ItemShop::TYPE_VARA) continue;
        EXPECT_TRUE(engine::Sprite::fromFrame(DictionaryVaras::getSpecificVaraFrame(item))->getFrame()) << id;
    }
}

TEST_F(LaunchTest, VaraSmokesAndKeepsToTheFirstTipUntilThereIsAScore) {
    runSeconds(5.2f);
    EXPECT_EQ(countPictures("missions/fumee_vara_"), 2);
    runSeconds(5);
    EXPECT_TRUE(showsText(translate("VARA_TUTO")));

    // The score changes while the screen is open, and the next tip has to take it into account
    // without a reopening.
    game().setBestScore(10);
    runSeconds(10);
    EXPECT_TRUE(showsText(translate("VARA_ITEMS")));
}

TEST_F(LaunchTest, TheElasticTwangsOnlyWhileItIsWorn) {
    equip("elastique");
    takeOff();
    EXPECT_EQ(countPlays("elastique"), 1);

    openGame();
    // The flag is static and outlives a flight, so it must be seen set before its clearing means
    // anything.
    ASSERT_TRUE(Player::IS_ELASTIQUE);
    pull("{}");
    EXPECT_FALSE(Player::IS_ELASTIQUE);
    EXPECT_EQ(countPictures("items/"), 0);
}

TEST_F(LaunchTest, TheGhostGoesWithItsItem) {
    auto* ghost = engine::make<ItemPlumeo>(0, 53, &bird());
    bird().addItem(ghost);
    // The same call with the same values is refused while the ghost is worn and accepted once it
    // is gone, so only the item can make the difference.
    EXPECT_FALSE(game().getRun().launch(100, 100));
    bird().removeItem(ghost);
    EXPECT_TRUE(game().getRun().launch(100, 100));
}

}  // namespace
}  // namespace plumeo
