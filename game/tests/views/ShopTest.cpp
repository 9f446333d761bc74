/*
 * Runs the shop and the money packs as a player would, by taps and drags, and reads the result
 * from the node tree. The helpers collect the labels, sprites and buttons on show beneath a node,
 * so a test compares lists of texts and picture names. The shop tests go from the list to an
 * item's popup and back, and check item states and money along the way. The packs tests feed in
 * the store's product lists and purchase answers by hand.
 */
#include <gmock/gmock.h>

#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/scene/Stage.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/screens/LayerRepository.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/views/packs/PackViews.h"
#include "game/src/views/shop/DisplayUnitPlumeo.h"
#include "game/src/views/shop/ScrollViewShop.h"
#include "game/src/views/shop/SpecificPopupShop.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {

namespace {

using engine::Node;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Also finds subclasses of T, and skips hidden nodes. The result keeps the order of the walk
// through the tree, on which the exact lists and the picks by index in the tests depend.
template <class T>
std::vector<T*> findShown(Node& root) {
    std::vector<T*> found;
    root.forEachInTree([&](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node); match && node.isShown()) found.push_back(match);
    });
    return found;
}

// Hidden labels are left out, so an exact match also proves that no other text is on show under
// this root.
std::vector<std::string> textsOf(Node& root) {
    std::vector<std::string> texts;
    for (const auto* label : findShown<engine::Label>(root)) texts.push_back(label->getText());
    return texts;
}

std::vector<std::string> picturesOf(Node& root) {
    std::vector<std::string> names;
    for (const auto* sprite : findShown<engine::Sprite>(root)) names.push_back(sprite->getPictureName());
    return names;
}

// Hands out the live view by reference, in the component's own view type. The component must
// already be in the repository and have its view.
template <class Component>
auto& viewOf() {
    return *LayerRepository::getInstance()->get<Component>()->getView();
}

/// The shop of a level 2 player without money, on a table of items that does not follow the game's tuning.
class ShopTest : public GameTest {
protected:
    // The manual start leaves boot() to this constructor, so that the table of items and the save
    // are in place before the game boots.
    ShopTest() : GameTest(Start::Manual) {
        writeConfig("items.csv", R"(id;name;coins;diamonds;level;slot;offered;spare;spare;spare;spare
994;vara;0;0;0;launcher;0;0;0;0;0
1;kite;60;3;1;back;0;0;0;0;0
6;bike_helmet;50;3;1;head;0;0;0;0;0
201;vara_sailor;0;0;1;launcher;0;0;0;0;0
998;mars;0;0;1;world;0;0;0;0;0
113;offert_banane;0;7;2;ground obstacle;1;0;0;0;0
23;sneakers;80;20;3;feet;0;0;0;0;0
202;vara_chef;0;0;3;launcher;0;0;0;0;0
)");
        // Level 2 opens rows 1 and 2 and leaves row 3 veiled, so the tests have both kinds at
        // hand.
        writeSave(R"({"level_data": {"level": 2}})");
        boot();
        screens().switchScreen<ScreenShop>(true);
        EXPECT_TRUE(runUntilScreen(ScreenId::Shop));
    }

    // The ids in the first column of the table above; the two must change together.
    static constexpr int kKite = 1, kHelmet = 6, kSneakers = 23, kBanana = 113, kSailor = 201, kChef = 202, kMars = 998;

    static ItemState stateOf(int id) { return game().getItem(id)->getState(); }
    static qv::QVTableView& table() { return *viewOf<ScrollViewShopComponent>().getTableView(); }
    // Levels count from 1 and cells from 0, so level 3 is cell 2. The row must have a cell at that
    // moment, and a cell of another type makes the cast throw.
    static ShopCellItems& row(int level) { return dynamic_cast<ShopCellItems&>(*table().getCellAtIndex(level - 1)); }
    static SpecificPopupShop& popup() { return viewOf<SpecificPopupShopComponent>(); }

