/*
 * Checks the player's balance, catalogue, purchases, experience and lives on small tables whose
 * numbers can be followed by hand. The fixture writes the tables and a save before booting,
 * because both are read at the start. The tests then change the state through the game object and
 * often load the save again, which shows that a value was stored and not merely held in memory.
 * Lives depend on a clock that the tests advance themselves, followed by a frame or a reload in
 * which the countdown takes effect.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/src/audio/NullAudio.h"
#include "engine/src/core/Random.h"
#include "game/src/data/SaveGame.h"
#include "game/src/data/items/Consumable.h"
#include "game/src/data/items/DataPushItem.h"
#include "game/src/data/money/GainParserCredits.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/ItemManager.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {

namespace {

// These are the ids of the rows in the table below, so the two must change together. Kite to
// Teaser run from 1 to 6.
enum ItemId { Kite = 1, Helmet, Boots, Mask, Gift, Teaser, SuperVara = -42 };

/// A returning player with five lives and no money, on small tables of the test's own.
class EconomyTest : public GameTest {
protected:
    EconomyTest() : GameTest(Start::Manual) {
        // The rows are out of order and partly malformed on purpose. After id and name come the
        // price in coins, the price in diamonds and the level; the seventh field marks a gift. Row
        // 7 has ten fields where the others have eleven.
        writeConfig("items.csv",
                    "items\n"
                    "2;bike_helmet;50;3;2;;0;;;;x\n"
                    "1;kite;60;4;1;;0;;;;x\n"
                    "3;boots;70;5;2;;0;;;;x\n"
                    "4;mask;many;5;9;;0;;;;x\n"
                    "5;gift;0;0;9;;01;;;;x\n"
                    "6;coming_soon_2;0;0;9;;2;;;;x\n"
                    "-42;super_vara;0;1;0;;0;;;;x\n"
                    "7;ten_fields;0;0;1;;0;;;x\n"
                    "8;too_late;0;0;1;;0;;;;x\n");
        // The kite comes twice with different types, and coming_soon_2 has no entry here, which
        // covers both a duplicate and a gap in the join.
        writeConfig("items.xml", R"(<Items>
            <Item id="kite" num="1" type="0" meters_indication="15" item_plus="true"/>
            <Item id="kite" num="1" type="3"/>
            <Item id="bike_helmet" num="2" type="1">
              <SA ref="SAOnCollision"><colliderType value="2"/></SA><SEs><SE ref="SEColliderRemover"/></SEs></Item>
            <Item id="boots" num="3" type="2"><SEs><SE ref="SEColliderRemover"/></SEs></Item>
            <Item id="mask" num="4" type="1"><SEs>
              <SE ref="SEColliderRemoverSpecific"><colliderType value="3"/></SE>
              <SE ref="SEColliderRemoverSpecific"><colliderType value="0"/></SE></SEs></Item>
            <Item id="gift" num="5" type="3"/>
            <Item id="super_vara" num="-42" type="4"/></Items>)");
        // Levels 1 and 2 need 3 points each to complete, and level 3 needs 8.
        writeConfig("levelsXP.csv", "levels\n1;2;3\n3;99;8\n");
        writeConfig("scoring.csv",
                    "scoring\na;0;99;10\nb;100;149\nc;150;199;10\nd;200;499;20;x\ne;600;699;10\nf;700;799;5");
        // The recorded visit makes this a returning player, who starts with five lives.
        writeSave(R"({"cohortvisit_data": {"nbVisites": 1}})");
        boot();
    }

    static ItemShop& item(int id) { return *game().getItem(id); }
    static void loseLives(int count) {
        for (int i = 0; i < count; ++i) game().decreaseNumberOfLives();
    }
};

TEST_F(EconomyTest, ABalanceIgnoresNegativeAmountsNeverGoesBelowZeroAndSaturates) {
    game().earnMoney(5, MONEY_CREDIT);
    game().earnMoney(4, MONEY_DIAMOND);
    // Only the coins count as earned here, not the 4 diamonds.
    EXPECT_EQ(game().getMoneyEarned(), 5);
    EXPECT_TRUE(game().canBuy(5, MONEY_CREDIT));
    EXPECT_FALSE(game().canBuy(-1, MONEY_CREDIT));
    game().earnMoney(-10, MONEY_CREDIT);
    game().buy(-10, MONEY_CREDIT);
    // 6 is more than the 5 there are, so nothing at all is taken.
    game().buy(6, MONEY_CREDIT);
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), 5);

    // 5 + INT_MAX would overflow an int; the balance stops at INT_MAX and is saved as such.
    game().earnMoney(INT_MAX, MONEY_CREDIT);
    game().loadWithSaveGame();
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), INT_MAX);
    EXPECT_EQ(game().getMoney(MONEY_DIAMOND), 4);
}

TEST_F(EconomyTest, ARunPaysByItsBracketAndNeighboursOfEqualPayMerge) {
    // The row for 100 to 149 is too short and is skipped, yet 120 pays 10: the rows on either side
    // pay the same and merge over the gap. 500 lies between two brackets that pay differently and
    // gets 75.
    const std::pair<float, int> cases[] = {{0, 10}, {120, 10}, {199, 10}, {200, 20}, {500, 75}, {650, 10}, {750, 75}};
    for (const auto& [score, coins] : cases)
        EXPECT_EQ(GainParserCredits::getInstance()->getCredits(score), coins) << score;
    EXPECT_EQ(countLogLines("config/scoring.csv, line 3"), 1);
}

TEST_F(EconomyTest, TheCatalogueJoinsBothFilesAndEndsAtAShortRow) {
    EXPECT_EQ(game().getItems().size(), 7u);
    EXPECT_EQ(countLogLines("config/items.csv, line 9"), 1);
    const Bag<ItemShop*> row = game().getItemsByLevel(2);
    EXPECT_THAT(std::vector(row.begin(), row.end()), testing::ElementsAre(&item(Helmet), &item(Boots)));

    // The first entry for an id wins: the second kite has type 3 and no bonus.
    EXPECT_EQ(item(Kite).getType(), ItemShop::TYPE_DOS);
    EXPECT_EQ(item(Kite).getBonusMeter(), 15);
    EXPECT_TRUE(item(Kite).isItemPlus());
    EXPECT_EQ(item(Kite).getUrlSprite(), "items_icons/kite.png");
    EXPECT_NE(item(Kite).getTitle(), "404 NF");
    EXPECT_EQ(item(Mask).getDescription(), "404 NF");
    // "many" is no number and reads as a price of 0, without costing the item its place in the
    // catalogue.
    EXPECT_EQ(item(Mask).getPrice(MONEY_CREDIT), 0);
    EXPECT_TRUE(item(Gift).isOffered());
    // The field holds 2 here and 01 for the gift, so a value other than zero is not enough to make
    // an item a gift.
    EXPECT_FALSE(item(Teaser).isOffered());
    EXPECT_EQ(item(Teaser).getType(), ItemShop::TYPE_UNKNOWN);
    EXPECT_EQ(item(Teaser).getUrlSprite(), "items_icons/coming_soon.png");
}

TEST_F(EconomyTest, AnItemIsPromotedWhenItIsForSaleAndBeatsWhatKilledTheBird) {
    // At level 32 the level of no item in the table stands in the way, which leaves the killer and
    // the ownership to decide.
    pull(R"({"level_data": {"level": 32}})");
    const auto promotedAfter = [](ColliderType killer) {
        game().getRun().setLastCollider(killer);
        const DataPushItem data(game());
        std::vector<int> ids;
        for (const auto& [id, candidate] : game().getItems()) {
            if (candidate->isGoodItemPush(&data)) ids.push_back(id);
        }
        return ids;
    };
    EXPECT_THAT(promotedAfter(COLLIDER_NONE), testing::IsEmpty());
    EXPECT_THAT(promotedAfter(COLLIDER_CONE), testing::ElementsAre(Kite));
    EXPECT_THAT(promotedAfter(COLLIDER_SIGNAL), testing::ElementsAre(Boots));
    // The helmet's remover is tied to collider 2, so it is offered for this cause of death alone.
    EXPECT_THAT(promotedAfter(COLLIDER_SEWER), testing::ElementsAre(Helmet));
    EXPECT_THAT(promotedAfter(COLLIDER_TRASH), testing::ElementsAre(Boots, Mask));
    // An item the player owns is no longer for sale and drops out, while the mask stays.
    game().giveItem(Boots, 1);
    EXPECT_THAT(promotedAfter(COLLIDER_TRASH), testing::ElementsAre(Mask));

    pull(R"({"level_data": {"level": 10}})");
    std::map<int, int> draws;
    engine::seedRandom(1);
    for (int i = 0; i < 10'000; ++i) ++draws[DataPushItem(game()).getLevelMinPushItem()];
    // Of 10,000 draws about 81 percent should give the level itself. The standard deviation is
    // about 39, so a tolerance of 150 leaves room for chance, and the seed keeps the result the
    // same from run to run.
    EXPECT_NEAR(draws[10], 8100, 150);
    EXPECT_EQ(draws[8] + draws[10], 10'000);
}

TEST_F(EconomyTest, AnItemCostsCoinsFromItsLevelOnAndDiamondsBefore) {
    game().earnMoney(110, MONEY_CREDIT);
    // The player is at level 1 and the helmet at level 2, so only its 3 diamonds would do; 110
    // coins do not help.
    EXPECT_FALSE(game().buyItem(&item(Helmet)));
    EXPECT_FALSE(game().buyItem(nullptr));
    EXPECT_EQ(item(Helmet).getState(), ITEM_LOCKED);

    game().earnMoney(3, MONEY_DIAMOND);
    EXPECT_TRUE(game().buyItem(&item(Helmet)));
    EXPECT_TRUE(game().buyItem(&item(Kite)));
    EXPECT_EQ(game().getMoney(MONEY_DIAMOND), 0);
    // The kite is at the player's level and costs coins: 110 - 60 = 50.
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), 50);
    EXPECT_EQ(game().getNumberOfItemsBought(), 2);
    EXPECT_EQ(static_cast<engine::NullAudio&>(engine::Audio::shared()).getPlayCount("plumeosounds/achat_item.wav"), 2);

    game().unequipItem(Kite);
    // Buying also puts an item on. In the save 1 means worn and 0 means owned but taken off.
    EXPECT_EQ(readSave()["item_data"]["kite"], 0);
    EXPECT_EQ(readSave()["item_data"]["bike_helmet"], 1);
}

TEST_F(EconomyTest, AConsumableIsLockedAgainOnceSpentAndTakenOff) {
    auto* shot = dynamic_cast<Consumable*>(&item(SuperVara));
    ASSERT_TRUE(shot);
    game().giveItem(SuperVara, 2);
    game().equipItem(shot);
    EXPECT_TRUE(game().useConsumable(shot));
    game().unequipItem(shot);
    // One of the two shots is left, so the item remains owned.
    EXPECT_EQ(shot->getState(), ITEM_BOUGHT);

    game().equipItem(shot);
    EXPECT_TRUE(game().useConsumable(shot));
    // The second shot was the last, so there is nothing to use, though the item is still worn
    // until the next line.
    EXPECT_FALSE(game().useConsumable(shot));
    game().unequipItem(shot);
    EXPECT_EQ(shot->getState(), ITEM_LOCKED);
}

TEST_F(EconomyTest, TheHolderHearsOfSavedEquipmentInIdOrderAndLosesItLastFirst) {
    writeSave(R"({"item_data": {"boots": 1, "kite": 1, "bike_helmet": 0}})");
    const SaveGame save;
    FakeItemHolder holder;
    ItemManager items;
    items.load(&save, &holder);
    // Drops the lines of the first load, so that only the removal and the second load are
    // compared.
    m_logLines.clear();
    items.unequipAllItems();
    items.load(&save, &holder);

    std::erase_if(m_logLines, [](const std::string& line) { return line.find("FakeItemHolder") == line.npos; });
    using testing::EndsWith;
    EXPECT_THAT(m_logLines, testing::ElementsAre(EndsWith("Removing Item boots"), EndsWith("Removing Item kite"),
                                                 EndsWith("Adding Item kite"), EndsWith("Adding Item boots")));
    // The helmet counts although it is not worn, and loading twice does not count anything twice.
    EXPECT_EQ(items.getNumberOfItemsBought(), 3);
}

TEST_F(EconomyTest, ExperienceGainsOneLevelAtATimeAndEachPaysFourDiamonds) {
    const auto progress = [] {
        return std::tuple(game().getLevel(), game().getExperienceEarned(), game().getExperienceNeeded(),
                          game().getMoney(MONEY_DIAMOND));
    };
    game().earnExperience(2);
    EXPECT_EQ(progress(), std::tuple(1, 2, 3, 0));
    game().earnExperience(5);
    // 2 + 5 = 7 points would be enough for two levels, but one call takes only one: 7 - 3 = 4
    // remain, more than the 3 needed.
    EXPECT_EQ(progress(), std::tuple(2, 4, 3, 4));
    game().loadWithSaveGame();
    EXPECT_EQ(progress(), std::tuple(2, 4, 3, 4));
    game().earnExperience(0);
    // Even a gain of 0 triggers the check, and the surplus is used: 4 - 3 = 1 at level 3, with 4
    // more diamonds.
    EXPECT_EQ(progress(), std::tuple(3, 1, 8, 8));
}

TEST_F(EconomyTest, OneCountdownFromTheFirstLifeBelowFullBringsThemAllBack) {
    game().giveLives(1);
    // From six lives back to the full five, which must not start the countdown yet.
    loseLives(1);
    m_clock.advance(500);
    loseLives(1);
    m_clock.advance(500);
    // More than the four that are left: the count stops at 0, and the countdown begun with the
    // first loss is not restarted.
    loseLives(9);
    EXPECT_EQ(game().getLives(), 0);

    // 500 + 399 = 899 since the countdown began, one short of the 900 it takes.
    m_clock.advance(399);
    runFrames();
    EXPECT_FALSE(game().hasLife());
    m_clock.advance(1);
    runFrames();
    EXPECT_EQ(game().getLives(), 5);
    EXPECT_EQ(readSave()["game_data"]["lives"], 5);
    EXPECT_EQ(readSave()["game_data"]["life_time"], 0);
}

TEST_F(EconomyTest, TheCountdownGoesOnWhileTheGameIsClosed) {
    loseLives(3);
    m_clock.advance(300);
    game().loadWithSaveGame();
    EXPECT_EQ(game().getLives(), 2);
    // 300 of the 900 have passed, and loading the save neither restarts nor drops the countdown.
    EXPECT_NEAR(game().getTimeLeft(), 600, 1);

    m_clock.advance(900);
    game().loadWithSaveGame();
    EXPECT_EQ(game().getLives(), 5);

    // Three lives without a countdown would never grow back, so such a save is filled up to five.
    pull(R"({"cohortvisit_data": {"nbVisites": 1}, "game_data": {"lives": 3, "life_time": 0}})");
    EXPECT_EQ(game().getLives(), 5);
}

TEST_F(EconomyTest, ACountdownFromBeforeAPullDoesNotCutThePulledLives) {
    loseLives(1);
    pull(R"({"cohortvisit_data": {"nbVisites": 1}, "game_data": {"lives": 30, "life_time": 0}})");
    // The loss above would have ended its countdown at 900 by setting five lives; the pulled 30
    // must not be touched by it.
    m_clock.advance(1000);
    runFrames();
    EXPECT_EQ(game().getLives(), 30);
}

TEST_F(EconomyTest, LivesCostTwoDiamondsAndAPlayerWhoIsShortIsSentToGetMore) {
    loseLives(1);
    game().earnMoney(3, MONEY_DIAMOND);
    game().buyLives();
    m_clock.advance(1000);
    runFrames();
    // 4 + 5 = 9 for two diamonds. The countdown from the lost life has run out meanwhile and must
    // not bring 9 down to 5.
    EXPECT_EQ(game().getLives(), 9);

    // One diamond is left and two are needed. Without a connection the player cannot get more
    // either, so another screen appears.
    game().buyLives();
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::NoInternet);
    screens().back();
    setConnected(true);
    game().buyLives();
    EXPECT_TRUE(runUntilScreen(ScreenId::GetDiamonds));
    EXPECT_EQ(game().getLives(), 9);
    EXPECT_EQ(game().getMoney(MONEY_DIAMOND), 1);
}

}  // namespace

}  // namespace plumeo
