/*
 * Plays an ad service and a picture host on a loopback server and checks what an ad slot shows,
 * asks for and reports. A test scripts the next ad description with offer() or reply(), lets
 * frames and transfers pass with wait() or restart(), then looks at the single child of the
 * display target and at the paths the server was asked for. The scripted reply is shared between
 * the tests and the server's handler under a mutex. The requests pile up in the server, and an
 * index remembers how many of them a test has already read. The parsing of a description is tested
 * on its own, without the server.
 */
#include <gmock/gmock.h>

#include "engine/src/render/Picture.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Inspection.h"
#include "engine/src/widgets/Menu.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/adserver/QVAdServerConnector.h"
#include "framework/src/platform/QVSharedInfos.h"
#include "framework/src/platform/Settings.h"
#include "framework/tests/support/FrameworkTest.h"
#include "framework/tests/support/LoopbackServer.h"

namespace qv {
namespace {

using engine::Color;
using engine::makeRef;
using engine::Rect;
using engine::Size;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSlotId = 7;
constexpr char kFetchPath[] = "/adserver/mobileadservice";

TEST(AdDescription, AValueOfTheWrongKindCountsAsAbsent) {
    // The value is pasted in as raw JSON, so a text has to bring its own quotes. The leading
    // comment is in every input, so each check also shows that a JSON comment does no harm.
    const auto read = [](const std::string& key, const std::string& value) {
        return QVAdServerDescription::parse("/* comment */ {\"" + key + "\":" + value + '}').value();
    };
    for (const char* value : {"30", R"("30")"}) EXPECT_EQ(read("refresh", value).refresh, 30u);
    // Cut to 32 bits, 99999999999 would come out as 1215752191. A number that does not fit must
    // give 0 instead of such a remainder.
    for (const char* value : {"null", "-1", "true", "[1]", R"("soon")", R"("99999999999")"}) {
        EXPECT_EQ(read("refresh", value).refresh, 0u) << value;
    }
    EXPECT_EQ(read("minTime", R"("2.5")").minTime, 2.5f);
    // Unlike refresh, minTime is read from a text only, so the bare 5 counts as absent. "1e99" is
    // a valid number but lies beyond the range of a float, which ends near 3.4e38.
    for (const char* value : {"5", R"("inf")", R"("nan")", R"("-1")", R"("1e99")", R"("")"}) {
        EXPECT_EQ(read("minTime", value).minTime, 0) << value;
    }
    // Six hex digits in either case and without a number sign, two for each channel: 0b, 57, ff.
    // Anything else leaves the default, which is white for the background and black for the text.
    EXPECT_EQ(read("bgcolor", R"("0b57Ff")").backgroundColor, (Color{0x0b, 0x57, 0xff}));
    EXPECT_EQ(read("bgcolor", "255").backgroundColor, engine::kWhite);
    EXPECT_EQ(read("textcolor", R"("")").textColor, engine::kBlack);
    // 5000 open brackets must give an empty result. Neither an exception nor a stack used up by
    // the nesting may come out of parse().
    EXPECT_FALSE(QVAdServerDescription::parse(std::string(5000, '[')));
}

/// A started slot, whose display target is 640 by 100 at the centre of the view. The screen scale is 2.
class AdServer : public FrameworkTest {
protected:
    AdServer() {
        editSettings().adHost = m_server.getHost();
        m_target->setContentSize({640, 100});
        // The view is 960 by 640, so 160 + 640 / 2 = 480 and 270 + 100 / 2 = 320 put the middle of
        // the target on the middle of the view.
        m_target->setPosition({160, 270});
        scene().addChild(m_target);
        m_connector->addSlot(makeRef<QVAdServerSlot>(kSlotId, QVAdServerSlot::kAdArchProd));
        slot().setDisplayTarget(m_target);
        m_connector->startSlot(kSlotId);
    }