    /// Null while the item's button is hidden.
    static engine::MenuItem* buttonOf(int id) {
        // Asks the row which item each visible button stands for and compares pointers. The
        // picture would not do as a key, since it changes with the item's state.
        const ItemShop* item = game().getItem(id);
        for (engine::MenuItem* button : findShown<engine::MenuItem>(row(item->getLevel()))) {
            if (row(item->getLevel()).getItemFromMenu(button) == item) return button;
        }
        return nullptr;
    }
    // The item must have a visible button, so a character that is not yet granted cannot be opened
    // this way.
    void open(int id) {
        tap(*buttonOf(id));
        EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::ShopItem);
    }
    // The popup's action button is the first visible menu item in its tree, whatever it currently
    // offers: buy, remove or equip.
    void pressAction() { tap(*findShown<engine::MenuItem>(popup()).at(0)); }
    // Taps the corner where the back button sits, at 96% of the width and 94% of the height, then
    // gives the screen two frames to change. The same spot serves the popup and the packs screens.
    void goBack() {
        tap(engine::viewSize().at(0.96f, 0.94f));
        runFrames(2);
    }
};

TEST_F(ShopTest, RowsShowTheirLevelsItemsAndAreVeiledAboveThePlayersLevel) {
    EXPECT_THAT(textsOf(row(2)), ElementsAre("Level", "2"));
    EXPECT_THAT(picturesOf(row(2)), ElementsAre("menu_shop/row.png", "menu_shop/background_vara_yellow.png",
                                                "menu_shop/item_not_bought_not_selected.png",
                                                "items_icons/offert_banane.png", "menu_shop/inbox_not_bought.png"));
    // Row 3 is one level above the player: it is veiled and its gift is grey.
    EXPECT_THAT(picturesOf(row(3)), IsSupersetOf({"menu_shop/row_veil.png", "menu_shop/vara_gift_grey.png"}));
    EXPECT_EQ(buttonOf(kMars)->getPictureName(), "items_icons/mars.png");

    // The last row is a reused one, and keeps nothing of what it showed before.
    for (int swipe = 0; swipe < 12; ++swipe) drag({480, 50}, {480, 500}, 0.3f);
    // Gives the list time to come to rest after the last swipe, before the row is read.
    runSeconds(2);
    // An exact list, where row 3 above needed only a superset: a single item picture left from an
    // earlier use of the cell would fail it.
    EXPECT_THAT(picturesOf(row(game().getLevelMax())),
                ElementsAre("menu_shop/row.png", "menu_shop/background_vara_grey.png", "menu_shop/row_veil.png",
                            "menu_shop/row_lock.png"));
    EXPECT_THAT(m_errorLines, IsEmpty());
}

TEST_F(ShopTest, ADragThatStartsOnAnItemScrollsAndOpensNothing) {
    // A plain tap on the sneakers opens their popup even at level 2, so staying on the shop screen
    // is the drag's doing and not that of the veil.
    const engine::Point start = buttonOf(kSneakers)->getBoundsInView().center();
    const float offset = table().getContentOffset().y;
    drag(start, start + engine::Point{0, 100}, 0.5f);
    // The finger travels 100 points; the bound of 90 forgives a loss of just under ten.
    EXPECT_GT(table().getContentOffset().y, offset + 90);
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::Shop);
}

TEST_F(ShopTest, ItemsBeneathThePopupCannotBePressed) {
    open(kKite);
    tap(*buttonOf(kHelmet));
    // The selected item tells the two cases apart. The screen id could not, as it would be that of
    // the popup for either item.
    EXPECT_EQ(game().getItemSelected(), game().getItem(kKite));
    goBack();
    // The same button works once the popup is gone, which shows that the popup was what held back
    // the first tap.
    open(kHelmet);
    EXPECT_EQ(game().getItemSelected(), game().getItem(kHelmet));
}

TEST_F(ShopTest, TheOneButtonBuysThenUnequipsThenEquips) {
    // 100 coins pay for the kite once: 100 - 60 = 40. A second charge could not be covered, and
    // the balance is checked again after the third press.
    game().earnMoney(100, MONEY_CREDIT);
    open(kKite);
    EXPECT_THAT(textsOf(popup()), IsSupersetOf({"Kite", "Buy", "60"}));
    EXPECT_THAT(picturesOf(popup()), Contains(DictionaryMenuShop::ICON_COIN));

    pressAction();
    EXPECT_EQ(stateOf(kKite), ITEM_EQUIPPED);
    // Looks through the whole scene, which also takes in the balance on show, 40.
    EXPECT_THAT(textsOf(scene()), IsSupersetOf({"40", "Remove"}));
    EXPECT_THAT(textsOf(popup()), Not(Contains("Buy")));
    EXPECT_THAT(picturesOf(popup()), Contains("menu/btn_buy_gris.png"));
    EXPECT_THAT(picturesOf(popup()), Not(Contains(DictionaryMenuShop::ICON_COIN)));

    pressAction();
    // Taking the kite off keeps it owned, so the next press equips it again without a payment.
    EXPECT_EQ(stateOf(kKite), ITEM_BOUGHT);
    EXPECT_THAT(picturesOf(popup()), Contains("menu/btn_buy.png"));
    pressAction();
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), 40);
    goBack();
    EXPECT_EQ(buttonOf(kKite)->getPictureName(), "menu_shop/item_equipped_not_selected.png");
}

