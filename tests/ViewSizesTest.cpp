// Every screen, in each size of view and each language. PLUMEO_SHOTS names a folder to receive their pictures.

#include <gmock/gmock.h>

#include "engine/src/files/Files.h"
#include "engine/src/scene/Scene.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/Pressable.h"
#include "engine/src/widgets/ScrollView.h"
#include "framework/src/platform/Settings.h"
#include "framework/tests/support/LoopbackServer.h"
#include "game/src/components/world/GamesVara.h"
#include "game/src/data/ScreenId.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"
#include "game/tests/support/GameState.h"
#include "host/src/Play.h"
#include "tools/drive/src/Driver.h"
#include "tools/drive/src/TemporaryFolder.h"
#include "tools/service/src/Server.h"

namespace plumeo {
namespace {

struct Display {
    int width;
    int height;
    const char* language;
};

// The first five cover every language at one size, and the other four add one language to each
// further size. That makes 9 runs, where every pairing of 5 sizes and 5 languages would take 25.
constexpr Display kDisplays[] = {{960, 640, "en"},  {960, 640, "fr"},   {960, 640, "it"},
                                 {960, 640, "de"},  {960, 640, "es"},   {480, 320, "fr"},
                                 {1280, 800, "it"}, {1920, 1080, "de"}, {2048, 1536, "es"}};

/// The screens that need nothing done beforehand.
const std::pair<const char*, ClassId> kPlainScreens[] = {
    {"coins", classIdOf<ScreenGetCoins>()},    {"diamonds", classIdOf<ScreenGetDiamonds>()},
    {"offline", classIdOf<PopupNoInternet>()}, {"settings", classIdOf<ScreenSettings>()},
    {"lives", classIdOf<ScreenNoEnergy>()},    {"record", classIdOf<ScreenNewRecord>()},
    {"friend", classIdOf<ScreenBeatFriend>()}, {"missions", classIdOf<ScreenEndMission>()},
    {"level", classIdOf<ScreenNextLevel>()},   {"invitation", classIdOf<ScreenFriendsInvitation>()},
    {"score", classIdOf<ScreenHomeScore>()},   {"shop", classIdOf<ScreenShop>()},
};

/// One for each button of the flight, and the world with the palest sky.
constexpr int kEquipment[] = {5, 15, 36, 28, 997};

// Gives names such as 960x640_en, which serve for the tests and the picture files. GoogleTest
// accepts only letters, digits and underscores in them, and each must be unique.
std::string nameOf(const Display& display) {
    return std::to_string(display.width) + "x" + std::to_string(display.height) + "_" + display.language;
}

/// The rows of a list, and Vara's tip once the bird has flown, are meant to leave the view.
bool scrollsAway(const engine::Node* node) {
    // Climbs from the node to the root, so anything inside a list counts however deeply it is
    // nested; past the root the null parent ends the climb with false.
    return node && (dynamic_cast<const engine::ScrollView*>(node) || dynamic_cast<const GamesVara*>(node) ||
                    scrollsAway(node->getParent()));
}

class ViewSizesTest : public testing::TestWithParam<Display> {
protected:
    // The body runs once all members exist, so the server already has a host to give.
    ViewSizesTest() { qv::editSettings().serviceHost = qv::editSettings().pictureHost = m_service.getHost(); }