    // Follows m_connector without a check, so it must not be called once a test has let go of the
    // connector.
    QVAdServerSlot& slot() const { return *m_connector->getSlot(kSlotId); }
    // Null also when the target has more than one child, so a test that finds an ad knows that the
    // one before it has been taken away.
    QVAdServerAd* shownAd() const {
        const auto& children = m_target->getChildren();
        return children.size() == 1 ? dynamic_cast<QVAdServerAd*>(children.front().get()) : nullptr;
    }

    /// "/WxH" is a picture of that size.
    LoopbackServer::Reply serve(const LoopbackServer::Request& request) {
        // "/40x20" yields both numbers and a PNG of 40 by 20. Paths such as "/pixel" or "/broken"
        // yield none and fall through to the text replies.
        if (int width, height; std::sscanf(request.path.c_str(), "/%dx%d", &width, &height) == 2) {
            return {*engine::Picture(width, height).encode(engine::Picture::Encoding::Png)};
        }
        const std::scoped_lock lock(m_mutex);
        // Whatever is neither the fetch nor a size gets a text that cannot be decoded as a
        // picture. The tests use that for a broken picture.
        return {request.path == kFetchPath ? m_reply : "no picture"};
    }

    void reply(const std::string& body) {
        const std::scoped_lock lock(m_mutex);
        m_reply = body;
    }

    // The four keys set here overwrite those of the same name in `others`, which is therefore only
    // good for additional ones.
    void offer(const char* type, const std::string& picturePath, const std::string& others = "{}") {
        Json::Value description = jsonOf(others);
        description["type"] = type;
        description["image"] = m_server.getUrl(picturePath);
        description["pixel"] = m_server.getUrl("/pixel");
        description["clickcount"] = m_server.getUrl("/count");
        reply(json::compact(description));
    }

    /// On a network that takes no time.
    void wait(float seconds) {
        // Transfers are finished after each step, so the time that passes is that of the slot's
        // own timers. The sum of steps may overshoot `seconds` by up to one frame.
        for (float elapsed = 0; elapsed < seconds; elapsed += kFrame) {
            runFrames();
            finishTransfers();
        }
    }

    void restart() {
        slot().stop(true, true);
        slot().start();
        // Long enough for the fetch, the pixel and the picture. The constructor's start adds no
        // fetch of its own when no frame has run before this call.
        wait(1.1f);
    }

    /// What the server was asked since the last call.
    std::vector<std::string> takeRequests() {
        // A request still in flight has to reach the server before the list is read, or it would
        // turn up in the next call instead.
        finishTransfers();
        const auto requests = m_server.getRequests();
        std::vector<std::string> targets;
        while (m_taken < requests.size()) targets.push_back(requests[m_taken++].target);
        // These are targets, with the query, while serve() compares paths without it. That is why
        // a click shows up here with all its values.
        return targets;
    }