TEST_F(ShopTest, APlayerWhoCannotPayIsSentToThePacksOfThatMoneyAndComesBackToTheShop) {
    // The kite is within the player's level and costs its 60 coins. The sneakers are a level above
    // and cost their 20 diamonds, not their 80 coins. The player has neither money, so each press
    // leads to the packs of the one that is asked for.
    for (const auto& [id, price, icon, packs] :
         {std::tuple{kKite, "60", DictionaryMenuShop::ICON_COIN, ScreenId::GetCoins},
          std::tuple{kSneakers, "20", DictionaryCredits::ICON_DIAMOND, ScreenId::GetDiamonds}}) {
        open(id);
        EXPECT_THAT(textsOf(popup()), Contains(price));
        EXPECT_THAT(picturesOf(popup()), Contains(icon));
        pressAction();
        EXPECT_EQ(screens().getCurrentScreenId(), packs);
        EXPECT_EQ(stateOf(id), ITEM_LOCKED);
        // One step back must lead from the packs to the shop itself, past the popup; the next
        // round needs the list to open its item.
        goBack();
        ASSERT_EQ(screens().getCurrentScreenId(), ScreenId::Shop);
    }
}

TEST_F(ShopTest, ALauncherCharacterIsGrantedWithTheLastItemOfItsRowAndReplacesTheOneBefore) {
    // Exactly enough for the three purchases: 60 + 50 coins for the kite and the helmet, and 20
    // diamonds for the sneakers, which lie above the player's level.
    game().earnMoney(110, MONEY_CREDIT);
    game().earnMoney(20, MONEY_DIAMOND);
    // Ends back on the list, because the next purchase starts with a tap on a button there.
    const auto buy = [this](int id) {
        open(id);
        pressAction();
        goBack();
    };
    buy(kKite);
    // Until it is granted, the character has no button, and the row shows a gift in its place.
    EXPECT_EQ(buttonOf(kSailor), nullptr);
    EXPECT_THAT(picturesOf(row(1)), IsSupersetOf({"menu_shop/vara_gift.png", "menu_shop/background_vara_blue.png"}));

    // The helmet completes row 1, which grants the sailor and equips it at once, without a tap on
    // it.
    buy(kHelmet);
    EXPECT_EQ(stateOf(kSailor), ITEM_EQUIPPED);
    EXPECT_THAT(picturesOf(row(1)), Not(Contains("menu_shop/vara_gift.png")));

    // The sneakers are the one item for sale in row 3, so this purchase alone grants the chef.
    // Only one character can be equipped: the sailor falls back to bought but stays owned.
    buy(kSneakers);
    EXPECT_EQ(buttonOf(kChef)->getPictureName(), "menu_shop/item_equipped_not_selected.png");
    EXPECT_EQ(buttonOf(kSailor)->getPictureName(), "menu_shop/item_bought_not_selected.png");
    open(kChef);
    EXPECT_EQ(findShown<DisplayUnit>(popup()).at(0)->getPictureName(), "varas/vara_chef.png");
}

