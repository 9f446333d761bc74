/*
 * Drives the game by random gestures until enough frames have passed. `play` repeats `act`, whose
 * taps and strokes all pass time through `runFrames`, and that advances the driver, settles
 * transfers, checks the game and sometimes interrupts it. The choices come from the one generator
 * `m_chance`, so adding, removing or reordering a draw changes what every seed plays. `m_finger`
 * links a stroke to an interruption that may cancel it halfway. A failed check throws out of
 * `play`.
 */
#include "tests/monkey/Monkey.h"

#include <ostream>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/Inspection.h"
#include "engine/src/widgets/Pressable.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/platform/Settings.h"
#include "framework/tests/support/LoopbackServer.h"
#include "game/src/data/ScreenId.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "host/src/Play.h"
#include "host/src/sandbox/InterstitialService.h"
#include "tools/drive/src/GameState.h"
#include "tools/service/src/Account.h"

using engine::Point;
using engine::TouchPhase;
using plumeo::ScreenId;

namespace {

constexpr int kFramesPerDrawing = 16;
constexpr int kFramesPerInterruption = 200;
// Fixed, so that a replay does not depend on the day it is run.
constexpr double kStartTime = 1768392000;
constexpr engine::Size kViewSizes[] = {{960, 640}, {480, 320}, {1280, 800}, {1920, 1080}, {2048, 1536}};
constexpr const char* kLanguages[] = {"en", "fr", "de", "es", "it"};

plumeo::GameManager& game() {
    return *plumeo::GameManager::getInstance();
}

plumeo::PlumeoCloudConnector& cloud() {
    return *plumeo::PlumeoCloudConnector::sharedConnector();
}

host::Options optionsFor(unsigned seed, const std::filesystem::path& folder) {
    host::Options options;
    options.viewSize = kViewSizes[seed % std::size(kViewSizes)];
    // Halving the seed keeps size and language from moving in step: ten seeds in a row give ten
    // different pairs, then they repeat. Seed 7 takes size 7 % 5 = 2, which is 1280 by 800, and
    // language 7 / 2 % 5 = 3, which is Spanish.
    options.language = engine::parseLanguage(kLanguages[seed / 2 % std::size(kLanguages)]);
    options.dataFolder = folder / "game";
    options.seed = seed;
    options.startTime = kStartTime;
    return options;
}

}  // namespace

Monkey::Monkey(unsigned seed, const std::filesystem::path& folder, int mostFramesOnAScreen)
    : m_chance(seed),
      m_serviceFolder(folder / "service"),
      m_driver(host::createGame(), optionsFor(seed, folder)),
      m_service(m_serviceFolder, qv::settings()),
      m_pullObservation(engine::NotificationCenter::shared().observe(qv::QVCloudConnector::kUserDataDidPullNotification,
                                                                     [this](engine::Object*) { ++m_deeds["pulls"]; })),
      m_mostFramesOnAScreen(mostFramesOnAScreen) {
    qv::editSettings().serviceHost = qv::editSettings().pictureHost = m_service.getHost();
    // The sink only collects. Throwing is left to `check`, which runs on the thread that plays,
    // while a line may be logged on another, hence the lock.
    engine::setLogSink([this](engine::LogLevel level, std::string_view, std::string_view line) {
        const std::scoped_lock lock(m_errorMutex);
        if (level == engine::LogLevel::Error) m_errors.append("\n").append(line);
    });
}

Monkey::~Monkey() {
    // The sink holds `this`, so it must go before the members that it writes to.
    engine::setLogSink({});
}

// `frames` is a lower bound: the last act runs to its end and may pass it.
void Monkey::play(int frames) {
    while (m_frame < frames) act();
}

void Monkey::report(std::ostream& output) const {
    output << m_frame << " frames\nvisits by screen id:";
    for (const auto& [screen, count] : m_visits) output << ' ' << screen << ':' << count;
    output << "\nlongest on one screen: " << m_longestStay << " frames, on screen " << m_longestStayedScreen;
    output << "\nlaunches: " << game().getNumberOfLaunch() << '\n';
    for (const auto& [deed, count] : m_deeds) output << deed << ": " << count << '\n';
}

Point Monkey::anywhere() {
    // Braces evaluate their elements from left to right, so x is drawn before y with any compiler.
    // Function arguments would not promise that order.
    const engine::Size view = engine::viewSize();
    return {static_cast<float>(below(static_cast<int>(view.width))),
            static_cast<float>(below(static_cast<int>(view.height)))};
}

void Monkey::act() {
    // Of ten choices, a flight gives 0 and 1 to buttons, 2 to 4 to strokes from a fixed spot near
    // a corner, 5 to 8 to strokes between random points and 9 to a tap. Other screens give 0 to 6
    // to buttons, 7 and 8 to strokes and 9 to a tap.
    const int choice = below(10);
    const Point from = anywhere();
    const Point to = anywhere();
    if (choice < (m_screen == ScreenId::Game ? 2 : 7)) {
        pressAButton();
    } else if (m_screen == ScreenId::Game && choice < 5) {
        stroke(engine::viewSize().at(0.1f, 0.15f), to, 1 + below(20));
    } else {
        stroke(from, choice == 9 ? from : to, 1 + below(20));
    }
    // Often quicker than the screens' transitions, and sometimes patient enough for their longest animations.
    const int patience = below(20);
    // One time in twenty the wait is up to 399 frames, seven times in twenty at most 2, and
    // otherwise up to 39.
    runFrames(below(patience == 0 ? 400 : patience < 8 ? 3 : 40));
}

