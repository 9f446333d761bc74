/*
 * Drives the home screen through its buttons, replies and clock, and checks the login, the
 * friends' ranking, the promotion card and the countdown. The tests look the view up afresh
 * through the layer repository, since a full screen change replaces it while a popup keeps it.
 * Friends arrive through `receiveFriends`, and their pictures come from the loopback server or
 * from files in the folder whose names start with `fb-`. The side of a picture tells its source:
 * 50 for a served one, usually 30 for a cached one and 0 for none. Stalling the server holds
 * downloads open while a test scrolls, reuses a row or leaves the screen.
 */
#include "framework/src/network/client/QVPictureCache.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/Run.h"
#include "game/src/views/home/ScrollViewHome.h"
#include "game/tests/views/FriendsTest.h"

namespace plumeo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class HomeViewTest : public FriendsTest {
protected:
    // Null while another full screen has taken the place of home. A test that needs the view
    // beyond such a change holds it in a `Ref`.
    static ScrollViewHome* view() { return LayerRepository::getInstance()->get<ScrollViewHomeComponent>()->getView(); }
    // The cell is dereferenced unchecked, so the row must be in use by the table: the long ranking
    // is dragged to its end before row 29 is read.
    static engine::Node& row(unsigned index) { return *view()->getTableView()->getCellAtIndex(index); }
    static engine::Sprite* findSprite(const std::string& picture) {
        for (engine::Sprite* sprite : findIn<engine::Sprite, ScrollViewHomeComponent>()) {
            if (sprite->getPictureName() == picture) return sprite;
        }
        return nullptr;
    }
    /// Days, hours, minutes and seconds, each of which stands just before its name.
    static std::string readCountdown() {
        const std::vector<std::string> texts = engine::getVisibleTexts();
        std::string values;
        // The search runs over the visible texts in order, so each name must be present and must
        // not come first, or `std::prev` would leave the list. Five and a half days read as "5 12
        // 00 00 ", with the closing space.
        for (const char* unit : {"days", "hrs", "min", "sec"})
            values += *std::prev(std::ranges::find(texts, unit)) + " ";
        return values;
    }
};

TEST_F(HomeViewTest, PlayStartsARunOnlyWithALife) {
    spendLivesDownTo(0);
    EXPECT_EQ(screenAfter("launchGame"), ScreenId::NoEnergy);
    EXPECT_EQ(screenAfter("back"), ScreenId::HomeLogo);
    // `next` would move on to a screen that the refused launch had left in the queue.
    screens().next(false);
    runSeconds(1);
    ASSERT_EQ(screens().getCurrentScreenId(), ScreenId::HomeLogo) << "nothing was queued";

    game().giveLives(1);
    EXPECT_EQ(screenAfter("launchGame"), ScreenId::Game);
    EXPECT_THAT(m_errorLines, testing::IsEmpty());
}

TEST_F(HomeViewTest, ItsPartsSlideOutBeforeTheScreenChangesEvenWhenAskedTwice) {
    const engine::Ref<ScrollViewHome> home = view();
    const engine::Node* parts[] = {home->getTableView(), engine::findVisibleButton("launchGame"),
                                   findSprite("kit/card_cream.png"), findSprite("home/sunburst.png")};
    // The expected shift of each part, in the order of `parts`: the table leaves to the right, the
    // play button along negative y, the card and the sunburst to the left.
    const engine::Point moves[] = {{960, 0}, {0, -160}, {-480, 0}, {-480, 0}};
    std::vector<engine::Point> before;
    for (const engine::Node* part : parts) before.push_back(part->getBoundsInView().center());

    int arrivals = 0;
    home->animationLeave([] {});
    runSeconds(0.2f);
    // The second request comes 0.2 s into the first slide, and its callback runs between 0.3 and
    // 0.4 s later. The shifts are measured from the places noted before either request, so a
    // second slide that added its full distance to the halfway position would end too far out.
    home->animationLeave([&] { ++arrivals; });
    runSeconds(0.3f);
    EXPECT_EQ(arrivals, 0);
    runSeconds(0.1f);
    EXPECT_EQ(arrivals, 1);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_LT((parts[i]->getBoundsInView().center() - before[i] - moves[i]).length(), 0.1f) << i;
    }

    home->animationEnter();
    runSeconds(0.4f);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_LT((parts[i]->getBoundsInView().center() - before[i]).length(), 0.1f) << i;
    }
}