    // Called while m_driver is being initialised, so it may use only the test's parameter and
    // members declared before the driver, here m_folder.
    host::Options makeOptions() const {
        host::Options options;
        options.viewSize = {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        options.language = engine::parseLanguage(GetParam().language);
        options.dataFolder = m_folder.getPath() / "game";
        options.startTime = 1768392000;
        return options;
    }

    /// Lets the screen settle, then looks at what it shows.
    void inspect(const std::string& name) {
        // Adds the name of the screen to each failure below, as one test inspects them all.
        SCOPED_TRACE(name);
        m_driver.runFrames(60);
        qv::finishTransfers();
        if (m_shots) {
            const auto picture = m_driver.capture().encode(engine::Picture::Encoding::Png);
            engine::writeFileAtomically(m_shots + ("/" + nameOf(GetParam()) + "_" + name + ".png"), picture.value());
        }

        EXPECT_THAT(m_driver.getTexts(), testing::Each(testing::Not(testing::HasSubstr("404 NF"))));
        // One unit of slack on each side, so that rounding does not fail a node that touches the
        // edge. A view of 960 by 640 accepts from -1 to 961 across and from -1 to 641 up.
        const engine::Rect view = {{-1, -1}, {GetParam().width + 2.f, GetParam().height + 2.f}};
        engine::Stage::shared().getRunningScene()->forEachInTree([&](engine::Node& node) {
            const auto* button = dynamic_cast<engine::Pressable*>(&node);
            const auto* text = dynamic_cast<engine::TextNode*>(&node);
            if (!(button || text) || !node.isShown() || scrollsAway(&node)) return;
            const engine::Rect box = node.getBoundsInView();
            // Two opposite corners are enough: if both lie in the view, so does the whole box.
            EXPECT_TRUE(view.contains(box.origin) && view.contains({box.maxX(), box.maxY()}))
                << (button ? button->getSelectorName() : text->getText()) << " reaches outside the view";
        });
    }

    // Null when the variable is not set, and then nothing is drawn or written. It stands before
    // m_driver, whose kind of rendering depends on it.
    const char* m_shots = std::getenv("PLUMEO_SHOTS");
    const plumeo::ProcessStateReset m_processStateReset;
    drive::TemporaryFolder m_folder;
    drive::Driver m_driver{host::createGame(), makeOptions(),
                           m_shots ? drive::Rendering::Offscreen : drive::Rendering::None};
    service::Server m_service{m_folder.getPath() / "service", qv::settings()};
};

TEST_P(ViewSizesTest, EveryScreenIsTranslatedAndKeepsItsButtonsAndTextsInView) {
    m_driver.runUntilScreen({ScreenId::HomeLogo});
    GameManager& game = *GameManager::getInstance();
    ScreenManager& screens = *ScreenManager::getInstance();
    inspect("home");

    // From here on the home screens show the ranking.
    game.switchFacebookConnection();
    // The commas run all three calls on each check, but only hasFriend decides when the wait ends.
    ASSERT_TRUE(m_driver.runUntil([&] { return qv::finishTransfers(), game.waitForFriends(), game.hasFriend(); }));

    // Few enough for the countdown to the next life to show.
    while (game.getLives() > 1) game.decreaseNumberOfLives();
    for (const auto& [name, screen] : kPlainScreens) {
        // The switch is noticed by the id changing, so two neighbours in kPlainScreens must not
        // share one, nor may the first be the screen already showing.
        const int previous = screens.getCurrentScreenId();
        screens.switchScreen(screen, true);
        ASSERT_TRUE(m_driver.runUntil([&] { return screens.getCurrentScreenId() != previous; })) << name;
        inspect(name);
    }
    game.selectItem(game.getItem(kEquipment[0]));
    m_driver.runUntilScreen({ScreenId::ShopItem});
    inspect("item");
    m_driver.press("back");

    // Everything is worn at once, so that a single flight shows all the buttons.
    for (const int id : kEquipment) {
        game.giveItem(id, 1);
        game.equipItem(id);
    }
    screens.switchScreen<ScreenGame>(false);
    m_driver.runUntilScreen({ScreenId::Game});
    inspect("launcher");
    m_driver.press("clickMissions");
    inspect("drawer");
    // Given as fractions of the view so that the pull suits every size. In a view of 960 by 640 it
    // runs from (384, 192) to (768, 448).
    m_driver.drag(engine::viewSize().at(0.4f, 0.3f), engine::viewSize().at(0.8f, 0.7f), 0.1);
    // The flight is inspected only once the bird has really left; otherwise the launcher could be
    // looked at twice.
    ASSERT_TRUE(m_driver.runUntil([&] { return game.getRun().isLaunched(); }));
    inspect("flight");
}

INSTANTIATE_TEST_SUITE_P(Displays, ViewSizesTest, testing::ValuesIn(kDisplays),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace plumeo
