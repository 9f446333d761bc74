// One player's first evening with the game, by touches alone, and the mornings after.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/src/audio/Audio.h"
#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Inspection.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/platform/Settings.h"
#include "framework/tests/support/LoopbackServer.h"
#include "game/src/data/ScreenId.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "tools/balance/src/Pilot.h"
#include "tools/drive/src/GameState.h"
#include "tools/service/src/Server.h"

namespace plumeo {
namespace {

// Seconds since the Unix epoch, at noon UTC: 1,768,392,000 / 86,400 is 20,467.5 days. The later
// starts are counted from here, one day on and then 120 seconds after that.
constexpr double kEvening = 1'768'392'000;
constexpr double kDay = 24 * 3600;
/// Longer than any slide of a screen or a drawer.
constexpr int kSettleFrames = 60;
// Ids for GameManager::getItem. The kite has to be within reach of the coins from the first runs,
// while the world must still be locked for the player when the shop is visited.
constexpr int kKite = 1;
constexpr int kMars = 998;
// Compared exactly in countPortraits, so a change to the size of the ranking's pictures must be
// made here too.
constexpr engine::Size kPortraitSize = {50, 50};

enum class Network { Online, Offline };

GameManager& game() {
    return *GameManager::getInstance();
}

// Each call reads the game afresh, so a figure to compare with later has to be copied before the
// button is pressed.
drive::GameState state() {
    return drive::readGameState();
}

/// All that a restart must keep, a line for each thing.
std::string describeProgress() {
    // The text is written in one process and compared whole in another, so it may hold nothing
    // that differs between two starts, such as a time or an address. The order counts too: the
    // same missions listed differently would fail.
    std::ostringstream text;
    text << "coins " << state().coins << "\ndiamonds " << state().diamonds << "\nlives " << state().lives << "\nlevel "
         << state().level << "\nstars " << game().getExperienceEarned() << "\nbest " << state().best << "\nworld "
         << game().getRun().getWorldEquiped() << "\nworn " << game().getRun().getNumberPlumeoItemEquiped()
         << "\nmissions done " << game().getNbMissionDone() << '\n';
    for (const auto& mission : game().getCurrentMissions()) text << "mission " << mission->getDescriptionHUD() << '\n';
    for (const auto& [id, item] : game().getItems()) text << item->getName() << ' ' << item->getState() << '\n';
    return text.str();
}

/// One start of the game, and of the development service, on the files in a folder. The game is only ever read.
class Sitting {
public:
    Sitting(const std::filesystem::path& folder, double time, Network network)
        : m_pilot({.dataFolder = folder / "game", .offline = network == Network::Offline, .seed = 1, .startTime = time},
                  [&](drive::Driver& driver) {
                      // The service gets a new server at each start, so both hosts must be set
                      // again each time. Its folder lies beside the game's and outlives the
                      // sitting, which lets a later start find what an earlier one sent.
                      m_service.emplace(folder / "service", qv::settings());
                      qv::editSettings().serviceHost = qv::editSettings().pictureHost = m_service->getHost();
                      // Replies then come in the same frame however busy the machine is.
                      driver.observeFrames(qv::finishTransfers);
                  }) {}

    // Needs a new player, at level 1 with no best distance. That makes the first flight the best
    // one, whatever its length.
    void playTheFirstRuns() {
        EXPECT_EQ(state().level, 1);
        EXPECT_EQ(state().best, 0);
        const drive::GameState before = state();
        const int metres = playARun();
        EXPECT_GT(metres, 0);
        EXPECT_EQ(state().best, metres);
        EXPECT_EQ(state().lives, before.lives - 1);
        EXPECT_GT(state().coins, before.coins);

        m_pilot.visitShop();
        // The limit of ten runs turns a player who never reaches level 2 into a failure instead of
        // an endless loop.
        for (int run = 0; run < 10 && state().level == 1; ++run) playARun();
        ASSERT_EQ(state().level, 2);
        EXPECT_GE(game().getNbMissionDone(), 3);
    }

    // Starts from the home side of the shop and ends inside the shop, where buyAWorldWithAPack
    // takes over.
    void buyAndWearAnItem() {
        const ItemShop& kite = *game().getItem(kKite);
        const int coins = state().coins;
        go("sendToShop", ScreenId::Shop);
        openInShop(kite);
        // One button does all three steps: the first press buys the kite and puts it on, the
        // second takes it off and the third puts it on again.
        for (const ItemState next : {ITEM_EQUIPPED, ITEM_BOUGHT, ITEM_EQUIPPED}) {
            press("tryBuyOrEquip");
            ASSERT_EQ(kite.getState(), next);
        }
        // The price is gone once after three presses, so wearing an item again costs nothing.
        EXPECT_EQ(state().coins, coins - kite.getPrice(MONEY_CREDIT));
        go("back", ScreenId::Shop);
    }