    // Guards m_reply. Both stand before m_server because its handler uses them: members are built
    // in this order and destroyed in reverse, so they exist for as long as the server does.
    std::mutex m_mutex;
    std::string m_reply;
    size_t m_taken = 0;
    LoopbackServer m_server{std::bind_front(&AdServer::serve, this)};
    engine::Ref<engine::Node> m_target = makeRef<engine::Node>();
    engine::Ref<QVAdServerConnector> m_connector = makeRef<QVAdServerConnector>();
};

TEST_F(AdServer, EachKindIsShownAndReportsAClickWithItsValuesEscaped) {
    QVSharedInfos::setZPID("z&1");
    for (const char* type : {"banner", "text", "interstitial"}) {
        SCOPED_TRACE(type);
        // Unescaped, this cid would add a second uid field at the ampersand and cut the query off
        // at the number sign. Escaped, it stays one value: a%20b%26uid%3D%23.
        offer(type, "/40x20",
              R"({"cid": "a b&uid=#", "url": "https://shop.invalid/", "clickurl": "http://127.0.0.1:1"})");
        restart();
        ASSERT_TRUE(shownAd());
        EXPECT_THAT(takeRequests(), ElementsAre(kFetchPath, "/pixel", "/40x20"));

        // The openURL message of the round before would otherwise be counted along with the one
        // from this tap.
        sentTo("network").clear();
        tap(*m_target);
        EXPECT_THAT(takeRequests(), ElementsAre("/count",
                                                "/adserver/mobileadservice/click?slotId=7&cid=a%20b%26uid%3D%23"
                                                "&uid=test-device&zpid=z%261&openudid=&odin=&ifa=&adtrackenabled=0"));
        EXPECT_THAT(sentTo("network"), ElementsAre(jsonOf(R"({"method": "openURL", "url": "https://shop.invalid/"})")));
    }

    // The very first request is the fetch of the banner round. Its form escapes values as the
    // click's query does, and sends a value that is not known as an empty field.
    const LoopbackServer::Request fetch = m_server.getRequests().front();
    EXPECT_EQ(fetch.method, "POST");
    EXPECT_EQ(fetch.headers.at("User-Agent"), "test-agent");
    EXPECT_EQ(fetch.body,
              "slotId=7&uid=test-device&locale=en_US&connectionType=wifi&OS=android&zpid=z%261&openudid=&odin=&ifa="
              "&adtrackenabled=0");
    EXPECT_THAT(m_errorLines, IsEmpty());
}

TEST_F(AdServer, ABannerFillsItsTargetUntilTheRefreshReplacesIt) {
    offer("text", "/20x20", R"({"text": "Fly!", "refresh": "30"})");
    wait(1.1f);
    EXPECT_TRUE(showsText("Fly!"));
    EXPECT_EQ(shownAd()->getBoundsInView(), m_target->getBoundsInView());

    offer("banner", "/80x50", R"({"refresh": 5})");
    // This makes 30.6 seconds since the start, and the text still stands. One second later its
    // refresh of 30 has run out and the banner has taken its place.
    wait(29.5f);
    EXPECT_TRUE(showsText("Fly!"));
    wait(1);
    EXPECT_FALSE(showsText("Fly!"));
    EXPECT_EQ(shownAd()->getBoundsInView(), m_target->getBoundsInView());

    // The 5 seconds of the banner before bring this one. It names no refresh and so stays for the
    // rest of the minute: text, banner and banner make the count of 3.
    offer("banner", "/80x50");
    wait(60);
    EXPECT_EQ(slot().getRefreshCount(), 3);
    takeRequests();
    tap(*m_target);
    EXPECT_THAT(takeRequests(), ElementsAre("/count")) << "without a campaign, a click is only counted";
}

TEST_F(AdServer, ThumbnailsKeepToTheEndsOfATextBanner) {
    // The sprites' positions are at half the size of the view, so the target is 640 / 2 = 320 wide
    // there. Mirrored at its ends, the small pictures sit at 25 and 295, the large ones at 43 and
    // 277.
    for (const auto& [picture, inset] : {std::pair{"/20x20", 25.f}, {"/200x200", 43.f}}) {
        offer("text", picture);
        restart();
        std::vector<float> centers;
        shownAd()->forEachInTree([&](engine::Node& node) {
            if (dynamic_cast<engine::Sprite*>(&node)) centers.push_back(node.getPositionX());
        });
        EXPECT_THAT(centers, ElementsAre(inset, 320 - inset));
    }
}

TEST_F(AdServer, JunkIsFollowedByAnotherFetchTenSecondsLater) {
    // The first fetch gets the empty m_reply, which is junk already. Each round thus begins with
    // one fetch done and a pause under way, and the junk set in a round is served to the fetch
    // that ends it.
    wait(1.5f);
    // Apart from its length this is a proper banner with a usable picture, so only the 65536
    // letters of the note can be what gets it refused.
    const std::string oversized = R"({"type": "banner", "image": ")" + m_server.getUrl("/80x50") + R"(", "note": ")" +
                                  std::string(65'536, 'x') + "\"}";
    for (const std::string_view junk :
         {oversized.c_str(), "<html>", "[1]", "7", R"({"type": 3})", R"({"type": "video"})"}) {
        EXPECT_THAT(takeRequests(), ElementsAre(kFetchPath)) << junk;
        reply(std::string(junk));
        wait(9);
        EXPECT_THAT(takeRequests(), IsEmpty()) << junk;
        wait(1);
    }
    offer("banner", "/80x50");
    wait(10);
    EXPECT_TRUE(shownAd());
}

TEST_F(AdServer, AnAdWithoutAUsablePictureGivesWayToTheNext) {
    // Past the side of the largest view, a picture is refused before it is decoded.
    for (const char* type : {"banner", "text", "interstitial"}) {
        for (const char* unusable : {"/broken", "/2049x1"}) {
            offer(type, unusable);
            restart();
            // The fetch after the unusable picture gets an ad that names no picture at all, and
            // the one after that a good ad. Each follows within 1.1 seconds, not after the ten
            // that junk costs.
            reply(json::compact(json::objectOf({{"type", type}})));
            wait(1.1f);
            EXPECT_FALSE(shownAd()) << type << unusable;
            offer(type, "/40x20");
            wait(1.1f);
            EXPECT_TRUE(shownAd()) << type << unusable;
        }
    }
}

TEST_F(AdServer, AnInterstitialIsFittedToTheView) {
    struct Case {
        const char* picture;
        Size frame;
        float scale;
        float rotation;
    };
    // The frame is the scaled picture plus 15 times the scale: 200 by 100 at 4 gives 800 + 60 by
    // 400 + 60. It has to stay below 960 by 640, so 465 by 100 is shown at 1, since at 2 it would
    // be 930 + 30 = 960 wide. An upright picture is turned by 90 degrees and its sides change
    // places: 300 by 450 at 2 gives 900 + 30 by 600 + 30.
    const Case cases[] = {
        {"/200x100", {860, 460}, 4, 0},  {"/100x200", {860, 460}, 4, 90}, {"/300x200", {630, 430}, 2, 0},
        {"/300x450", {930, 630}, 2, 90}, {"/480x320", {495, 335}, 1, 0},  {"/465x100", {480, 115}, 1, 0},
        {"/400x700", {715, 415}, 1, 90},
    };
    for (const auto& [picture, frame, scale, rotation] : cases) {
        SCOPED_TRACE(picture);
        offer("interstitial", picture);
        restart();
        const engine::Node* poster = engine::findVisibleButton("onClick");
        ASSERT_TRUE(poster);
        // The expected frame is centred in the view: one of 860 by 460 has its corner at 480 - 430
        // = 50 and 320 - 230 = 90.
        EXPECT_EQ(poster->getBoundsInView(), (Rect{engine::Point{480, 320} - frame.center(), frame}));
        EXPECT_EQ(poster->getChildren().back()->getScale(), scale);
        EXPECT_EQ(poster->getChildren().back()->getRotation(), rotation);
    }
    // Even at scale 1 the frame would be 715 high in a view of 640, and no smaller scale is tried.
    offer("interstitial", "/700x700");
    restart();
    EXPECT_FALSE(shownAd());
}

TEST_F(AdServer, AnInterstitialHoldsTheViewUntilItIsClosedAndComesOncePerStart) {
    int tapsBehind = 0;
    // A menu item over the whole view, placed behind the ad, counts the taps that get past it.
    auto* behind = engine::make<engine::MenuItem>(nullptr, nullptr, [&](engine::Node*) { ++tapsBehind; });
    behind->setContentSize({960, 640});
    scene().addChild(engine::make<engine::Menu>(behind), -1);

    offer("interstitial", "/200x100", R"({"minTime": "2", "maxTime": "6", "refresh": 1})");
    wait(2.5f);
    tap({5, 5});
    EXPECT_EQ(tapsBehind, 0);
    EXPECT_FALSE(engine::findVisibleButton("close"));
    wait(1);
    takeRequests();
    // The frame of this picture runs from 50, 90 to 910, 550, and the button is centred on that
    // corner: 882 + 28 = 910 and 522 + 28 = 550.
    EXPECT_EQ(engine::findVisibleButton("close")->getChildren().front()->getBoundsInView(),
              (Rect{{882, 522}, {56, 56}}));
    // This point is inside the frame as well as inside the button. The button has to win, so no
    // click may be reported.
    tap({905, 545});
    EXPECT_THAT(takeRequests(), IsEmpty()) << "the button lies over the picture's corner";
    wait(10);
    EXPECT_FALSE(shownAd());
    tap({5, 5});
    EXPECT_EQ(tapsBehind, 1);

    m_connector->stopAllSlots();
    m_connector->startSlot(kSlotId);
    // The refresh of 1 second had brought another ad during the first showing. It was kept for the
    // next start, which is why it is up after a tenth of a second.
    wait(0.1f);
    EXPECT_TRUE(shownAd()) << "the ad that was held back";
    // 0.1 + 5.5 = 5.6 seconds are still within the maxTime of 6. At 6.6 the ad has gone without a
    // tap.
    wait(5.5f);
    EXPECT_TRUE(shownAd());
    wait(1);
    EXPECT_FALSE(shownAd());
}

TEST_F(AdServer, AStoppedSlotClearsItsTargetAndFallsSilent) {
    offer("banner", "/80x50", R"({"refresh": 2})");
    wait(0.6f);
    // The slot is running already, and this start must not set it back: the ad is due 0.6 + 0.5 =
    // 1.1 seconds after the first one.
    m_connector->startSlot(kSlotId);
    wait(0.5f);
    EXPECT_TRUE(shownAd());
    takeRequests();

    EXPECT_TRUE(m_connector->stopSlot(kSlotId));
    // With a refresh of 2 seconds, a slot still running would have fetched again in this time.
    wait(5);
    EXPECT_FALSE(shownAd());
    EXPECT_THAT(takeRequests(), IsEmpty());
    // No slot was ever added under 8, so both calls answer false.
    EXPECT_FALSE(m_connector->startSlot(8) || m_connector->stopSlot(8));
}

TEST_F(AdServer, ATakenIdKeepsItsSlotAndTheArchPicksTheAddress) {
    editSettings().devAdHost = "dev.invalid";
    const auto rival = makeRef<QVAdServerSlot>(kSlotId, QVAdServerSlot::kAdArchDev);
    m_connector->addSlot(rival);
    EXPECT_NE(&slot(), rival.get());
    EXPECT_EQ(rival->getFetchURL(), "http://dev.invalid/zembrol-account/public/adserver/mobileadservice");
    // 7 is none of the named values, and such a slot falls back to the address of production.
    EXPECT_EQ(makeRef<QVAdServerSlot>(1, QVAdServerSlot::Arch{7})->getFetchURL(), m_server.getUrl(kFetchPath));
}

TEST_F(AdServer, APictureMayArriveAfterTheSlotHasGone) {
    slot().makeImageBannerAd(json::objectOf({{"image", m_server.getUrl("/80x50")}}));
    const engine::Ref<QVAdServerAd> ad = slot().getCachedAd();
    EXPECT_EQ(ad->getSlot(), &slot());
    // The connector goes and the slot with it, while the picture is still on its way. The ad lives
    // on through the reference held here and must answer null for its slot, not a dangling
    // pointer.
    m_connector = nullptr;
    wait(2);
    EXPECT_TRUE(ad->getIsCached());
    EXPECT_EQ(ad->getSlot(), nullptr);
    EXPECT_FALSE(shownAd());
    EXPECT_THAT(takeRequests(), ElementsAre("/80x50"));
}

}  // namespace
}  // namespace qv
