/*
 * Plays runs in the real game: it opens the game screen, shoots with a drag, flies to a chosen
 * obstacle and hits it. The helpers build on each other, takeOff on openGame and shoot, and hit on
 * flyUntil. A failed ASSERT leaves only the helper it stands in, so the calling test goes on.
 */
#include "game/tests/support/FlightTest.h"

#include "engine/src/audio/NullAudio.h"
#include "engine/src/core/Random.h"
#include "engine/src/scene/Stage.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/Run.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

FlightTest::FlightTest(Start start) : GameTest(start) {
    // Seeded after the base constructor, so draws made during a Booted start do not shift those of
    // the test.
    engine::seedRandom(1);
}

void FlightTest::equip(const std::string& name) {
    for (const auto& [id, item] : game().getItems()) {
        if (item->getName() != name) continue;
        game().giveItem(id, 1);
        game().equipItem(item);
        return;
    }
    // The failure is not fatal: the test goes on without the item.
    ADD_FAILURE() << "no item " << name;
}

int FlightTest::countPlays(const std::string& sound) {
    return static_cast<engine::NullAudio&>(engine::Audio::shared()).getPlayCount(ResourcesFinder::getWavFile(sound));
}

int FlightTest::countPictures(const std::string& prefix) const {
    int count = 0;
    scene().forEachInTree([&](engine::Node& node) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        // The order matters: the picture's name is asked only of a sprite that has a frame.
        count += sprite && sprite->isShown() && sprite->getFrame() && sprite->getPictureName().starts_with(prefix);
    });
    return count;
}

void FlightTest::openGame() {
    if (!game().hasLife()) game().giveLives(1);
    // Going by the home screen first means that a game screen already open cannot satisfy the
    // second wait.
    screens().switchScreen<ScreenHomeLogo>(false);
    ASSERT_TRUE(runUntilScreen(ScreenId::HomeLogo));
    screens().switchScreen<ScreenGame>(false);
    ASSERT_TRUE(runUntilScreen(ScreenId::Game));
}

void FlightTest::shoot() {
    // On a view of 960 by 640 this drags from (192, 128) to (720, 448).
    drag(engine::viewSize().at(0.2f, 0.2f), engine::viewSize().at(0.75f, 0.7f), 0.15f);
}

void FlightTest::takeOff() {
    openGame();
    shoot();
    ASSERT_TRUE(game().getRun().isLaunched());
}

Collider* FlightTest::flyUntil(ColliderType type) {
    Collider* found = nullptr;
    EXPECT_TRUE(runUntil([&] {
        // Height and speed are set again at each check, so the bird neither sinks nor slows while
        // the road brings new obstacles.
        bird().setPositionY(kHighUp);
        bird().setVelocity({3000, 0});
        for (Collider* collider : game().getRun().getColliders().getColliders()) {
            const bool isAhead = collider->getPositionX() > bird().getPositionX();
            // The last match in the road's order wins, which need not be the nearest. When time
            // runs out the result is null.
            if (collider->getType() == type && !collider->isDestroy() && isAhead) found = collider;
        }
        return found != nullptr;
    }));
    return found;
}

void FlightTest::hit(ColliderType type) {
    // Held by a reference, as the obstacle is still asked about after the frame that destroys it.
    const engine::Ref<Collider> obstacle = flyUntil(type);
    ASSERT_TRUE(obstacle);
    // Its neighbours may overlap it.
    for (Collider* collider : game().getRun().getColliders().getColliders()) {
        if (collider != obstacle) collider->destroy();
    }
    const engine::Point probeCenter = engine::Point{53, -59} * Scaler::PixelScale;
    bird().setPosition(obstacle->getPosition() + obstacle->getPoints().at(1) - probeCenter);
    bird().setVelocity({});
    runFrames();
    ASSERT_TRUE(obstacle->isDestroy());
}

bool FlightTest::runUntilOver(int maxFrames) {
    return runUntil([] { return game().getRun().isGameOver(); }, maxFrames);
}

}  // namespace plumeo
