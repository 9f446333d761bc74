/*
 * Checks what labels, sprites and effects show as the game's state changes. Nodes are found by
 * class within one component's layer, and their index is the drawing order. Several tests run the
 * clock for set times, so an added wait before a check can move an animation past the moment it is
 * compared with.
 */
#include "engine/src/files/Language.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/BitmapLabel.h"
#include "engine/src/widgets/ParticleEmitter.h"
#include "game/src/components/backgrounds/Effects.h"
#include "game/src/components/labels/HomeLabels.h"
#include "game/src/components/labels/LabelScoreInGame.h"
#include "game/src/components/sprites/Sprites.h"
#include "game/src/components/world/BackgroundGroundAndSky.h"
#include "game/src/components/world/GamesVara.h"
#include "game/src/data/money/GainParserCredits.h"
#include "game/src/gameplay/Run.h"
#include "game/tests/components/ComponentTest.h"

namespace plumeo {
namespace {

using testing::IsSupersetOf;

using LabelsTest = ComponentTest;
using SpritesTest = ComponentTest;

// Follows one flight from the counters to the result screens. The pay expected is worked out from
// the final score with the same parser and must equal what the game earned.
TEST_F(LabelsTest, TheCountersFollowTheFlightAndTheHomeScreenShowsItsResult) {
    show<ScreenGame>();
    EXPECT_FALSE(showsText("km/h"));
    launch();
    runSeconds(0.5f);
    EXPECT_TRUE(showsText("km/h"));

    // The screen is updated ahead of the run, so a frame shows the figures that the one before left.
    const int figures[] = {game().getRun().getFigures().score, game().getRun().getFigures().height,
                           game().getRun().getFigures().speed};
    runFrames();
    const auto counters = findIn<engine::BitmapLabel, LabelScoreInGame>();
    ASSERT_EQ(counters.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(figures[i], 0);
        EXPECT_EQ(counters[i]->getText(), std::to_string(figures[i]));
    }

    ASSERT_TRUE(runUntilScreen(ScreenId::NewRecord, 20000));
    const std::string distance = std::to_string(game().getRun().getFigures().score);
    EXPECT_TRUE(showsText(distance + " m"));
    const int pay =
        GainParserCredits::getInstance()->getCredits(static_cast<float>(game().getRun().getFigures().score));
    ASSERT_GT(pay, 0);
    ASSERT_EQ(game().getMoneyEarned(), pay);
    show<ScreenHomeScore>();
    // The home screen writes the distance without a space before the unit, the record screen with
    // one.
    EXPECT_THAT(engine::getVisibleTexts(), IsSupersetOf({distance + "m", "+ " + std::to_string(pay)}));

    // The gift of a first login, paid while the result is shown, is no part of what the run paid.
    game().payFirstConnectionGift();
    ASSERT_NE(game().getMoneyEarned(), pay);
    show<ScreenNewRecord>();
    show<ScreenHomeScore>();
    // A further refresh must not replace the run's pay with the money earned since.
    screens().refresh();
    EXPECT_THAT(engine::getVisibleTexts(), IsSupersetOf({distance + "m", "+ " + std::to_string(pay)}));
}

// The opacity is read before a frame has run, then after 0.4 seconds when the fade is complete. On
// leaving, the home screen must still be the current one after 0.3 seconds, with the logo almost
// gone, which shows that the switch waits for the fade.
TEST_F(LabelsTest, TheLogoFadesInInTheDevicesLanguageAndHoldsTheSwitchWhileItFadesOut) {
    engine::setDeviceLanguage(engine::Language::German);
    show<ScreenNewRecord>();
    screens().back();
    const engine::Layer& logo = *layerOfComponent<LabelLogo>();
    EXPECT_EQ(logo.getOpacity(), 0);
    runSeconds(0.4f);
    EXPECT_EQ(logo.getOpacity(), 255);
    // The second sprite in drawing order is the title, whose file name carries the language and
    // region.
    EXPECT_EQ((findIn<engine::Sprite, LabelLogo>().at(1)->getPictureName()), "splash/titre_de_DE.png");

    screens().switchScreen<ScreenNewRecord>(false);
    runSeconds(0.3f);
    ASSERT_EQ(screens().getCurrentScreenId(), ScreenId::HomeLogo);
    EXPECT_LT(logo.getOpacity(), 64);
    EXPECT_TRUE(runUntilScreen(ScreenId::NewRecord, 60));
}

// Reaching level 2 pays 4 diamonds, hence "02" and "+4".
TEST_F(SpritesTest, TheLevelScreenKeepsShowingTheDiamondsPaid) {
    const int before = game().getMoney(MONEY_DIAMOND);
    game().earnExperience(game().getExperienceNeeded());
    ASSERT_EQ(game().getMoney(MONEY_DIAMOND), before + 4);
    // A later gain in the other currency, which must not displace the "+4" on the screen.
    game().earnMoney(120, MONEY_CREDIT);

    show<ScreenNextLevel>();
    screens().refresh();
    EXPECT_THAT(engine::getVisibleTexts(), IsSupersetOf({"02", "+4"}));
    EXPECT_EQ(screenAfter("back"), ScreenId::HomeLogo);
}

TEST_F(SpritesTest, VaraShowsOnTheGameScreenOnly) {
    // The component is searched at each call, so the answer belongs to the screen shown at that
    // moment.
    const auto isVaraShown = [] { return findIn<GamesVara, BackgroundGroundAndSky>().at(0)->isShown(); };
    show<ScreenGame>();
    EXPECT_TRUE(isVaraShown());
    show<ScreenHomeScore>();
    EXPECT_FALSE(isVaraShown());
}

TEST_F(SpritesTest, TheStarsRockInMirroredPairsAndTheConfettiBurstOnce) {
    show<ScreenNewRecord>();
    // Switched without show(), whose second of waiting would use up part of the animation timed
    // below.
    screens().switchScreen<ScreenNextLevel>(false);
    const auto stars = findIn<engine::Sprite, SpriteMissionStars>();
    const auto emitters = findIn<engine::ParticleEmitter, EffectConfetti>();
    ASSERT_EQ(stars.size(), 6u);
    ASSERT_EQ(emitters.size(), 4u);
    // 264 and 696 are equally far from 480, so the two stars mirror each other.
    EXPECT_NEAR(stars[0]->getPositionX(), 264, 0.01);
    EXPECT_NEAR(stars[1]->getPositionX(), 696, 0.01);

    // The right star stands at 35 degrees after 0.8 seconds and at -15 after 1.6, the left one at
    // the opposite angles.
    for (const float tilt : {35.f, -15.f}) {
        runSeconds(0.8f);
        EXPECT_NEAR(stars[1]->getRotation(), tilt, 1.5);
        EXPECT_NEAR(stars[0]->getRotation(), -tilt, 1.5);
    }
    // At 1.6 seconds each emitter has particles in the air, and 3 seconds later none has. An
    // emitter that repeated its burst would fail the second check.
    for (const auto* emitter : emitters) EXPECT_GT(emitter->getParticleCount(), 20u);
    runSeconds(3);
    for (const auto* emitter : emitters) EXPECT_EQ(emitter->getParticleCount(), 0u);
}

}  // namespace
}  // namespace plumeo
