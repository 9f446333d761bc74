/*
 * Checks the column of item buttons and gauges on the game screen. The fixture equips three items
 * before showing the screen, so the column is built from them. Equipment slots and gauges count
 * differently: the extinguisher sits in slot 2 but owns gauge 1, because the helmet between has no
 * gauge.
 */
#include "engine/src/scene/ColorLayer.h"
#include "game/src/components/items/ButtonItemJauge.h"
#include "game/src/components/items/ButtonsItems.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/Run.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/tests/components/ComponentTest.h"

namespace plumeo {
namespace {

constexpr int kJetpack = 12;
constexpr int kBikeHelmet = 6;
constexpr int kExtinguisher = 39;

/// The game screen of a bird that wears two items worked by hand, and between them one that is not.
class ItemColumnTest : public ComponentTest {
protected:
    ItemColumnTest() {
        for (const int id : {kJetpack, kBikeHelmet, kExtinguisher}) {
            game().giveItem(id, 1);
            game().equipItem(id);
        }
        show<ScreenGame>();
    }

    // Searched afresh at each call, since the column can be rebuilt when the screen is shown
    // again.
    static std::vector<ButtonItemJauge*> gauges() { return findIn<ButtonItemJauge, ButtonsItems>(); }
    /// The part of a bar, from its left end, that the grey leaves uncovered.
    static float fillOf(int gauge) {
        // Each gauge adds two colour layers, the fill and then the grey over it, so gauge 1 owns
        // bars 2 and 3. The result is 1 for a full gauge and 0 when the grey covers it all.
        const auto bars = findIn<engine::ColorLayer, ButtonsItems>();
        const engine::Rect fill = bars.at(2 * gauge)->getBoundsInView();
        const engine::Rect grey = bars.at(2 * gauge + 1)->getBoundsInView();
        EXPECT_NEAR(grey.maxX(), fill.maxX(), 0.01);
        return (grey.minX() - fill.minX()) / fill.size.width;
    }
    void pressItem(int id) { press(game().getItem(id)->getUrlSprite()); }
};

// The rows lie at 384 and 172.8 in the 640 high view. A press before the launch sets the
// extinguisher's condition but does not launch the bird, and a visit to the shop clears it.
TEST_F(ItemColumnTest, OnlyItemsWorkedByHandGetAButtonEachOnItsOwnRow) {
    ASSERT_EQ(gauges().size(), 2u);
    EXPECT_NEAR(gauges()[0]->getPositionY(), 0.6f * 640, 0.01);
    EXPECT_NEAR(gauges()[1]->getPositionY(), 0.27f * 640, 0.01);

    pressItem(kExtinguisher);
    EXPECT_TRUE(game().getRun().getCondition("3"));
    EXPECT_FALSE(game().getRun().getCondition("0"));
    EXPECT_FALSE(game().getRun().isLaunched());

    EXPECT_EQ(screenAfter("sendToShop"), ScreenId::Shop);
    game().unequipItem(kJetpack);
    EXPECT_EQ(screenAfter("back"), ScreenId::Game);
    EXPECT_EQ(gauges().size(), 1u);
    EXPECT_FALSE(game().getRun().getCondition("3"));
}

TEST_F(ItemColumnTest, AButtonFiresItsItemWhileItsGaugeDrainsAndASecondPressStopsIt) {
    launch();
    pressItem(kExtinguisher);
    runSeconds(0.5f);
    pressItem(kExtinguisher);
    runFrames(2);
    const float left = game().getRun().getPlumeoItemEquiped(2)->getSD()->getPourcentage();
    EXPECT_LT(left, 0.95f);

    // If the second press had not stopped the item, the bar would have sunk below `left` in this
    // time.
    runSeconds(0.3f);
    EXPECT_NEAR(fillOf(1), left, 0.001);
    EXPECT_NEAR(fillOf(0), 1, 0.001);
}

// The screen is not shown again, so both gauges remain. The jetpack's must drop to empty and not
// take over the extinguisher's value.
TEST_F(ItemColumnTest, AGaugeFollowsItsOwnItemWhenTheEquipmentChangesBeneathIt) {
    game().unequipItem(kJetpack);
    runFrames();
    EXPECT_NEAR(fillOf(0), 0, 0.001);
    EXPECT_NEAR(fillOf(1), 1, 0.001);
}

}  // namespace
}  // namespace plumeo