TEST_F(HomeViewTest, ConnectingLeadsThroughTheWaitToTheRankingAndPaysThePromisedGift) {
    // Read before the login, while the gift is still on offer, to be compared with what is really
    // paid.
    const auto promised = engine::getVisibleTexts();
    press("connectToFB");
    EXPECT_EQ(sentTo("facebook", "loginWithUI").back()["isWithUI"], true);
    EXPECT_FALSE(engine::findVisibleButton("connectToFB"));
    EXPECT_TRUE(showsText("Finding your friends..."));

    // A failed login ends the wait and brings the button back, without which the second press
    // would find nothing.
    answer("FacebookManager::loginFail", jsonOf("{}"));
    EXPECT_FALSE(showsText("Finding your friends..."));
    press("connectToFB");
    logIn();
    // The whole balance is compared with the promise, so this holds only for a player who starts
    // without credits.
    EXPECT_THAT(promised, Contains("+" + std::to_string(game().getMoney(MONEY_CREDIT))));
    EXPECT_TRUE(showsText("Finding your friends..."));

    receiveFriends({{"1", "Ann", 20}, {"2", "Bob", 1234}});
    EXPECT_FALSE(showsText("Finding your friends..."));
    EXPECT_FALSE(engine::findVisibleButton("connectToFB"));
    // Rows follow the distance and not the order of the reply: Bob's 1234 m put him before Ann's
    // 20 m.
    EXPECT_THAT(textsIn(row(0)), ElementsAre("1", "Bob Bird", "1234 m"));
    EXPECT_THAT(textsIn(row(1)), ElementsAre("2", "Ann Bird", "20 m"));
    EXPECT_EQ(view()->getTableView()->getUsedCells().size(), 2u);
}

TEST_F(HomeViewTest, AnEmptyFriendsListIsAskedForOnceADisplay) {
    logIn();
    EXPECT_EQ(takeCloudCalls("getFriends").size(), 1u);
    // An empty reply still counts as an answer, so refreshing the same display does not ask again.
    // Going to the settings and back makes a new display, which asks once.
    receiveFriends({});
    screens().refresh();
    EXPECT_EQ(takeCloudCalls("getFriends").size(), 0u);

    screenAfter("pause");
    screenAfter("back");
    EXPECT_EQ(takeCloudCalls("getFriends").size(), 1u);
}

TEST_F(HomeViewTest, ALongRankingScrollsOnReusedRowsThatNeverShowAnotherFriendsFace) {
    std::vector<Friend> friends;
    for (int rank = 1; rank <= 30; ++rank)
        friends.push_back({std::to_string(rank), "F" + std::to_string(rank), 100 - rank});
    // Ranks 1 to 5 get a cached face; the others depend on the stalled server. The distances fall
    // from 99 to 70, so the order of the list is already the ranking.
    for (int rank = 1; rank <= 5; ++rank) writeFile("fb-" + std::to_string(rank) + ".jpg", jpegOf(kServedSide));
    m_pictures.setStalled(true);
    logIn();
    receiveFriends(friends);
    EXPECT_EQ(pictureSideIn(row(4)), kNoPicture) << "a cached face is read off the frame";
    // Waits for the reads under way, after which the face appears on the row.
    qv::QVPictureCache::shared().finish();
    EXPECT_EQ(pictureSideIn(row(4)), kServedSide);

    for (int i = 0; i < 10; ++i) drag({660, 170}, {660, 450}, 0.2f);
    runSeconds(2);
    EXPECT_THAT(textsIn(row(29)), ElementsAre("30", "F30 Bird", "70 m"));
    // These downloads are still held back, so a face here could only be left over from the cell's
    // earlier row. It has to be checked before the server is released, since cached and served
    // faces have the same side in this test.
    for (unsigned index = 26; index < 30; ++index) EXPECT_EQ(pictureSideIn(row(index)), kNoPicture);
    m_pictures.setStalled(false);
    finishDownloads();
    EXPECT_EQ(pictureSideIn(row(29)), kServedSide);
}

