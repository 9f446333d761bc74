/*
 * Builds items from small XML tables and checks on a real bird what their strategies do: when an
 * activation lets an item work, what an effect does to the bird's state and velocity, and how a
 * faulty item behaves. Each item comes from ItemFactory by way of config/items.xml, which every
 * build overwrites. The bird and the flight's flags are shared by the rows of a test, so the rows
 * set what they depend on before their item runs.
 */
#include "game/src/strategies/ItemFactory.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/strategies/activation/ConditionStrategies.h"
#include "game/tests/support/BirdTest.h"
#include "game/tests/support/ItemXml.h"

namespace plumeo {
namespace {

using engine::Point;

/// Items of the test's own on the bird, with no game behind them.
class ItemStrategiesTest : public BirdTest {
protected:
    /// An item for the feet, from a table that holds only it.
    engine::Ref<ItemPlumeo> build(const std::string& strategies) {
        // The table has to be written before the factory is asked for "test".
        writeConfig("items.xml", feetItemTable(strategies));
        return ItemFactory(&bird(), m_equipment).create("test");
    }

    /// Plays a script on an item: '.' is a frame, 'r' a new run, 'u' and 'd' switch UP and DOWN, and 'p' presses its
    /// button. Answers a mark for each frame: '#' when the item worked.
    std::string trace(const std::string& activation, std::string_view script) {
        // The effect serves as a signal: it pushes the bird along x, so a speed above zero after a
        // frame tells that the activation let the item work.
        const auto item =
            build(activation + "<SD ref='SDUnlimited'/><SEs>" + effect("SEBoostAdder", parameter("x", "1")) + "</SEs>");
        // Flags raised by an earlier script would otherwise still be up; a name missing from the
        // map reads as false.
        m_flight.lowerFlags();
        std::string marks;
        for (const char step : script) {
            // Without this, the push of one frame would still show in the next, and a '-' could
            // not follow a '#'.
            bird().setVelocity({});
            if (step == 'p') m_flight.press("2");
            if (step == 'u') m_flight.press("UP");
            if (step == 'd') m_flight.press("DOWN");
            if (step == 'r') item->reset();
            if (step != '.') continue;
            item->update(kFrame);
            marks += bird().getVelocityX() > 0 ? '#' : '-';
        }
        return marks;
    }
};

TEST_F(ItemStrategiesTest, ActivationsFollowTheButtonsAndTheFrames) {
    const std::string button = parameter("condition", "anything");
    // In ".p..p." a press works for one frame and is used up, hence "-#-#"; with dontReset the
    // flag stays up until the second press lowers it, hence "-##--". With UP and DOWN both raised,
    // two frames work. SARandomStart idles for five frames, works from the sixth, and waits again
    // after a reset.
    const struct {
        std::string name;
        std::string parameters;
        const char* script;
        const char* marks;
    } cases[] = {
        {"SAOnCondition", button, ".p..p.", "-#-#"},
        {"SAOnCondition", button + parameter("dontReset", "true"), ".p..p..", "-##--"},
        {"SAOnCondition", parameter("condition", "UP"), "p.u.", "-#"},
        {"SAOnConditionMultiple", parameter("condition", "UP,DOWN"), "p.ud...", "-##-"},
        {"SAStartConditionAndBeAlwaysActive", button, ".p.p.r.", "-##-"},
        {"SARandomStart", parameter("constante", "10"), ".......r.", "-----##-"},
    };
    for (const auto& [name, parameters, script, marks] : cases) {
        EXPECT_EQ(trace("<SA ref='" + name + "'>" + parameters + "</SA>", script), marks) << name << parameters;
    }
}

TEST_F(ItemStrategiesTest, EffectsChangeTheBirdsMotion) {
    struct Motion {
        PlayerState state;
        Point velocity;
    };
    const std::string xy = parameter("x", "2") + parameter("y", "3");
    // 299 doubles to 598, so a boost of 1.9 counts as 2 here, while 300 is at the limit and stays,
    // though the bird still starts to roll.
    const std::string increase = effect("SEBoostIncreaseX", parameter("boost", "1.9") + parameter("max", "60.5"));
    const std::string decrease = effect("SEBoostDecreaseX", parameter("boost", "0.5"));
    // The bounce sends the bird up whichever way it moved: -300 becomes 150, and 400 with a
    // coefficientY of 0.25 becomes 100. A sliding bird is left alone.
    const std::string bounce = effect("SEBounce", parameter("coefficient", "0.5"));
    // The same x of 2 and y of 3 act differently: the adder adds 200 and 300, the multiplier adds
    // 2 and 3 percent, so -200 becomes -206, and the constant sets x to 2 and leaves y.
    // SEChangeGravity takes 3 from an x of 10 but nothing from 0.25. The unknown state "swimming"
    // gives PLAYER_IDLE.
    const struct {
        std::string effect;
        Motion before;
        Motion after;
    } cases[] = {
        {bounce, {PLAYER_FLYING, {200, -300}}, {PLAYER_FLYING, {100, 150}}},
        {bounce, {PLAYER_SLIDING, {200, 0}}, {PLAYER_SLIDING, {200, 0}}},
        {effect("SEBounce", parameter("coefficientX", "2") + parameter("coefficientY", "0.25")),
         {PLAYER_FLYING, {200, 400}},
         {PLAYER_FLYING, {400, 100}}},
        {effect("SEBoostAdder", xy), {PLAYER_SLIDING, {10, 0}}, {PLAYER_FLYING, {210, 300}}},
        {effect("SEBoostMultiplier", xy), {PLAYER_FLYING, {100, -200}}, {PLAYER_FLYING, {102, -206}}},
        {effect("SEBoostConstantX", xy), {PLAYER_FLYING, {100, 50}}, {PLAYER_FLYING, {2, 50}}},
        {increase, {PLAYER_SLIDING, {299, 0}}, {PLAYER_ROLLING, {598, 0}}},
        {increase, {PLAYER_SLIDING, {300, 0}}, {PLAYER_ROLLING, {300, 0}}},
        {decrease, {PLAYER_SLIDING, {200, 0}}, {PLAYER_ROLLING, {100, 0}}},
        {decrease, {PLAYER_SLIDING, {100, 0}}, {PLAYER_SLIDING, {100, 0}}},
        {effect("SEChangeGravity"), {PLAYER_FLYING, {10, 0}}, {PLAYER_FLYING, {7, -5}}},
        {effect("SEChangeGravity"), {PLAYER_FLYING, {0.25f, 0}}, {PLAYER_FLYING, {0.25f, -5}}},
        {effect("SEElastique"), {PLAYER_FLYING, {100, 20}}, {PLAYER_FLYING, {-50, 20}}},
        {effect("SEGameOver"), {PLAYER_FLYING, {100, 20}}, {PLAYER_DYING, {0, 0}}},
        {effect("SEStateModifier", parameter("state", "sliding")), {PLAYER_FLYING, {}}, {PLAYER_SLIDING, {}}},
        {effect("SEStateModifier", parameter("state", "swimming")), {PLAYER_FLYING, {}}, {PLAYER_IDLE, {}}},
    };
    bird().setPositionX(500);
    for (const auto& [xml, before, after] : cases) {
        bird().setState(before.state);
        bird().setVelocity(before.velocity);
        build(alwaysActive(xml))->update(kFrame);
        EXPECT_EQ(bird().getState(), after.state) << xml;
        EXPECT_EQ(bird().getVelocity(), after.velocity) << xml;
    }
}

TEST_F(ItemStrategiesTest, AnItemWithAMissingOrMismatchedStrategyIsInertAndLoggedOnce) {
    const std::string push = "<SEs>" + effect("SEBoostAdder", parameter("x", "1")) + "</SEs>";
    // The first row lacks both activation and duration, the second names SDSoon, and the last two
    // have both but an effect that this item cannot use.
    for (const std::string& strategies : {push, "<SA ref='SAOnCondition'/><SD ref='SDSoon'/>" + push,
                                          alwaysActive(effect("SEMasqueAlien")), alwaysActive(effect("SEWarp"))}) {
        // Cleared before the build, so the single line expected below covers the creation as well
        // as the three calls after it.
        m_errorLines.clear();
        const auto item = build(strategies);
        item->reset();
        item->update(kFrame);
        item->destroy();
        EXPECT_EQ(bird().getVelocityX(), 0) << strategies;
        EXPECT_EQ(item->getCondition(), kNoCondition) << strategies;
        EXPECT_EQ(m_errorLines.size(), 1u) << strategies;
    }
}

}  // namespace
}  // namespace plumeo