    /// From the shop. Above the player's level, a world costs diamonds.
    void buyAWorldWithAPack() {
        const ItemShop& mars = *game().getItem(kMars);
        const int diamonds = state().diamonds;
        openInShop(mars);
        // Without enough diamonds the same button leads to the screen that sells them, and the
        // world must stay locked.
        go("tryBuyOrEquip", ScreenId::GetDiamonds);
        ASSERT_EQ(mars.getState(), ITEM_LOCKED);

        press("purchasePack");
        press("purchasePack");
        // Two packs of 20 make 40 diamonds, which must cover the price of the world.
        ASSERT_EQ(state().diamonds, diamonds + 2 * 20);
        go("back", ScreenId::Shop);
        // Going back from the diamonds leads to the list and not to the item, so the world has to
        // be found again.
        openInShop(mars);
        press("tryBuyOrEquip");
        EXPECT_EQ(game().getRun().getWorldEquiped(), "mars");
        EXPECT_EQ(state().diamonds, diamonds + 2 * 20 - mars.getPrice(MONEY_DIAMOND));
        go("back", ScreenId::Shop);
        go("back", ScreenId::HomeScore);
    }

    void skipAMission() {
        // The Ref keeps hold of the mission, which is still asked about after it has left the
        // current ones.
        const engine::Ref<Mission> mission = game().getCurrentMissions().back();
        const int diamonds = state().diamonds;
        ASSERT_FALSE(mission->isSuccessful());
        m_pilot.goToLauncher();
        press("clickMissions");
        press("skipMission");
        // Skipping marks the mission successful at once and takes its price. It is only expected
        // to leave the current missions after the next flight, which is why a run follows.
        EXPECT_TRUE(mission->isSuccessful());
        EXPECT_EQ(state().diamonds, diamonds - mission->getPrice());
        press("clickMissions");

        m_pilot.fly(balance::kGoodDrag);
        m_pilot.goHome();
        EXPECT_FALSE(game().isCurrentMission(mission));
    }

    // Each run costs one life, so as many runs as there are lives bring the count to 0. At least 2
    // diamonds must be left by then, the price of the 5 lives bought at the end.
    void runOutOfLivesAndBuyMore() {
        for (int lives = state().lives; lives > 0; --lives) playARun(balance::kGentleDrag);
        ASSERT_EQ(state().lives, 0);
        const int diamonds = state().diamonds;
        go("launchGame", ScreenId::NoEnergy);
        go("buyLives", ScreenId::HomeScore);
        EXPECT_EQ(state().lives, 5);
        EXPECT_EQ(state().diamonds, diamonds - 2);
    }

    // The button must silence the effects alone; the music keeps its volume.
    void switchTheSoundOff() {
        go("pause", ScreenId::Settings);
        EXPECT_GT(engine::Audio::shared().getEffectsVolume(), 0);
        press("soundClicked");
        EXPECT_EQ(engine::Audio::shared().getEffectsVolume(), 0);
        EXPECT_GT(engine::Audio::shared().getMusicVolume(), 0);
        go("back", ScreenId::HomeScore);
    }

    void connect() {
        EXPECT_EQ(countPortraits(), 0);
        press("connectToFB");
        seeFriends();
    }

    // Also called in the last start without connect before it, so it shows there that the
    // connection itself was kept. The names and distances may come in any order and among other
    // texts.
    void seeFriends() {
        waitForTheService();
        EXPECT_THAT(driver().getTexts(), testing::IsSupersetOf({"Paloma Vega", "5210 m", "Zoé Colibri", "2650 m"}));
        EXPECT_GE(countPortraits(), 3);
    }

    void waitForTheService() {
        const qv::QVCloudRequestQueue* queue = PlumeoCloudConnector::sharedConnector()->getqueue();
        // The frames come first so that the screen has had time to send its requests. An empty
        // queue checked at once could mean that nothing had been asked yet.
        driver().runFrames(kSettleFrames);
        ASSERT_TRUE(
            driver().runUntil([queue] { return queue->getSize() == 0; }, 10 * drive::Driver::kDefaultFrameLimit));
        game().waitForFriends();
        driver().runFrames(kSettleFrames);
    }

    /// From the home screen and back; answers the metres flown.
    int playARun(const balance::Drag& drag = balance::kGoodDrag) {
        m_pilot.goToLauncher();
        const int metres = m_pilot.fly(drag).metres;
        m_pilot.goHome();
        return metres;
    }

private:
    drive::Driver& driver() { return m_pilot.getDriver(); }

    // Settles before the press as well as after it, since a button that is still sliding in may
    // not be where the touch lands.
    void press(const std::string& button) {
        driver().runFrames(kSettleFrames);
        driver().press(button);
        driver().runFrames(kSettleFrames);
    }

    void go(const std::string& button, int screen) {
        press(button);
        driver().runUntilScreen({screen});
    }