TEST_F(ShopTest, TheListAndThePopupFollowACloudPull) {
    // The pulled save raises the level from 2 to 3, which lifts the veil of row 3, and brings the
    // banana as already equipped.
    pull(R"({"level_data": {"level": 3}, "item_data": {"offert_banane": 1}})");
    runFrames(2);
    EXPECT_THAT(picturesOf(row(2)), Contains("menu_shop/inbox_equipped.png"));
    EXPECT_THAT(picturesOf(row(3)), Not(Contains("menu_shop/row_veil.png")));

    open(kBanana);
    // This save no longer has the banana, and it arrives while the banana's popup is open: the
    // popup must offer it for sale again, with no new entry. At level 3 the price is that in
    // coins, 0, which reads "Free".
    pull(R"({"level_data": {"level": 3}})");
    EXPECT_THAT(textsOf(popup()), IsSupersetOf({"Buy", "Free"}));
    pressAction();
    // The press must reach the save on disk too, not just the item in memory.
    EXPECT_EQ(readSave()["item_data"]["offert_banane"], ITEM_EQUIPPED);
}

TEST_F(ShopTest, OnlyThePreviewOfTheItemsKindIsOnShowAlsoAfterASecondEntry) {
    open(kKite);
    // Enables the popup a second time without leaving it. A preview added twice would show up
    // below as a second unit.
    LayerRepository::getInstance()->get<SpecificPopupShopComponent>()->enable();

    // One item for each kind of preview: a world, a launcher character, an obstacle and something
    // to wear. They follow one another in the same open popup, so each must put away the one
    // before.
    for (const auto& [id, picture] : {std::pair{kMars, "menu_shop/display_unit_mars.png"},
                                      {kSailor, "varas/vara_sailor.png"},
                                      {kBanana, "specific_collider/banane.png"},
                                      {kHelmet, DictionaryGame::PLUMEO_IDLE}}) {
        popup().prepare(game().getItem(id));
        const auto units = findShown<DisplayUnit>(popup());
        ASSERT_EQ(units.size(), 1u) << picture;
        EXPECT_EQ(units[0]->getPictureName(), picture);
        // The comparison yields 1 or 0: one rosette for an item with a bonus, none for another.
        EXPECT_EQ(std::ranges::count(picturesOf(popup()), "menu_shop/rosette.png"),
                  game().getItem(id)->getBonusMeter() != 0);
    }
    goBack();
    EXPECT_EQ(engine::SpriteFrameCache::shared().findFrame("specific_collider/banane.png"), nullptr)
        << "a preview's atlas goes with the popup";
    EXPECT_THAT(m_errorLines, IsEmpty());
}

TEST_F(ShopTest, TheBirdWearsOneItemAtATimeAndPecksEveryTwoSeconds) {
    open(kHelmet);
    DisplayUnitPlumeo& bird = *findShown<DisplayUnitPlumeo>(popup()).at(0);
    // The parent of the worn item is the part of the body that carries it, here the head, so its
    // position shows the peck.
    const Node& head = *bird.getShownItem()->getParent();
    const engine::Point atRest = head.getPosition();
    const auto headMoves = [&] { return head.getPosition() != atRest; };
    // The second wait goes on where the first stopped: the head must keep still for 110 steps and
    // then move within the next 40.
    EXPECT_FALSE(runUntil(headMoves, 110));
    EXPECT_TRUE(runUntil(headMoves, 40));

    // The sneakers go on before the helmet comes off. Removing the helmet afterwards must not take
    // away the item that has replaced it.
    bird.addDisplayUnitItem(game().getItem(kSneakers));
    bird.removeDisplayUnitItem(game().getItem(kHelmet));
    EXPECT_THAT(picturesOf(bird), Contains("items/item_sneakers.png"));
    EXPECT_LT(bird.getShownItem()->getParent()->getPositionY(), atRest.y) << "the feet are below the head";
    EXPECT_THAT(picturesOf(bird), Not(Contains("items/item_bike_helmet.png")));
    // An obstacle cannot be worn, so the bird ends up with nothing on, and the sneakers must go as
    // well.
    bird.addDisplayUnitItem(game().getItem(kBanana));
    EXPECT_EQ(bird.getShownItem(), nullptr);
    EXPECT_THAT(picturesOf(bird), Not(Contains("items/item_sneakers.png")));
}

class PacksTest : public GameTest {
protected:
    // A product as a test writes it: the id without its common ending, the full amount, and the
    // price as the store words it.
    struct Product {
        const char* id;
        int reward;
        const char* price;
    };

