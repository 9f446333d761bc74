/*
 * Drives touches through the dispatcher and reads the outcome from one string. Recorders and menus
 * append letters to the shared m_record in the order the touches reach them, so a single
 * comparison checks who was called, in what order, and who was passed over. The helpers build
 * listeners, and the taps and drags of the fixture set them off.
 */
#include "engine/src/input/TouchDispatcher.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/widgets/Menu.h"
#include "engine/src/widgets/ScrollView.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

/// Writes its letter into a shared record for each touch that begins, and "x" for each that is cancelled.
class Recorder : public Layer {
public:
    Recorder(std::string& record, char letter, TouchMode mode, int priority) : m_record(record), m_letter(letter) {
        setTouchMode(mode);
        setTouchPriority(priority);
        setTouchEnabled(true);
    }

    bool onTouchBegan(const Touch&) override {
        m_record += m_letter;
        return true;
    }
    void onTouchCancelled(const Touch&) override { m_record += 'x'; }
    // One letter is written for the whole call, however many touches the span holds.
    void onTouchesBegan(std::span<const Touch>) override { m_record += m_letter; }

private:
    std::string& m_record;
    char m_letter;
};

class Touches : public EngineTest {
protected:
    Layer* addRecorder(char letter, TouchMode mode, int priority = 0) {
        auto* layer = make<Recorder>(m_record, letter, mode, priority);
        scene().addChild(layer);
        return layer;
    }

    /// A menu with one 100 by 100 item, which records "m" when pressed and then runs `then`.
    Menu* makeMenu(std::function<void()> then = [] {}) {
        return make<Menu>(make<MenuItem>(make<ColorLayer>(ColorA{}, Size{100, 100}), nullptr, [this, then](Node*) {
            m_record += 'm';
            then();
        }));
    }

    // The menus are pressed here, while {100, 100} serves as a point off their item.
    static constexpr Point kCenter = {480, 320};
    std::string m_record;
};

TEST_F(Touches, GoToTheLowestPriorityThenTheNewestUntilOneSwallowsThem) {
    addRecorder('s', TouchMode::AllAtOnce, -9);
    addRecorder('a', TouchMode::Targeted);
    addRecorder('b', TouchMode::Targeted);
    addRecorder('c', TouchMode::Targeted, -1);
    tap(kCenter);
    // The -9 of 's' does not put it first: targeted layers come before those that take touches all
    // at once. Among them 'c' leads by priority, then 'b' as newer than 'a'. The exchange empties
    // the record for the second tap.
    EXPECT_EQ(std::exchange(m_record, ""), "cbas");

    addRecorder('d', TouchMode::Swallowing);
    tap(kCenter);
    EXPECT_EQ(m_record, "cd");
}

TEST_F(Touches, AreCancelledForALayerThatStopsListening) {
    Layer* layer = addRecorder('a', TouchMode::Targeted);
    // Sent without an end, so the touch is still held when the layer stops listening.
    TouchDispatcher::shared().dispatch(TouchPhase::Began, Touch{0, kCenter});
    layer->setTouchEnabled(false);
    EXPECT_EQ(m_record, "ax");
}

TEST_F(Touches, AMenuFiresOnlyWhenTheFingerLiftsOnTheItem) {
    addRecorder('s', TouchMode::AllAtOnce);
    scene().addChild(makeMenu());
    tap(kCenter);
    drag(kCenter, {100, 100}, 0.1f);
    tap({100, 100});
    // The drag leaves no 's', as the menu keeps a touch that began on its item.
    EXPECT_EQ(m_record, "ms");
}

TEST_F(Touches, AMenuThatIsHiddenOrClippedAwayTakesNone) {
    auto* view = make<ScrollView>(Size{480, 640});
    view->getContainer()->addChild(makeMenu());
    scene().addChild(view);

    // At x 500 this is past the view's width of 480, yet within the 100 wide item.
    tap(kCenter + Point{20, 0});
    view->setVisible(false);
    tap(kCenter - Point{20, 0});
    EXPECT_EQ(m_record, "");
    view->setVisible(true);
    tap(kCenter - Point{20, 0});
    EXPECT_EQ(m_record, "m");
}

TEST_F(Touches, AHandlerMayDestroyEveryListener) {
    const int before = Object::getLiveCount();
    // Priority -999 puts the recorder ahead of the menu, whose handler then destroys both in
    // mid-dispatch.
    addRecorder('a', TouchMode::Targeted, -999);
    scene().addChild(makeMenu([this] { scene().removeAllChildren(); }));
    tap(kCenter);
    tap(kCenter);
    EXPECT_EQ(m_record, "am");
    EXPECT_EQ(Object::getLiveCount(), before);
}

}  // namespace
}  // namespace engine