    /// Scrolls down the list until the item's icon is well in view, and taps it.
    void openInShop(const ItemShop& item) {
        for (int stroke = 0; stroke < 20; ++stroke) {
            std::optional<engine::Point> icon;
            // Looks at the visible nodes again after each stroke, because the icon moves with the
            // list. If several sprites show the same picture, the last one visited is tapped.
            engine::forEachVisibleNode([&](engine::Node& node) {
                const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
                if (sprite && sprite->getPictureName() == item.getUrlSprite()) icon = node.getBoundsInView().center();
            });
            if (icon) {
                driver().tap(*icon);
                return driver().runUntilScreen({ScreenId::ShopItem});
            }
            // Each stroke moves the finger 200 points, so twenty strokes cover about 4,000 points
            // of list before the search gives up.
            driver().drag({480, 150}, {480, 350}, 1);
            driver().runFrames(2 * kSettleFrames);
        }
        // startTheGame catches this in the child with EXPECT_NO_THROW, so the sitting ends there
        // and counts as failed.
        throw std::runtime_error("the shop does not show " + item.getName());
    }

    /// The rows of the ranking that show a picture from the service, which unlike the game's own has no name.
    static int countPortraits() {
        int count = 0;
        engine::forEachVisibleNode([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            count += sprite && sprite->getPictureName().empty() && sprite->getContentSize() == kPortraitSize;
        });
        return count;
    }

    // Declared before m_pilot because the callback given to the pilot fills it. It is also
    // destroyed after the pilot, so the game never outlives its service.
    std::optional<service::Server> m_service;
    balance::Pilot m_pilot;
};

class PlayerJourneyTest : public testing::Test {
protected:
    /// The game lives in singletons, so each start gets a process of its own, which prints its own failures.
    void startTheGame(double time, Network network, const std::function<void(Sitting&)>& play) {
        // Output still in the buffers would be copied into the child by fork and printed a second
        // time when the child exits.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set in the child only: an error in the log fails the sitting even when the checks
            // pass.
            engine::setLogSink([](engine::LogLevel level, std::string_view, std::string_view line) {
                EXPECT_NE(level, engine::LogLevel::Error) << line;
            });
            EXPECT_NO_THROW({
                Sitting sitting(m_folder.getPath(), time, network);
                play(sitting);
            });
            // The child must end here. If it returned, it would carry on as a second copy of the
            // test program and run the remaining starts itself.
            std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Zero means a normal exit with EXIT_SUCCESS, so this one check covers failed expectations
        // and a death by signal alike.
        ASSERT_EQ(status, 0);
    }

    // A file carries the progress from one start to the next, since what a child holds in memory
    // is lost when it exits.
    void noteProgress() const { ASSERT_TRUE(engine::writeFileAtomically(m_notes, describeProgress())); }
    void expectNotedProgress() const { EXPECT_EQ(describeProgress(), engine::readFile(m_notes).value_or("")); }

    // Shared by all the starts of a test, and declared before m_notes, whose path is built from
    // it.
    drive::TemporaryFolder m_folder;
    std::filesystem::path m_notes = m_folder.getPath() / "progress.txt";
};

// The steps of the first start build on each other: the runs earn the coins for the kite, and the
// packs leave the diamonds for the skipped mission and the lives. A fatal failure therefore stops
// the rest.
TEST_F(PlayerJourneyTest, APlayerGoesThroughTheWholeGameAndFindsTheProgressKept) {
    ASSERT_NO_FATAL_FAILURE(startTheGame(kEvening, Network::Online, [this](Sitting& sitting) {
        ASSERT_NO_FATAL_FAILURE(sitting.playTheFirstRuns());
        ASSERT_NO_FATAL_FAILURE(sitting.buyAndWearAnItem());
        ASSERT_NO_FATAL_FAILURE(sitting.buyAWorldWithAPack());
        ASSERT_NO_FATAL_FAILURE(sitting.skipAMission());
        ASSERT_NO_FATAL_FAILURE(sitting.runOutOfLivesAndBuyMore());
        sitting.switchTheSoundOff();
        sitting.connect();
        noteProgress();
    }));

    // Offline, so that the cloud cannot make up for what the save file lost.
    ASSERT_NO_FATAL_FAILURE(startTheGame(kEvening + kDay, Network::Offline, [this](Sitting& sitting) {
        expectNotedProgress();
        sitting.playARun();
        // Replaces the first notes, so the last start is compared with the state after this
        // offline run.
        noteProgress();
    }));

    // Nor may the cloud, which has not heard of that last run, take it back.
    startTheGame(kEvening + kDay + 120, Network::Online, [this](Sitting& sitting) {
        // Comes before the comparison so that the answers of the service have arrived and had
        // their chance to change the progress.
        sitting.seeFriends();
        expectNotedProgress();
    });
}

}  // namespace
}  // namespace plumeo
