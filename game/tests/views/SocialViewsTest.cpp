/*
 * Tests the invitation list and the podium of the weekly tournament, with lists of friends that
 * the tests make up. On the podium, the player's rank among the friends decides the line on show
 * and the number of prizes paid. The prizes add up in the game, so the tests compare counts taken
 * before and after.
 */
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "game/src/data/items/Consumable.h"
#include "game/src/views/social/ScrollViewFriendsInvitation.h"
#include "game/src/views/social/SpecificWeekTournament.h"
#include "game/tests/views/FriendsTest.h"

namespace plumeo {
namespace {

using testing::ElementsAre;

TEST_F(FriendsTest, TheInvitationListHasTenRowsThatNoTouchChanges) {
    show<ScreenFriendsInvitation>();
    qv::QVTableView* table =
        LayerRepository::getInstance()->get<ScrollViewFriendsInvitationComponent>()->getView()->getTableView();
    // Ten rows of 65 points make the height of 650.
    EXPECT_EQ(table->getContentSize(), (engine::Size{576, 650}));

    // The full list of texts is the yardstick: after the touches it must be the same, in the same
    // order.
    const auto before = engine::getVisibleTexts();
    EXPECT_THAT(before, testing::IsSupersetOf({"Invite your friends", "First name"}));
    press("friendLeftClicked");
    press("friendRightClicked");
    tap({400, 300});
    EXPECT_EQ(engine::getVisibleTexts(), before);
    EXPECT_THAT(m_errorLines, testing::IsEmpty());
}

/// The game never registers the podium, so its screen goes without it: the test registers one and builds the screen
/// again.
class WeekTournamentTest : public FriendsTest {
protected:
    WeekTournamentTest() {
        // The podium must be registered before the screen is built, and the screen added before it
        // is shown.
        auto* component = engine::make<SpecificWeekTournament>();
        LayerRepository::getInstance()->add(component);
        screens().add(engine::make<ScreenWithPodium>(&scene()));
        // The friend lists below use "me" for the player, which is how the podium knows whose
        // place decides the prize.
        PlumeoCloudConnector::sharedConnector()->getUserDataDocument()->setNID("me");
        show<ScreenWithPodium>();
    }

    struct ScreenWithPodium : ScreenWeekResult {
        explicit ScreenWithPodium(engine::Node* scene) : ScreenWeekResult(scene, ScreenId::WeekResult) {}
    };

    // The three places are the last children of the layer, the winner first: with five children,
    // place 0 is child 2 and place 2 is child 4.
    static engine::Node& block(int place) {
        const auto& children = layerOfComponent<SpecificWeekTournament>()->getChildren();
        return *children[children.size() - 3 + place];
    }
    // A prize is one more use of this consumable, so the count only has a meaning as a difference.
    static int countPrizes() { return dynamic_cast<Consumable&>(*game().getItem(-42)).getNumberOfUses(); }
};

TEST_F(WeekTournamentTest, EachPlaceHasItsLineAndItsPrize) {
    const struct {
        int distance;
        const char* line;
        int prizes;
    } results[] = {{5, "No cup this time. Fly on!", 0},
                   {15, "You won the bronze cup!", 1},
                   {25, "You won the silver cup!", 2},
                   {35, "You won the gold cup!", 3}};
    EXPECT_TRUE(showsText("Loading..."));
    for (const auto& [distance, line, prizes] : results) {
        const int before = countPrizes();
        // Starts the screen afresh, so that each list is a new result with its own prize.
        screens().refresh();
        // The others have 30, 20 and 10. So 5 comes fourth and wins nothing, 15 comes third for
        // one prize, 25 second for two, and 35 first for three.
        receiveFriends({{"a", "Ann", 30}, {"b", "Bob", 20}, {"c", "Cy", 10}, {"me", "Me", distance}});
        EXPECT_TRUE(showsText(line)) << line;
        EXPECT_EQ(countPrizes() - before, prizes) << line;
    }
    EXPECT_THAT(textsIn(block(0)), ElementsAre("x3", "35 m", "Me"));
    EXPECT_THAT(textsIn(block(2)), ElementsAre("x1", "20 m", "Bob"));

    const int won = countPrizes();
    // Starts the podium again and leaves before the friends arrive, so the late answer finds it
    // gone.
    screens().refresh();
    show<ScreenSettings>();
    receiveFriends({});
    finishDownloads();
    EXPECT_EQ(countPrizes(), won) << "a podium that is gone pays nothing";
}

TEST_F(WeekTournamentTest, AnEmptyPlaceShowsNobodyAndAHostileIdGetsNoPicture) {
    // With this folder in place, "fb-" followed by the id "x/../secret" would name a path that
    // leads to the picture written next. Were the id used as a path, Eve would get that picture.
    std::filesystem::create_directory(m_folder / "fb-x");
    writeFile("secret.jpg", jpegOf(30));
    receiveFriends({{"a", "Ann", 30}, {"x/../secret", "Eve", 20}});
    finishDownloads();
    EXPECT_EQ(pictureSideIn(block(0)), kServedSide);
    EXPECT_EQ(pictureSideIn(block(1)), kNoPicture);
    // Two friends leave the third place empty: its prize label stays, with no distance and no
    // name.
    EXPECT_THAT(textsIn(block(2)), ElementsAre("x1"));
    // The one request is Ann's; Eve's id must not even be asked for.
    EXPECT_EQ(m_pictures.getRequests().size(), 1u);
}

}  // namespace
}  // namespace plumeo
