// The short form of docs/BALANCE.md: few flights, so the margins are wide.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "game/src/data/items/ItemShop.h"
#include "game/tests/support/GameState.h"
#include "tools/balance/src/Career.h"
#include "tools/balance/src/Trial.h"

namespace balance {
namespace {

using plumeo::ItemShop;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kLastLevel = 32;

class Balance : public testing::Test {
protected:
    /// The pilot plays the whole game; the next test of this process finds a new one.
    const plumeo::ProcessStateReset m_reset{};
    Pilot m_pilot{1};
};

TEST_F(Balance, AGoodDragIsRewardedAndAPoorOneIsNot) {
    const Trial good = runTrial(m_pilot, {}, 41);
    EXPECT_THAT(good.metres.getMedian(), AllOf(Ge(80), Le(250)));
    EXPECT_THAT(good.seconds.getMedian(), AllOf(Ge(5), Le(20)));
    EXPECT_LT(runTrial(m_pilot, {}, 11, kPoorDrag).metres.getMedian(), good.metres.getMedian() / 2);
}

TEST_F(Balance, TheBestKitFliesEightTimesAsFarAndStillLands) {
    const Trial best = runTrial(m_pilot, getBestKit(kLastLevel), 3);
    EXPECT_GE(best.metres.getMedian(), 8 * runTrial(m_pilot, {}, 21).metres.getMedian());
    EXPECT_LT(best.seconds.getLargest(), 180);
}

TEST_F(Balance, TheShopTellsWhatAnItemAdds) {
    constexpr int kFlights = 12;
    const double bare = runTrial(m_pilot, {}, kFlights).metres.getMean();
    // One for each way of adding speed: at the launch, steadily, by taps and on the ground.
    for (const char* name : {"astronaut_helmet", "zeppelin", "chili", "kart"}) {
        ItemShop* item = findItem(name);
        const double gain = runTrial(m_pilot, {item}, kFlights).metres.getMean() - bare;
        EXPECT_NEAR(gain, item->getBonusMeter(), 0.3 * item->getBonusMeter()) << name;
    }
}

TEST_F(Balance, EachItemPromisesAtLeastAsMuchAsTheEarlierOnesOfItsType) {
    std::map<int, int> promiseByType;
    for (const ItemShop* item : getItemsOnSale()) {
        if (item->getType() == ItemShop::TYPE_WORLD) continue;
        int& promise = promiseByType[item->getType()];
        EXPECT_GE(item->getBonusMeter(), std::max(promise, 1)) << item->getName();
        promise = item->getBonusMeter();
    }
}

TEST_F(Balance, ANewPlayerSoonHasAnItemAndASecondLevel) {
    Career career(m_pilot);
    for (int run = 0; run < 3; ++run) career.playRun();
    EXPECT_TRUE(std::ranges::any_of(career.getRuns(), &Career::Run::itemsBought));

    while (career.getRuns().size() < 10 && career.getRuns().back().level < 2) career.playRun();
    EXPECT_GE(career.getRuns().back().level, 2);
}

}  // namespace
}  // namespace balance
