/*
 * Drives the one ScreenManager through starts, switches, popups, queued screens and steps back,
 * and checks what its components were told and which layers ended up on the scene. Probe
 * components append each call to a shared string, which a test takes and compares whole, so both
 * the calls and their order count. Each probe also tags its layer with its letter, from which the
 * fixture spells out the scene. The manager and the component repository are singletons, so the
 * fixture fills them before each test and resets the game state after it. Time moves only when a
 * test runs seconds, which lets a test act in the middle of a leave.
 */
#include <gmock/gmock.h>

#include "engine/src/actions/Actions.h"
#include "engine/src/scene/Layer.h"
#include "engine/tests/support/EngineTest.h"
#include "game/src/screens/ScreenLayers.h"
#include "game/src/screens/ScreenManager.h"
#include "game/tests/support/GameState.h"

namespace plumeo {

namespace {

std::string g_calls;

/// Notes each call as its letter and the operation. A capital letter takes half a second to leave.
template <char Letter>
class Probe : public ScreenLayerComponent {
public:
    engine::Layer* create() override {
        note("create");
        auto* layer = engine::make<engine::Layer>();
        layer->setTag(Letter);
        // Touches start on, so a bracket in layers() shows that the manager turned them off.
        layer->setTouchEnabled(true);
        return layer;
    }
    void fetchAhead() override { note("fetch"); }
    void loadCache() override { note("load"); }
    void unloadCache() override { note("unload"); }
    void refresh() override { note("refresh"); }
    void updateScreen(float) override {
        note("update");
        // Runs inside the manager's own update, so a test can switch screens while the components
        // are still being gone through.
        if (onUpdate) onUpdate();
    }
    void animationEnter() override { note("enter"); }
    void animationLeave(std::function<void()> onLeft) override {
        note("leave");
        // Calls back before returning, so a screen made only of small letters is left within the
        // very call that asks for the switch.
        if (std::islower(Letter)) return onLeft();
        // The wait is an action of the layer and ends only as the test runs time; hence the 0.6
        // seconds in the tests, just past the 0.5 here.
        getLayer()->runAction(engine::sequence({engine::delay(0.5f), engine::call(onLeft)}));
    }

    std::function<void()> onUpdate;

private:
    // The braces make a string of two characters, such as "H."; parentheses would ask for 72 dots,
    // 'H' being taken as a count.
    static void note(const char* operation) { g_calls += std::string{Letter, '.'} + operation + ' '; }
};

// The letters are added in the order given, which is the order in which the tests expect the
// components to be called and stacked.
template <int Id, bool IsPopup, char... Letters>
struct TestScreen : ScreenLayers {
    explicit TestScreen(engine::Node* scene) : ScreenLayers(scene, Id, IsPopup) { add<Probe<Letters>...>(); }
};

// They share the component 's'; 'u' is never registered.
using Home = TestScreen<1, false, 'H', 's'>;
using Shop = TestScreen<2, false, 's', 'u', 'b'>;
using Packs = TestScreen<3, false, 'c'>;
using Popup = TestScreen<4, true, 'p', 's'>;
using OtherPopup = TestScreen<5, true, 'q'>;
using Unknown = TestScreen<6, false, 'c'>;

class ScreenManagerTest : public engine::EngineTest {
protected:
    ScreenManagerTest() {
        // What an earlier test of this process left untaken.
        g_calls.clear();
        addProbes<'H', 's', 'b', 'c', 'p', 'q'>();
        // Unknown is left out though its component is registered, so a request for it fails for
        // want of the screen alone.
        addScreens<Home, Shop, Packs, Popup, OtherPopup>();
    }
    ~ScreenManagerTest() override { resetGameState(); }

    template <char... Letters>
    static void addProbes() {
        (LayerRepository::getInstance()->add(engine::make<Probe<Letters>>()), ...);
    }
    template <class... Screens>
    void addScreens() {
        (m_screens.add(engine::make<Screens>(&scene())), ...);
    }

    // Empties the record as it reads it, so each check sees only the calls since the last one, and
    // a bare call throws away those of the setup.
    static std::string takeCalls() { return std::exchange(g_calls, ""); }
    /// The letters of the layers on show, lowest first; those whose touches are off are in brackets.
    std::string layers() const {
        std::string letters;
        for (engine::Node* child : scene().getChildren()) {
            const std::string letter(1, static_cast<char>(child->getTag()));
            // The cast is unchecked: whatever a test puts straight on the scene has to be a layer.
            // "(b)ps" reads as b at the bottom with its touches off, then p and s.
            letters += static_cast<engine::Layer*>(child)->isTouchEnabled() ? letter : "(" + letter + ")";
        }
        return letters;
    }