TEST_F(HomeViewTest, PicturesComeFromTheCacheOrTheNetworkAndNeverFromOutsideTheFolder) {
    writeFile("fb-cached.jpg", jpegOf(30));
    // Through this folder, the hostile ids would reach real files.
    std::filesystem::create_directory(m_folder / "fb-x");
    writeFile("secret.jpg", jpegOf(30));
    logIn();
    // With the prefix and the extension, x/../secret becomes fb-x/../secret.jpg, which is the file
    // secret.jpg itself; x/../planted would likewise store a download as planted.jpg. Both rows
    // must stay without a picture and send no request, which leaves a single request, for "new".
    receiveFriends({{"cached", "A", 5}, {"new", "B", 4}, {"x/../secret", "D", 2}, {"x/../planted", "E", 1}});
    finishDownloads();

    const int sides[] = {30, kServedSide, kNoPicture, kNoPicture};
    for (unsigned index = 0; index < std::size(sides); ++index)
        EXPECT_EQ(pictureSideIn(row(index)), sides[index]) << index;
    ASSERT_EQ(m_pictures.getRequests().size(), 1u);
    EXPECT_EQ(m_pictures.getRequests()[0].path, "/new/picture");
    EXPECT_TRUE(std::filesystem::exists(m_folder / "fb-new.jpg"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "planted.jpg"));
}

TEST_F(HomeViewTest, ACachedPictureThatIsNoSoundFaceIsFetchedAgain) {
    // Three ways for a stored face to be unusable: no bytes, a JPEG cut off after 100 bytes, and a
    // side one pixel over the limit. Each is requested again, and the download replaces the file.
    writeFile("fb-empty.jpg", "");
    writeFile("fb-damaged.jpg", jpegOf(30).substr(0, 100));
    writeFile("fb-huge.jpg", jpegOf(qv::QVPictureCache::kMaxFaceSide + 1));
    logIn();
    receiveFriends({{"empty", "A", 3}, {"damaged", "B", 2}, {"huge", "C", 1}});
    finishDownloads();

    for (unsigned index = 0; index < 3; ++index) EXPECT_EQ(pictureSideIn(row(index)), kServedSide) << index;
    EXPECT_EQ(m_pictures.getRequests().size(), 3u);
    for (const char* name : {"fb-empty.jpg", "fb-damaged.jpg", "fb-huge.jpg"}) {
        const auto stored = qv::QVPictureCache::readFace(m_folder / name);
        // A file that cannot be read falls back to a blank picture, so the width comparison fails
        // instead of an empty optional being dereferenced.
        EXPECT_EQ(stored.value_or(engine::Picture()).getWidth(), kServedSide) << name;
    }
}

TEST_F(HomeViewTest, ALatePictureHarmsNeitherAReusedRowNorAViewThatIsGone) {
    writeFile("fb-second.jpg", jpegOf(30));
    m_pictures.setStalled(true);
    logIn();
    receiveFriends({{"first", "Ann", 10}});
    const engine::Ref<RankingCell> cell = static_cast<RankingCell*>(&row(0));
    receiveFriends({{"second", "Bob", 20}});
    // Loading by hand makes the very cell that waits for Ann's picture show Bob, whichever cell
    // the table picks for the row. The `Ref` keeps it alive once the view is gone.
    cell->loadData(view()->getTableView()->retrieveIndexPath(0, 0));
    ASSERT_EQ(screenAfter("pause"), ScreenId::Settings);

    m_pictures.setStalled(false);
    finishDownloads();
    // Ann's late picture would have a side of 50; Bob's cached 30 must stay. Her download is still
    // stored for later use.
    EXPECT_EQ(pictureSideIn(*cell), 30);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "fb-first.jpg"));
}

TEST_F(HomeViewTest, TheCardPromotesWhatWouldHaveSavedTheRunAndFollowsACloudPull) {
    EXPECT_THAT(engine::getVisibleTexts(), IsSupersetOf({"Bike helmet", "Vara's pick of the day!", "50"}));
    EXPECT_TRUE(findSprite(DictionaryMenuShop::ICON_COIN));

    ItemShop* shell = game().getItem(7);
    const std::string diamonds = std::to_string(shell->getPrice(MONEY_DIAMOND));
    const std::vector<std::string> card = {shell->getTitle(), shell->getTitle() + ": it has your back!", diamonds};
    // Ending on a sewer turns the promotion to item 7, which is priced in diamonds instead of
    // coins.
    game().getRun().setLastCollider(COLLIDER_SEWER);
    game().earnMoney(1000, MONEY_DIAMOND);
    screens().refresh();
    EXPECT_THAT(engine::getVisibleTexts(), IsSupersetOf(card));
    EXPECT_TRUE(findSprite(DictionaryCredits::ICON_DIAMOND));

    // Taken while the item is not yet owned, so that pulling it later undoes the purchase. No
    // refresh follows that pull: the card has to change by itself.
    const Json::Value beforeBuying = readSave();
    ASSERT_TRUE(game().buyItem(shell));
    screens().refresh();
    EXPECT_FALSE(showsText(shell->getTitle()));
    pull(beforeBuying);
    EXPECT_THAT(engine::getVisibleTexts(), IsSupersetOf(card));
    EXPECT_EQ(screenAfter("onClickPromo"), ScreenId::ShopItem);
    EXPECT_EQ(game().getItemSelected(), game().getItem(7));
}