void Monkey::pressAButton() {
    // By name first, or a list's many buttons would crowd out the few that lead elsewhere.
    std::map<std::string, std::vector<Point>> buttons;
    engine::forEachVisibleNode([&](engine::Node& node) {
        if (const auto* button = dynamic_cast<engine::Pressable*>(&node)) {
            buttons[button->getSelectorName()].push_back(node.getBoundsInView().center());
        }
    });
    // `below` divides by its bound, so it must not be called with an empty map's size.
    if (buttons.empty()) return runFrames(1);

    auto chosen = std::next(buttons.begin(), below(static_cast<int>(buttons.size())));
    if (below(2) == 0) {
        // The menus lead into each other so readily that an even choice would hardly ever fly.
        for (const char* towardsARun : {"back", "launchGame"}) {
            // With both on the screen, `launchGame` wins, as the later of the two.
            if (buttons.contains(towardsARun)) chosen = buttons.find(towardsARun);
        }
    }
    const auto& [name, places] = *chosen;
    const Point place = places[below(static_cast<int>(places.size()))];
    ++m_deeds["taps on " + name];
    stroke(place, place, 1);
}

// Moves the finger in equal steps, one a frame: from x = 0 to x = 100 in four frames it passes 25,
// 50, 75 and 100.
void Monkey::stroke(Point from, Point to, int frames) {
    m_finger = from;
    m_driver.touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        runFrames(1);
        // `visitBackground` empties `m_finger` once it has cancelled the touch. The stroke then
        // stops here, or the game would be sent moves and an end for a touch that is already over.
        if (!m_finger) return;
        m_finger = from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames));
        if (from != to) m_driver.touch(TouchPhase::Moved, *m_finger);
    }
    m_finger.reset();
    m_driver.touch(TouchPhase::Ended, to);
}

void Monkey::runFrames(int count) {
    for (; count > 0; --count) {
        m_driver.runFrames();
        // Replies then come in the same frame in every replay.
        qv::finishTransfers();
        if (++m_frame % kFramesPerDrawing == 0) m_driver.draw();
        // Comes before the interruption, so `m_screen` is current when that is decided. An error
        // that the interruption logs is found at the next frame's check.
        check();
        if (m_screen != ScreenId::None && below(kFramesPerInterruption) == 0) interrupt();
    }
}

void Monkey::interrupt() {
    // Eight equal chances: two for a push, two for the background, one for the login, one for the
    // outcome of interstitials, and the remaining two for the network, which is then reported as
    // lost one time in five.
    switch (below(8)) {
        case 0:
        case 1:
            return pushFromAnotherDevice();
        case 2:
        case 3:
            return visitBackground();
        case 4:
            ++m_deeds["logins and logouts"];
            return game().switchFacebookConnection();
        case 5:
            return m_driver.getSandbox().get<host::InterstitialService>()->setOutcome(
                static_cast<host::InterstitialService::Outcome>(below(3)));
        default:
            engine::Bridge::shared().answer("QVNetworkManager::updateCallback",
                                            qv::json::objectOf({{"isConnectedToNetwork", below(5) > 0}}));
    }
}

void Monkey::pushFromAnotherDevice() {
    qv::QVCloudUserDataDocument& document = *cloud().getUserDataDocument();
    // A copy, so the game's own document stays as it is until it synchronises. One time in ten it
    // starts empty, and the push then lacks whatever is not set below.
    Json::Value data = below(10) == 0 ? Json::Value(Json::objectValue) : document.getUserData();
    data["account_data"]["plumeoCredit"] = below(200'000);
    data["account_data"]["diamond"] = below(2) * 500;
    data["game_data"]["lives"] = below(6);
    data["game_data"]["life_time"] = static_cast<Json::Int64>(engine::wallTime()) + below(120);
    if (below(3) == 0) data["level_data"]["level"] = 1 + below(game().getLevelMax());
    // The amounts pushed are -1, 0 or 1, so a negative one reaches the game too.
    for (const auto& [id, item] : game().getItems()) {
        if (below(20) == 0) data["item_data"][item->getName()] = below(3) - 1;
    }

    service::Account account(m_serviceFolder, service::Account::zpidOf(document.getNID()));
    // The version is one past the account's copy. The account must be stored before the game is
    // told to synchronise.
    account.push(data, account.getCopy().version + 1);
    account.store();
    cloud().synchronize();
}

void Monkey::visitBackground() {
    ++m_deeds["times in the background"];
    // Emptying `m_finger` is what tells a stroke in progress to stop.
    if (const auto finger = std::exchange(m_finger, std::nullopt)) m_driver.touch(TouchPhase::Cancelled, *finger);
    m_driver.getApplication().onEnterBackground();
    // One visit in ten may last almost ten days, the others less than a minute.
    m_driver.getClock().advance(below(10) == 0 ? below(10 * 24 * 3600) : below(60));
    m_driver.getApplication().onEnterForeground();
}

void Monkey::check() {
    const auto fail = [this](const std::string& what) {
        throw std::runtime_error("frame " + std::to_string(m_frame) + ", screen " + std::to_string(m_screen) + ": " +
                                 what);
    };
    if (const int screen = drive::readGameState().screen; screen != m_screen) {
        m_screen = screen;
        m_arrivalFrame = m_frame;
        ++m_visits[screen];
    }
    if (const int stay = m_frame - m_arrivalFrame; stay > m_longestStay) {
        m_longestStay = stay;
        m_longestStayedScreen = m_screen;
    }
    // A stay equal to the limit still passes: with a limit of 60, a screen reached at frame 100
    // fails at frame 161.
    if (m_frame - m_arrivalFrame > m_mostFramesOnAScreen) fail("stuck");
    const std::scoped_lock lock(m_errorMutex);
    if (!m_errors.empty()) fail("errors were logged:" + m_errors);
}
