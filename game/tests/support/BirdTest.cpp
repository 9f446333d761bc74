/*
 * Puts a real Player, world step and road together on fakes, so that a test can fly the bird
 * without booting the game. The constructor sets process-wide scales, search paths, pictures and
 * settings before it makes the bird, and the destructor puts the game's state back. A test starts
 * a run with takeOff and then advances it by step, where the run's launched flag decides whether
 * the road moves.
 */
#include "game/tests/support/BirdTest.h"

#include <filesystem>

#include "engine/src/audio/NullAudio.h"
#include "engine/src/files/Files.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "game/src/gameplay/GameSettings.h"
#include "game/src/gameplay/animation/AnimationFactory.h"
#include "game/src/gameplay/animation/AnimationItemFactory.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/Scaler.h"
#include "game/tests/support/GameState.h"

namespace plumeo {

namespace {

/// The set and the scales that the game chooses for the tests' view.
constexpr const char* kAssetSet = "exports/resources-large";
constexpr float kPixelScale = 0.5f;
constexpr float kScale = 1;

/// The part of the bird that meets an obstacle first, in design pixels from its position.
constexpr engine::Point kProbeCenter = {53, -59};

}  // namespace

// An index outside the worn items, such as -1 or 2 with two items, gives null.
ItemPlumeo* FakeEquipment::getPlumeoItemEquiped(int index) const {
    return index >= 0 && index < getNumberPlumeoItemEquiped() ? worn[index].get() : nullptr;
}

void FakeEquipment::applyItemsEffects(float dt) {
    for (ItemPlumeo* item : worn) item->update(dt);
}

// The destroyed items stay in `worn`, so the count does not drop and later updates still reach
// them.
void FakeEquipment::destroyAllItemEquiped() {
    for (ItemPlumeo* item : worn) item->destroy();
}

BirdTest::BirdTest() {
    Scaler::PixelScale = kPixelScale;
    Scaler::Scale = kScale;
    engine::Files::shared().setSearchPaths({kAssetSet, m_folder});
    engine::SpriteFrameCache::shared().addAtlas(DictionaryGame::NAME_PLIST);
    engine::SpriteFrameCache::shared().addAtlas(DictionaryItems::NAME_PLIST);
    AnimationFactory::registerEarthAnimations();
    AnimationItemFactory::registerAllAnimations();
    loadSettings();

    m_bird = engine::make<Player>(m_flight, m_equipment, m_missions);
    m_colliders.loadTarget(m_bird);
    m_world.loadWorld(&m_colliders, m_bird);
    scene().addChild(m_bird);
    m_bird->newGame();
}

// The body runs before the base fixture's destructor, so the game's singletons go while the engine
// is still there.
BirdTest::~BirdTest() {
    resetGameState();
}

void BirdTest::writeConfig(const std::string& name, const std::string& content) const {
    // An existing folder is no error here, so a test may write several files.
    std::filesystem::create_directory(m_folder / "config");
    writeFile("config/" + name, content);
}

void BirdTest::loadSettings() {
    GameSettings::getInstance()->load();
}

int BirdTest::countPlays(const std::string& sound) {
    // The unchecked cast relies on the tests running with NullAudio.
    return static_cast<engine::NullAudio&>(engine::Audio::shared()).getPlayCount(ResourcesFinder::getWavFile(sound));
}

void BirdTest::takeOff(engine::Point velocity) {
    m_colliders.reset();
    m_flight.lowerFlags();
    m_world.setIsOver(false);
    // A bird still in the scene must not be added a second time.
    if (!m_bird->getParent()) scene().addChild(m_bird);
    m_bird->newGame();
    // State and velocity follow newGame, so that they are the ones the run starts with.
    m_bird->setState(PLAYER_FLYING);
    m_bird->setVelocity(velocity);
    m_run.launched = true;
}

void BirdTest::step(int frames, float dt) {
    for (int frame = 0; frame < frames; ++frame) {
        m_world.update(dt);
        // Asked after the world step, because that step may end the run, and the road then stays
        // still.
        if (m_run.isLaunched()) m_colliders.update(dt);
        runFrames(1, dt);
    }
}

bool BirdTest::stepUntilOver(int maxFrames) {
    // Endings add up over the fixture's life, so only a change from this count marks the end of
    // the present run.
    const int endings = m_run.endings;
    for (int frame = 0; m_run.endings == endings; ++frame) {
        // At most maxFrames steps run, and an ending in the last of them still counts.
        if (frame == maxFrames) return false;
        step();
    }
    return true;
}

void BirdTest::hit(ColliderType type) {
    for (const ColliderType drawn : {COLLIDER_NONE, COLLIDER_CONE, COLLIDER_SIGNAL, COLLIDER_SEWER, COLLIDER_TRASH}) {
        m_colliders.remove(drawn);
    }
    // Added after the removals, since `type` may itself be one of the types removed.
    m_colliders.add(type, 1, /*isUnique=*/false);
    m_colliders.reset();
    m_colliders.update(0);
    ASSERT_FALSE(m_colliders.getColliders().isEmpty());

    // The reference keeps the obstacle alive for the last check, even if the road lets go of it
    // during the step.
    const engine::Ref<Collider> obstacle = *m_colliders.getColliders().begin();
    for (Collider* collider : m_colliders.getColliders()) {
        if (collider != obstacle) collider->destroy();
    }
    // Puts the probe on the obstacle's second point. At a scale of 0.5 the probe lies at (26.5,
    // -29.5) from the bird, so a point at (400, 100) places the bird at (373.5, 129.5).
    m_bird->setPosition(obstacle->getPosition() + obstacle->getPoints().at(1) - kProbeCenter * Scaler::PixelScale);
    m_bird->setVelocity({});
    step();
    ASSERT_TRUE(obstacle->isDestroy());
}

}  // namespace plumeo
