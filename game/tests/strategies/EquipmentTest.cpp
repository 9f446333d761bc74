/*
 * Flies the bird with items equipped and checks that each item starts, spends its budget, looks,
 * sounds and ends as it should. Most tests equip an item, take off, then press its button or drop
 * the bird onto a chosen obstacle, and read the outcome from the item's gauge, the bird's state or
 * the record of the silent audio. Leaving the game screen ends a run, and the next take-off shows
 * what carries over. A few tests write their own item table first, to combine strategies freely.
 */
#include <algorithm>

#include "engine/src/audio/NullAudio.h"
#include "engine/src/core/Random.h"
#include "engine/src/widgets/ParticleEmitter.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/obstacles/Collider.h"
#include "game/src/screens/Screens.h"
#include "game/src/strategies/DisplayUnitItemFactory.h"
#include "game/src/strategies/ItemFactory.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/strategies/activation/ConditionStrategies.h"
#include "game/src/strategies/effects/StateEffects.h"
#include "game/src/utils/Scaler.h"
#include "game/tests/support/GameTest.h"
#include "game/tests/support/ItemXml.h"

namespace plumeo {
namespace {

using engine::Point;
using SoundState = engine::NullAudio::State;

constexpr float kHighUp = 3000;

class EquipmentTest : public GameTest {
protected:
    // A fixed seed gives each test the same random draws on every run.
    EquipmentTest() { engine::seedRandom(1); }

    static Player& bird() { return *game().getRun().getPlayer(); }
    // Must be within the number of worn items: past the last one the run returns null, which is
    // dereferenced here.
    static ItemPlumeo& worn(int index = 0) { return *game().getRun().getPlumeoItemEquiped(index); }
    static const engine::NullAudio::Effect& lastLoop() {
        const auto& effects = static_cast<engine::NullAudio&>(engine::Audio::shared()).getEffects();
        const auto found =
            std::find_if(effects.rbegin(), effects.rend(), [](const auto& effect) { return effect.loop; });
        // Turns the reverse iterator into an index: with five effects and the last loop at index
        // 3, rend() - found is 4, less 1 is 3. If nothing loops, the index wraps round and at()
        // throws.
        return effects.at(effects.rend() - found - 1);
    }

    // A name that no item has equips nothing and reports nothing.
    static void equip(const std::string& name) {
        for (const auto& [id, item] : game().getItems()) {
            if (item->getName() == name) game().equipItem(item);
        }
    }

    /// Opens the game screen and sends the bird off, far above the obstacles.
    void takeOff() {
        game().giveLives(1);
        screens().switchScreen<ScreenGame>(false);
        ASSERT_TRUE(runUntilScreen(ScreenId::Game));
        drag({250, 100}, {750, 450}, 0.15f);
        // An ASSERT in a helper only returns from the helper; the test itself goes on, so loops
        // around such calls need their own way out.
        ASSERT_TRUE(game().getRun().isLaunched());
        // Replaces whatever speed the drag gave, so that the flight starts alike in each test.
        bird().setVelocity({600, 0});
        bird().setPositionY(kHighUp);
    }

    void leave() {
        screens().switchScreen<ScreenHomeLogo>(false);
        ASSERT_TRUE(runUntil([] { return screens().getCurrentScreenId() != ScreenId::Game; }));
    }

    void press(int frames = 1) {
        // Flips the button of the first worn item only, so a second press() undoes the first, and
        // an item under test has to be at index 0.
        game().getRun().switchConditionState(worn().getCondition());
        runFrames(frames);
    }

    /// Flies on until an obstacle of that kind comes up, and drops the bird onto it and onto no other.
    void hit(ColliderType type) {
        // Holds a reference, so the obstacle can still be asked at the end whether it was
        // destroyed, even if the run has let go of it.
        engine::Ref<Collider> obstacle;
        ASSERT_TRUE(runUntil([&] {
            // Set again on every frame, since the bird would otherwise fall and slow down before
            // the right kind turns up.
            bird().setPositionY(kHighUp);
            bird().setVelocity({3000, 0});
            for (Collider* collider : game().getRun().getColliders().getColliders()) {
                if (collider->getType() == type && !collider->isDestroy()) obstacle = collider;
            }
            return obstacle.get() != nullptr;
        }));
        // Clears the road, so that what happens to the bird next can only come from the chosen
        // obstacle.
        for (Collider* other : game().getRun().getColliders().getColliders()) {
            if (other != obstacle) other->destroy();
        }
        const Point beak = Point{53, -59} * Scaler::PixelScale;
        // Solves position + beak = first point of the obstacle, so the beak lands exactly on that
        // point.
        const Point place = obstacle->getPosition() + obstacle->getPoints().front() - beak;
        // Keeps the bird at least 1 above the ground, so that a low obstacle doesn't turn the hit
        // into a fall.
        bird().setPosition({place.x, std::max(place.y, game().getRun().getGroundPosition() + 1)});
        // Without this the 3000 of the search would carry the bird off the spot within the frame.
        bird().setVelocity({});
        runFrames();
        ASSERT_TRUE(obstacle->isDestroy());
    }