    template <class Screen>
    void show(int screenId) {
        screens().switchScreen<Screen>(true);
        EXPECT_TRUE(runUntilScreen(screenId));
    }
    // Plays the store's answer. The id "5_coins" goes out as "5_coins_pack_plumeo", the amount
    // travels as text in the title, and the price stays free text, so "2 €" is as good as "$5".
    static void receive(std::initializer_list<Product> products) {
        Json::Value list;
        for (const Product& product : products) {
            Json::Value& entry = list["products"].append({});
            entry["productId"] = std::string(product.id) + "_pack_plumeo";
            entry["title"] = std::to_string(product.reward);
            entry["price"] = product.price;
        }
        answer("QVBillingManager::getProductsInformationsCallback", list);
    }
    /// From 1, the largest.
    Node& pack(int number) {
        // Any screen but that of the coins is taken for the diamonds. The cast gives both branches
        // the common type Node&.
        Node& view = screens().getCurrentScreenId() == ScreenId::GetCoins
                         ? static_cast<Node&>(viewOf<SpecificBuyCreditsComponent>())
                         : viewOf<SpecificBuyDiamondsComponent>();
        // The packs must come first among the view's visible menu items, in order of size: number
        // 1 is index 0.
        return *findShown<engine::MenuItem>(view).at(number - 1);
    }
};

TEST_F(PacksTest, APackShowsItsAmountSplitIntoABaseAndARoundedBonus) {
    show<ScreenGetCoins>(ScreenId::GetCoins);
    // The number in an id runs against the place on screen: 5 is pack 1, 2 is pack 4 and 1 is pack
    // 5. There is no pack for a 6, so that product must not appear.
    receive({{"5_coins", 15000, "$5"},
             {"2_coins", 11000, "$2"},
             {"1_coins", 777, "$1"},
             {"6_coins", 9, "$6"},
             {"5_diamonds", 150, "$50"}});
    // 15000 splits into 10000 + 5000, and 11000 into 10000 + 1000. The smallest pack has no bonus
    // and shows its 777 whole.
    EXPECT_THAT(textsOf(pack(1)), ElementsAre("10000", "+ Bonus", "5000", "$5"));
    EXPECT_THAT(textsOf(pack(4)), ElementsAre("10000", "+ Bonus", "1000", "$2"));
    EXPECT_THAT(textsOf(pack(5)), ElementsAre("777", "$1"));
    EXPECT_THAT(textsOf(scene()), Not(Contains("$6")));

    // No new list is sent: the diamonds came with the coins and must have been kept until their
    // screen opens.
    show<ScreenGetDiamonds>(ScreenId::GetDiamonds);
    EXPECT_THAT(textsOf(pack(1)), ElementsAre("100", "+ Bonus", "50", "$50"));
    EXPECT_THAT(m_errorLines, IsEmpty());
}

TEST_F(PacksTest, OnlyWhatTheStoreListsNowHasAPriceAndCanBeBought) {
    show<ScreenGetCoins>(ScreenId::GetCoins);
    // Without a product the amounts and the price are dots, and a tap must not send a purchase.
    const auto expectNotOnSale = [this] {
        EXPECT_THAT(textsOf(pack(1)), ElementsAre("...", "+ Bonus", "...", "..."));
        tap(pack(1));
        EXPECT_THAT(sentTo("billing", "purchase"), IsEmpty());
    };
    expectNotOnSale();

    receive({{"5_coins", 15000, "$5"}, {"1_coins", 500, "$1"}});
    screens().switchScreen<PopupNoInternet>(true);
    screens().back();
    // The second list replaces the first and is not merged with it: the largest pack loses its
    // price, and the smallest goes from 500 to 600.
    receive({{"1_coins", 600, "2 €"}});
    runFrames(2);
    expectNotOnSale();
    EXPECT_THAT(textsOf(pack(5)), ElementsAre("600", "2 €"));

    tap(pack(5));
    const std::vector<Json::Value> purchases = sentTo("billing", "purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]["productId"], "1_coins_pack_plumeo");
    const int before = game().getMoney(MONEY_CREDIT);
    // The balance changes while the purchase is under way. The reward must be added to the new
    // balance, with the amount of the latest list: 1 + 600 = 601.
    game().earnMoney(1, MONEY_CREDIT);
    answer("QVBillingManager::purchaseSucceededCallback", purchases[0]);
    EXPECT_THAT(textsOf(scene()), Contains(std::to_string(before + 601))) << "the balance on show";
}

}  // namespace

}  // namespace plumeo