    // Initialised before the constructor's body runs, which addScreens() relies on.
    ScreenManager& m_screens = *ScreenManager::getInstance();
};

TEST_F(ScreenManagerTest, ASwitchWaitsForTheSlowestComponentAndRebuildsTheSharedOnes) {
    m_screens.startScreen<Home>();
    EXPECT_EQ(takeCalls(), "H.load H.create s.load s.create ");

    // The next screen's files are fetched while the one on show leaves.
    m_screens.switchScreen<Shop>(true);
    // Falls in the half second that 'H' needs, so the refresh still goes to the components of
    // Home, and the current id is still 1.
    m_screens.refresh();
    EXPECT_EQ(takeCalls(), "s.fetch b.fetch H.leave s.leave H.refresh s.refresh ");
    EXPECT_EQ(m_screens.getCurrentScreenId(), 1);

    runSeconds(0.6f);
    // Home's 's' is unloaded before Shop loads and creates it anew. The unregistered 'u' leaves no
    // trace between 's' and 'b'.
    EXPECT_EQ(takeCalls(), "H.unload s.unload s.load s.create b.load b.create s.enter b.enter ");
    EXPECT_EQ(layers(), "sb");

    // Both components of Shop leave at once, so Home is back without any time being run.
    m_screens.back();
    EXPECT_THAT(takeCalls(), testing::EndsWith("H.enter s.enter "));
    EXPECT_EQ(layers(), "Hs");
}

// A screen may list a component that a build leaves out, as the week's result does, so that is no error.
TEST_F(ScreenManagerTest, AScreenThatListsAnUnregisteredClassNamesItInOneDebugLineWhenFirstShown) {
    EXPECT_EQ(countLogLines("Probe<'u'>"), 0) << "said at the build";
    m_screens.startScreen<Shop>();
    m_screens.switchScreen<Home>(true);
    runSeconds(0.6f);
    m_screens.switchScreen<Shop>(true);
    runSeconds(0.6f);

    EXPECT_EQ(layers(), "sb");
    // Shop has been shown twice by now, yet the line was written only once.
    EXPECT_EQ(countLogLines("screen 2 lists"), 1);
    EXPECT_EQ(countLogLines("Probe<'u'>"), 1);
    EXPECT_THAT(m_errorLines, testing::IsEmpty());
}

TEST_F(ScreenManagerTest, RequestsThatLeadNowhereAreIgnored) {
    // Nothing is on show yet, and a switch needs a screen to leave; the id stays 0.
    m_screens.switchScreen<Shop>(true);
    m_screens.startScreen<Unknown>();
    EXPECT_EQ(m_screens.getCurrentScreenId(), 0);

    m_screens.startScreen<Packs>();
    takeCalls();
    m_screens.startScreen<Shop>();
    m_screens.switchScreen<Packs>(true);
    m_screens.switchScreen<Unknown>(true);
    m_screens.back();
    m_screens.next(true);
    // Not even a fetch or a leave is noted: a second start, a switch to the screen on show, an
    // unknown screen, an empty history and an empty queue all end before any component is called.
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(ScreenManagerTest, TheQueueIsShownInOrderAndOnlyWhatIsKeptCanBeGoneBackTo) {
    m_screens.startScreen<Shop>();
    m_screens.queueScreen<Unknown>();
    m_screens.queueScreen<Packs>();
    m_screens.queueScreen<Home>();
    m_screens.queueScreen<Packs>();

    m_screens.next(true);
    // The unknown screen is used up from the queue and Shop stays; the following call moves on to
    // Packs.
    EXPECT_EQ(layers(), "sb");
    m_screens.next(true);
    EXPECT_EQ(layers(), "c");
    // With false, the screen being left is not kept, so going back from Home skips Packs and lands
    // on Shop.
    m_screens.next(false);
    EXPECT_EQ(layers(), "Hs");
    m_screens.back();
    runSeconds(0.6f);
    EXPECT_EQ(layers(), "sb");

    // One Packs was still queued; once it is dropped, next() has nowhere to go.
    m_screens.clearQueue();
    m_screens.next(true);
    EXPECT_EQ(layers(), "sb");
    m_screens.switchScreen<Packs>(true);
    m_screens.clearHistory();
    m_screens.back();
    EXPECT_EQ(layers(), "c");
}

TEST_F(ScreenManagerTest, APopupCoversTheScreenAndGivesItBackWithoutAnAnimation) {
    m_screens.startScreen<Shop>();
    takeCalls();
    m_screens.switchScreen<Popup>(true);
    // Shop is neither left nor unloaded. The shared 's' already has a layer, so it is loaded but
    // not created again, and it moves above 'p' with its touches on.
    EXPECT_EQ(takeCalls(), "p.load p.create s.load p.enter s.enter ");
    EXPECT_EQ(layers(), "(b)ps");

    m_screens.back();
    // The popup's unload took 's' along, so that one is rebuilt, while 'b' kept its layer and is
    // only loaded. No enter follows, as the screen was there all along.
    EXPECT_EQ(takeCalls(), "s.fetch b.fetch p.leave s.leave p.unload s.unload s.load s.create b.load ");
    EXPECT_EQ(layers(), "sb");
}

TEST_F(ScreenManagerTest, GoingOnFromAPopupTakesTheCoveredScreenAwayButKeepsItInTheHistory) {
    m_screens.startScreen<Shop>();
    m_screens.switchScreen<Popup>(true);
    m_screens.switchScreen<Packs>(true);
    EXPECT_EQ(layers(), "c");
    // Goes to Shop and not to the popup, although the popup was left with true.
    m_screens.back();
    EXPECT_EQ(layers(), "sb");
}

TEST_F(ScreenManagerTest, TheCoveredScreenIsTakenAwayEvenWhenTheHistoryWasClearedMeanwhile) {
    m_screens.startScreen<Shop>();
    m_screens.switchScreen<Popup>(true);
    // Forgets the way back to Shop while its layers still lie under the popup, so their removal
    // can't depend on the history.
    m_screens.clearHistory();
    m_screens.switchScreen<Packs>(false);
    EXPECT_EQ(layers(), "c");
}

TEST_F(ScreenManagerTest, GoingBackFromASecondPopupReturnsToTheScreenBeneathBoth) {
    m_screens.startScreen<Shop>();
    m_screens.switchScreen<Popup>(true);
    m_screens.switchScreen<OtherPopup>(true);
    // The second popup turns off the touches of everything beneath it, including the first
    // popup's.
    EXPECT_EQ(layers(), "(b)(p)(s)q");
    m_screens.back();
    EXPECT_EQ(layers(), "(p)sb");
}

TEST_F(ScreenManagerTest, TheNewestRequestDuringALeaveIsTheOnlyOneShown) {
    m_screens.startScreen<Shop>();
    m_screens.switchScreen<Packs>(true);
    m_screens.switchScreen<Home>(true);
    takeCalls();

    m_screens.back();
    runSeconds(0.2f);
    m_screens.back();
    runSeconds(1);
    // The first step back fetches Packs, and the second replaces it with Shop 0.2 seconds later.
    // Both leaves of 'H' run out within the second, but Home is unloaded once and 'c' is never
    // loaded.
    EXPECT_EQ(
        takeCalls(),
        "c.fetch H.leave s.leave s.fetch b.fetch H.leave s.leave H.unload s.unload s.load s.create b.load b.create "
        "s.enter b.enter ");
}

TEST_F(ScreenManagerTest, APopupOpenedDuringALeaveGivesWayToThePendingSwitch) {
    m_screens.startScreen<Home>();
    m_screens.switchScreen<Packs>(true);
    m_screens.switchScreen<OtherPopup>(true);
    // A popup has nothing to wait for, so it opens over Home while the switch to Packs is pending.
    // When 'H' has left, Packs replaces both.
    EXPECT_EQ(layers(), "(H)(s)q");
    runSeconds(0.6f);
    EXPECT_EQ(layers(), "c");
}

TEST_F(ScreenManagerTest, AComponentThatSwitchesScreensSparesTheOthersAnUpdateWithoutALayer) {
    // Shop lists 's' before 'b', and both leave at once, so the switch is complete before the turn
    // of 'b' comes and its layer is already gone.
    LayerRepository::getInstance()->get<Probe<'s'>>()->onUpdate = [this] { m_screens.switchScreen<Packs>(false); };
    m_screens.startScreen<Shop>();
    m_screens.updateScreen(kFrame);
    EXPECT_THAT(takeCalls(), testing::Not(testing::HasSubstr("b.update")));
    EXPECT_EQ(layers(), "c");
}

TEST_F(ScreenManagerTest, TouchesAreSwitchedThroughLayersOnly) {
    auto *root = engine::make<engine::Layer>(), *inner = engine::make<engine::Layer>(),
         *hidden = engine::make<engine::Layer>();
    auto* plainNode = engine::make<engine::Node>();
    root->addChild(inner);
    root->addChild(plainNode);
    plainNode->addChild(hidden);

    ScreenLayerComponent::setTouchEnabled(true, root);
    EXPECT_TRUE(inner->isTouchEnabled());
    // The walk stops at the plain node, so a layer below one keeps its own setting.
    EXPECT_FALSE(hidden->isTouchEnabled());
}

}  // namespace

}  // namespace plumeo