    /// An item for the feet, from a table that holds only it.
    engine::Ref<ItemPlumeo> buildAlwaysActive(const std::string& effects) {
        writeConfig("items.xml", feetItemTable(alwaysActive(effects)));
        return ItemFactory(&bird(), game()).create("test");
    }
};

TEST_F(EquipmentTest, EveryItemOfTheCatalogueBuildsCleanlyAndWorksInFlight) {
    for (const auto& [id, shopItem] : game().getItems()) {
        // Types past this one are not flown here.
        if (shopItem->getType() > ItemShop::TYPE_FESSES) continue;
        SCOPED_TRACE(shopItem->getName());
        game().equipItem(shopItem);
        takeOff();
        ASSERT_EQ(game().getRun().getNumberPlumeoItemEquiped(), 1);
        EXPECT_TRUE(worn().isOnStage());

        const ItemDisplayUnitPlumeo* twin = DisplayUnitItemFactory().create(shopItem->getName());
        EXPECT_EQ(twin->getType(), shopItem->getType());
        EXPECT_EQ(twin->getId(), id);
        EXPECT_EQ(twin->getAnchorPoint(), worn().getAnchorPoint());
        EXPECT_EQ(twin->getPictureName(), "items/item_" + shopItem->getName() + ".png");

        // Everything that an item may be waiting for: a press, a fall, time, a bounce, and each kind of obstacle.
        const auto hasWorked = [] { return worn().getSD()->getPourcentage() < 1; };
        // The gauge starts at 1, so anything lower means that the item has spent some of its
        // budget. The cheap triggers come first, and the obstacles are tried only if those did
        // nothing.
        press();
        runUntil(hasWorked, 150);
        if (!hasWorked()) {
            // By the launcher, where the road is clear.
            leave();
            takeOff();
            bird().setPositionY(game().getRun().getGroundPosition());
            bird().setVelocityY(-1000);
            runFrames();
        }
        for (const ColliderType type : {COLLIDER_CONE, COLLIDER_SIGNAL, COLLIDER_SEWER, COLLIDER_TRASH}) {
            if (hasWorked()) break;
            // Each kind of obstacle gets a fresh flight, since the previous hit may have killed
            // the bird.
            leave();
            takeOff();
            hit(type);
        }
        // The alien mask has no budget to show for its work, and a test of its own.
        EXPECT_TRUE(hasWorked() || shopItem->getName() == "masque_alien");
        leave();
        // Has to be off before the next round, which asserts that exactly one item is worn.
        game().unequipItem(shopItem);
    }
    EXPECT_EQ(m_errorLines, std::vector<std::string>());
}

TEST_F(EquipmentTest, ASlotHoldsOneItem) {
    for (const char* name : {"bike_helmet", "kite", "sneakers", "crown", "crown"}) equip(name);
    std::vector<int> types;
    // Ends at the first index without an item, where the run returns null.
    for (int i = 0; const ItemPlumeo* item = game().getRun().getPlumeoItemEquiped(i); ++i)
        types.push_back(item->getType());
    // Five calls leave three items: the crown takes the helmet's place on the head, and equipping
    // it twice doesn't add it twice.
    EXPECT_EQ(types, (std::vector{ItemShop::TYPE_PATTES, ItemShop::TYPE_DOS, ItemShop::TYPE_TETE}));
    EXPECT_EQ(game().getItem(worn(2).getId())->getName(), "crown");
    EXPECT_EQ(game().getItem(worn(2).getId())->getState(), ITEM_EQUIPPED);
    EXPECT_EQ(game().getItem(6)->getState(), ITEM_BOUGHT);
}

TEST_F(EquipmentTest, AnItemThatWaitsForDeathActsInTheFrameInWhichAnEarlierOneKills) {
    writeConfig("items.xml",
                "<Items><Item id='kite' num='900' type='0'><SA ref='SAOnCondition'><condition value='own'/></SA>"
                "<SD ref='SDUnlimited'/><SEs><SE ref='SEGameOver'/></SEs></Item>"
                "<Item id='crown' num='901' type='1'><SA ref='SAOnDeath'/><SD ref='SDUses'>"
                "<numberOfUses value='4'/></SD></Item></Items>");
    // The kite has to be worn(0), as press() works its button, and it must run before the crown
    // for the death to be seen in the same frame.
    equip("kite");
    equip("crown");
    takeOff();
    runFrames(5);
    EXPECT_EQ(worn(1).getSD()->getPourcentage(), 1);

    // No item runs in the frames of the death itself.
    press(10);
    EXPECT_EQ(bird().getState(), PLAYER_DYING);
    // One of four uses is gone, 3 / 4 = 0.75, although ten frames have run; more would be missing
    // if items went on running while the bird dies.
    EXPECT_EQ(worn(1).getSD()->getPourcentage(), 0.75f);
}

TEST_F(EquipmentTest, EffectsHideShowStripAndGroundTheBird) {
    takeOff();
    // The item is never equipped and is released at the end of the statement, so the check sees
    // what a single update left on the bird. Without a visibility parameter the effect hides.
    buildAlwaysActive(effect("SEVisibilityModifier"))->update(kFrame);
    EXPECT_FALSE(bird().isShown());
    buildAlwaysActive(effect("SEVisibilityModifier", parameter("visibility", "true")))->update(kFrame);
    EXPECT_TRUE(bird().isShown());

    buildAlwaysActive(effect("SENaked"))->update(kFrame);
    runSeconds(1);
    EXPECT_EQ(bird().getPictureName(), "game/plumeo_naked.png");

    SEGhost().applyEffect(&bird());
    EXPECT_FALSE(game().getRun().launch(100, 100));
}

TEST_F(EquipmentTest, AnAnimationPlaysOutAfterAPauseUnlessToldToStop) {
    for (const bool stopOnPause : {false, true}) {
        SCOPED_TRACE(stopOnPause);
        writeConfig("items.xml", "<Items><Item id='kart'><SA ref='SAAlwaysActive'/><SD ref='SDUnlimited'/><SEs>" +
                                     effect("SEAnimation", parameter("stopOnPause", stopOnPause ? "true" : "false")) +
                                     "</SEs></Item></Items>");
        ItemPlumeo* kart = ItemFactory(&bird(), game()).create("kart");
        // On the scene the item's animation gets its time from runSeconds(); the single update()
        // before the wait is what sets it off.
        scene().addChild(kart);
        kart->update(kFrame);
        runSeconds(0.1f);
        kart->desactivate();
        runSeconds(0.09f);
        // 0.19 seconds have passed, 0.09 of them after the item was switched off. The third
        // picture shows that the animation played on, the second that it stopped there.
        EXPECT_EQ(kart->getPictureName(), stopOnPause ? "items/item_kart_2.png" : "items/item_kart_3.png");
        kart->destroy();
        runSeconds(0.2f);
        // Destroying the item ends even an animation that was allowed to play out.
        EXPECT_NE(kart->getPictureName(), "items/item_kart_4.png");
    }
}

TEST_F(EquipmentTest, AGliderWorksOnlyWhileTheBirdFalls) {
    equip("hang_glider");
    takeOff();
    bird().setVelocityY(400);
    runFrames(5);
    // Rising costs the glider nothing, and the bird keeps its own tilt; in the fall the budget
    // shrinks and the bird is held level.
    EXPECT_EQ(worn().getSD()->getPourcentage(), 1);
    EXPECT_LT(bird().getRotation(), 0);

    bird().setVelocityY(-400);
    runFrames(5);
    EXPECT_LT(worn().getSD()->getPourcentage(), 1);
    EXPECT_EQ(bird().getRotation(), 0);

    bird().setVelocityY(400);
    runFrames(2);
    // The tilt comes back once the bird rises again, so the glider doesn't keep its hold on the
    // rotation.
    EXPECT_LT(bird().getRotation(), 0);
}

TEST_F(EquipmentTest, AHelmetSmashesSignsUntilItIsSpent) {
    equip("bike_helmet");
    takeOff();
    // The number of signs is left to the catalogue. HasFailure() ends the loop if hit() fails, as
    // the helmet would then never wear out.
    while (!worn().isDestroyed() && !HasFailure()) {
        hit(COLLIDER_SIGNAL);
        EXPECT_EQ(bird().getState(), PLAYER_FLYING);
    }
    // The helmet is gone, so the same kind of obstacle now kills.
    hit(COLLIDER_SIGNAL);
    EXPECT_EQ(bird().getState(), PLAYER_DYING);
}

TEST_F(EquipmentTest, TheAlienMaskChangesFaceAfterItsCooldownAndGuardsAgainstThatKindOnly) {
    equip("masque_alien");
    takeOff();
    hit(COLLIDER_SEWER);
    EXPECT_EQ(bird().getState(), PLAYER_FLYING);

    bird().setPositionY(kHighUp);
    press();
    press();
    // Two presses came one frame apart, but only the first has changed the face. The second waits
    // out the cooldown and shows after the quarter second.
    EXPECT_EQ(worn().getPictureName(), "items/item_masque_alien_2.png");
    runSeconds(0.25f);
    EXPECT_EQ(worn().getPictureName(), "items/item_masque_alien_3.png");

    hit(COLLIDER_TRASH);
    EXPECT_EQ(bird().getState(), PLAYER_FLYING);
    // The first face withstood a sewer above; the third doesn't, so a face guards only while it is
    // worn.
    hit(COLLIDER_SEWER);
    EXPECT_EQ(bird().getState(), PLAYER_DYING);
}

TEST_F(EquipmentTest, AFaceOfTheAlienMaskIsSpentAfterEightObstaclesUntilTheNextRun) {
    equip("masque_alien");
    for (int run = 0; run < 2; ++run) {
        takeOff();
        for (int sewer = 1; sewer <= 9; ++sewer) {
            hit(COLLIDER_SEWER);
            // The ninth sewer kills in both runs, so the eight hits of a face are counted afresh
            // after take-off.
            ASSERT_EQ(bird().getState(), sewer <= 8 ? PLAYER_FLYING : PLAYER_DYING) << run << ", " << sewer;
        }
        leave();
    }
}

TEST_F(EquipmentTest, AJetPausesResumesAndStartsAfreshInTheNextRun) {
    equip("jetpack");
    takeOff();
    press(10);
    const engine::EffectId roar = lastLoop().id;
    // Relies on the flame being the item's first child; the cast gives null if another kind of
    // node comes first.
    const auto* flame = dynamic_cast<engine::ParticleEmitter*>(worn().getChildren().at(0).get());
    EXPECT_TRUE(flame->isShown() && flame->getParticleCount() > 0);

    press();
    EXPECT_EQ(lastLoop().state, SoundState::Paused);
    EXPECT_FALSE(flame->isShown());
    press();
    // The same id means that the paused sound was resumed, not that a second one was started.
    EXPECT_EQ(lastLoop().id, roar);
    EXPECT_EQ(lastLoop().state, SoundState::Playing);
    EXPECT_TRUE(flame->isShown());

    ASSERT_TRUE(runUntil([] { return worn().isDestroyed(); }));
    EXPECT_EQ(lastLoop().state, SoundState::Stopped);
    runFrames(10);
    // A spent item fades over several frames; ten are enough to see it begin, but not to finish.
    EXPECT_LT(worn().getOpacity(), 255);

    // The run is left in the middle of the fade.
    leave();
    takeOff();
    press(10);
    // The cut-off fade must not carry over: the item is opaque again and has a new sound, as the
    // old one was stopped for good.
    EXPECT_EQ(worn().getOpacity(), 255);
    EXPECT_NE(lastLoop().id, roar);
    EXPECT_EQ(lastLoop().state, SoundState::Playing);

    leave();
    // Leaving while the jet works pauses its loop, where running out of budget stops it.
    EXPECT_EQ(lastLoop().state, SoundState::Paused);
}

TEST_F(EquipmentTest, AnItemThatWorksForOneFrameStillShowsItsParticles) {
    for (const char* name : {"beans", "chili"}) {
        equip(name);
        takeOff();
        press(5);
        const auto* puff = dynamic_cast<engine::ParticleEmitter*>(worn().getChildren().at(0).get());
        // The emitter has stopped emitting but stays visible; hiding it together with the item's
        // work would cut the puff off after one frame.
        EXPECT_TRUE(puff->isShown() && !puff->isActive()) << name;
        EXPECT_GT(puff->getParticleCount(), 5u) << name;
        leave();
    }
}

TEST_F(EquipmentTest, AnItemUnequippedWhileWornTakesItsFlagAlong) {
    equip("elastique");
    screens().switchScreen<ScreenGame>(false);
    ASSERT_TRUE(runUntilScreen(ScreenId::Game));
    // The flag is a static of Player, so it would outlive both the bird and the item if nobody
    // took it back.
    ASSERT_TRUE(Player::IS_ELASTIQUE);

    // Keeps the item alive past the unequipping, so that its count can be read: 1 at the end means
    // that only this reference is left.
    const engine::Ref<ItemPlumeo> item = &worn();
    game().unequipItem(item->getId());
    runFrames();
    EXPECT_FALSE(Player::IS_ELASTIQUE);
    EXPECT_EQ(item->getReferenceCount(), 1);
}

}  // namespace

}  // namespace plumeo
