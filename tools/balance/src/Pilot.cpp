/*
 * Plays the game through its screen, with touches sent by a driver that also runs the frames.
 * After each touch the pilot reads the game's state to see whether it worked, and throws when it
 * did not. A run goes from goToLauncher() through fly() to goHome(). In flight, each turn of the
 * loop may tap one item and then runs the game on. The pilot's random numbers come from m_hand, so
 * a seed repeats its drags.
 */
#include "tools/balance/src/Pilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/src/core/Random.h"
#include "game/src/data/ScreenId.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/strategies/activation/ConditionStrategies.h"
#include "host/src/Play.h"
#include "tools/drive/src/GameState.h"

using namespace plumeo;

namespace balance {
namespace {

// A fixed start, so that a seeded game does not depend on the day it is played.
constexpr double kStartTime = 1'750'000'000;
constexpr double kEndlessSeconds = 300;
constexpr int kSlideFrames = 60;
// Bounds the loop in goHome(), which would otherwise go round for ever on a screen that keeps
// returning.
constexpr int kMostResultScreens = 20;

/// Clear of the item buttons.
constexpr engine::Point kDragStart = {220, 110};
constexpr float kLowestDegrees = 28;
// At this angle the longest good drag, 720 points, ends near (729, 619), still within 960x640.
constexpr float kHighestDegrees = 45;

constexpr double kSecondsBetweenTaps = 0.3;
/// How long before touching down the pilot fires what is best kept for the ground.
constexpr float kLandingSeconds = 0.4f;
/// The alien mask's face against road signs, the obstacle that ends most flights.
constexpr int kFavouriteFace = 1;

GameManager& game() {
    return *GameManager::getInstance();
}

int getScreen() {
    return drive::readGameState().screen;
}

host::Options makeOptions(const std::filesystem::path& folder, long seed) {
    host::Options options;
    options.dataFolder = folder;
    options.offline = true;
    options.seed = seed;
    options.startTime = kStartTime;
    return options;
}

}  // namespace

// The folder is built before the driver, whose options need its path, and outlives it, because
// members are destroyed in reverse order. Keep that order in the class.
Pilot::Pilot(long seed, drive::Rendering rendering, const LaunchHook& onLaunch)
    : m_folder(std::in_place),
      m_driver(host::createGame(), makeOptions(m_folder->getPath(), seed), rendering),
      m_hand(seed) {
    start(onLaunch);
}

// The caller's options name the data folder, so m_folder stays empty and nothing is removed at the
// end.
Pilot::Pilot(const host::Options& options, const LaunchHook& onLaunch)
    : m_driver(host::createGame(), options), m_hand(options.seed) {
    start(onLaunch);
}

void Pilot::start(const LaunchHook& onLaunch) {
    if (onLaunch) onLaunch(m_driver);
    m_driver.runUntilScreen({ScreenId::HomeLogo});
}

void Pilot::reseed(long seed) {
    m_hand.seed(seed);
    // The game is seeded with the hand's first number, so one seed settles both, and the pilot's
    // draws start from the second.
    engine::seedRandom(static_cast<long>(m_hand()));
}

float Pilot::draw(float least, float most) {
    return std::uniform_real_distribution(least, most)(m_hand);
}

void Pilot::press(const std::string& button) {
    const int screen = getScreen();
    m_driver.runFrames(kSlideFrames);
    m_driver.press(button);
    // Waits for any other screen, not for a certain one, so one method serves buttons that lead to
    // different places.
    if (!m_driver.runUntil([screen] { return getScreen() != screen; })) {
        throw std::runtime_error(button + " does not leave screen " + std::to_string(screen));
    }
}

void Pilot::goToLauncher() {
    // Moves the driver's clock on by the time the refill still needs, so no frames are spent
    // waiting.
    if (!game().hasLife()) m_driver.getClock().advance(game().getTimeLeft());
    press("launchGame");
    m_driver.runUntilScreen({ScreenId::Game});
    m_driver.runFrames(kSlideFrames);
}

void Pilot::goHome() {
    // Before the launch there are no results to go through, and the menu's button leads straight
    // out.
    if (getScreen() == ScreenId::Game && !game().getRun().isLaunched()) return press("menuHome");

    m_driver.runUntil([] { return getScreen() != ScreenId::Game; });
    for (int count = 0; count < kMostResultScreens; ++count) {
        // Stars fly one by one, and the one that fills the level opens a screen of its own.
        m_driver.runUntil([] {
            return getScreen() != ScreenId::EndMission ||
                   std::ranges::none_of(game().getCurrentMissions(), [](auto& each) { return each->isSuccessful(); });
        });
        if (getScreen() == ScreenId::HomeScore) return;
        // One screen is left on each turn; the loop ends at HomeScore.
        press(getScreen() == ScreenId::NextLevel ? "back" : "buttonNextAction");
    }
    throw std::runtime_error("the results never end");
}

void Pilot::visitShop() {
    press("sendToShop");
    press("back");
}

Flight Pilot::fly(const Drag& drag) {
    // Angle, length and time are drawn in this order. Changing it would change the shots that a
    // seed gives.
    const float angle = draw(kLowestDegrees, kHighestDegrees) * std::numbers::pi_v<float> / 180;
    const engine::Point stroke = engine::Point{std::cos(angle), std::sin(angle)} * draw(drag.shortest, drag.longest);
    m_driver.drag(kDragStart, kDragStart + stroke, draw(drag.quickest, drag.slowest));
    if (!game().getRun().isLaunched()) throw std::runtime_error("the drag did not launch the bird");

    const double launchTime = engine::monotonicTime();
    Flight flight;
    while (game().getRun().getPlayer()->getState() != PLAYER_DYING) {
        fireAnItem();
        m_driver.runFrames();
        // Read after the frames, so the last figures include the step in which the bird was
        // stopped.
        flight = {game().getRun().getFigures().score, engine::monotonicTime() - launchTime};
        if (flight.seconds > kEndlessSeconds) throw std::runtime_error("the flight is endless");
    }
    return flight;
}

void Pilot::fireAnItem() {
    // After a tap at 10.0 s the next comes at 10.3 s or later. At most one item is tapped per
    // call.
    if (engine::monotonicTime() - m_lastTapTime < kSecondsBetweenTaps) return;
    // The game answers null past the last equipped item, which ends the loop. When several are
    // ready, the lowest index goes first.
    for (int index = 0; const ItemPlumeo* item = game().getRun().getPlumeoItemEquiped(index); ++index) {
        if (item->getCondition() == kNoCondition || item->isDestroyed() || !isTimeFor(*item)) continue;
        // A raised condition is an item at work, which a second tap would switch off.
        if (game().getRun().getCondition(std::to_string(item->getType()))) continue;

        m_driver.press(game().getItem(item->getId())->getUrlSprite());
        m_lastTapTime = engine::monotonicTime();
        return;
    }
}

bool Pilot::isTimeFor(const ItemPlumeo& item) const {
    if (const auto* faces = dynamic_cast<const SASwap*>(item.getSA())) {
        // Taps go on, one per interval, until the favourite face shows.
        return faces->getCurrentState() != kFavouriteFace;
    }
    const Player& bird = *game().getRun().getPlayer();
    // Wheels are for the ground, and dynamite blows off whatever has not been used yet.
    if (item.getType() == ItemShop::TYPE_PATTES || game().getItem(item.getId())->getName() == "dynamite") {
        // Looks ahead in a straight line at the present speed: falling at 500 a second, the bird
        // passes this test from 200 above the ground.
        return bird.getPositionY() + kLandingSeconds * bird.getVelocityY() <= game().getRun().getGroundPosition();
    }
    // Other items wait until the bird no longer rises, so that their push is not spent on the
    // climb.
    return bird.getVelocityY() <= 0;
}

}  // namespace balance
