/*
 * Checks how a swap activation steps through its states when its two buttons are pressed, with a
 * small stand-alone flight that holds nothing but the button flags. A press flips a flag, the
 * clock is moved by hand, and asking the swap whether it is active makes it take the change.
 */
#include <map>
#include <string>

#include "engine/tests/support/EngineTest.h"
#include "game/src/gameplay/RunContext.h"
#include "game/src/strategies/activation/ConditionStrategies.h"

namespace plumeo {
namespace {

/// A flight that only keeps the buttons' flags, as the game's does.
class ButtonFlags : public FlightContext {
public:
    float getGroundPosition() const override { return 0; }
    bool isBelowGround() const override { return false; }
    Collider* getCollider() const override { return nullptr; }
    void destroyCollider() override {}
    void setLastCollider(ColliderType) override {}
    // A name not seen before is inserted as false, so asking is harmless before
    // addConditionState().
    bool getCondition(const std::string& name) override { return m_flags[name]; }
    void addConditionState(const std::string& name) override { m_flags[name] = false; }

    void press(const std::string& name) { m_flags[name] = !m_flags[name]; }

private:
    std::map<std::string, bool> m_flags;
};

class ConditionStrategiesTest : public engine::EngineTest {
protected:
    ButtonFlags m_buttons;
};

TEST_F(ConditionStrategiesTest, ASwapGoesRoundBothWaysAndTakesTheBackwardPressFirst) {
    SASwap swap(m_buttons, "DOWN", "2", /*stateCount=*/4, /*state=*/1, /*cooldownMilliseconds=*/100);
    const auto stateAfter = [&](double seconds, std::initializer_list<const char*> presses) {
        m_clock.advance(seconds);
        for (const char* condition : presses) m_buttons.press(condition);
        EXPECT_TRUE(swap.isActive());
        return swap.getCurrentState();
    };
    EXPECT_EQ(stateAfter(0, {"DOWN"}), 0);
    EXPECT_EQ(stateAfter(0.06, {"DOWN"}), 0);
    // The press made 60 ms after the first fell within the 100 ms cooldown. It is kept and taken
    // at 120 ms, where stepping back from 0 wraps to 3.
    EXPECT_EQ(stateAfter(0.06, {}), 3);
    EXPECT_EQ(stateAfter(1, {"2"}), 0);
    // Both changes wait, but one call takes one step: back from 0 to 3 now, and forward to 0 on
    // the next call.
    EXPECT_EQ(stateAfter(1, {"2", "DOWN"}), 3);
    EXPECT_EQ(stateAfter(1, {}), 0);

    swap.reset();
    EXPECT_EQ(stateAfter(1, {}), 0) << "a new run keeps the state";
}

}  // namespace
}  // namespace plumeo