TEST_F(HomeViewTest, APopupLeavesTheViewInPlaceButDeaf) {
    const engine::Ref<ScrollViewHome> before = view();
    ASSERT_EQ(screenAfter("buttonCoinsAction"), ScreenId::NoInternet);
    EXPECT_TRUE(showsText("No connection"));
    for (const char* button : {"launchGame", "onClickPromo"}) EXPECT_EQ(screenAfter(button), ScreenId::NoInternet);
    ASSERT_EQ(screenAfter("back"), ScreenId::HomeLogo);
    EXPECT_EQ(view(), before);

    const engine::Sprite* circle = findSprite("home/sunburst.png");
    const float angle = circle->getRotation();
    runSeconds(1);
    // At 36 degrees a second, the sunburst must still be turning after the popup has closed.
    EXPECT_NEAR(circle->getRotation() - angle, 36, 1);

    screenAfter("pause");
    EXPECT_EQ(view(), nullptr);
    screenAfter("back");
    // `before` keeps the old view alive, so a new one cannot get its address, and different
    // pointers do mean a new view.
    EXPECT_NE(view(), before);
}

TEST_F(HomeViewTest, TheCountdownRunsToTuesdayByTheWallClockAndStartsOver) {
    // Fixes the local time zone, so that the expected times do not depend on the machine.
    setenv("TZ", "UTC", 1);
    tzset();
    constexpr double kDay = 86400;
    constexpr double kTuesday = kStartTime + 5.5 * kDay;
    const std::pair<double, double> timesLeft[] = {
        {kStartTime, 5.5 * kDay}, {kTuesday - 2 * kDay, 2 * kDay}, {kTuesday - 30, 30}, {kTuesday, 7 * kDay}};
    // At the very moment of the tournament the answer is a full 7 days, not 0.
    for (const auto& [now, left] : timesLeft) {
        m_clock.setWallTime(now);
        EXPECT_EQ(WeekTournament::getTimeToNextTournament(), left);
    }

    m_clock.setWallTime(kStartTime);
    // The layer is built anew because the cases above left the wall clock on Tuesday; the new one
    // starts from `kStartTime`.
    LayerRepository::getInstance()->get<ScrollViewHomeComponent>()->remove();
    LayerRepository::getInstance()->get<ScrollViewHomeComponent>()->getComponent();
    scene().addChild(layerOfComponent<ScrollViewHomeComponent>());
    EXPECT_EQ(readCountdown(), "5 12 00 00 ");
    m_clock.setWallTime(kTuesday - 7.5);
    runFrames();
    // Part seconds are dropped: about 7.5 s left read as 07. Eight seconds later the tournament is
    // half a second past, and 7 days less that half second read as 6 23 59 59.
    EXPECT_EQ(readCountdown(), "0 00 00 07 ");
    runSeconds(8);
    EXPECT_EQ(readCountdown(), "6 23 59 59 ");
}

class BareHomeViewTest : public ComponentTest {
protected:
    // The boot is left to the test, because the cut-off layout must be in the folder before the
    // game reads it.
    BareHomeViewTest() : ComponentTest(Start::Manual) {}
};

TEST_F(BareHomeViewTest, AnUnreadableLayoutLeavesAScreenThatCanStillBeLeft) {
    std::filesystem::create_directories(m_folder / "exports/Scenes");
    writeFile("exports/Scenes/HomeLayer.xml", "<Layer");
    boot();
    EXPECT_EQ(countLogLines("HomeLayer.xml"), 1);
    screens().refresh();
    EXPECT_EQ(screenAfter("pause"), ScreenId::Settings);
}

}  // namespace
}  // namespace plumeo
