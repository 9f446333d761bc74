/*
 * Builds a post from the result on screen, hands it to the Facebook connector, and moves the
 * screens on when the bridge calls back. One table drives all of this: share() finds the row of a
 * screen, and the constructor has registered that row's callback name beforehand. The manager must
 * therefore exist when the dialog ends, and its destructor takes the callbacks away again.
 */
#include "game/src/managers/ShareManager.h"

#include <algorithm>

#include "engine/src/bridge/Bridge.h"
#include "framework/src/network/facebook/QVFacebookConnector.h"
#include "framework/src/platform/Settings.h"
#include "framework/src/utils/Strings.h"
#include "game/src/data/ScreenId.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/managers/online/GoogleAnalytics.h"
#include "game/src/utils/LocalTime.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

namespace {

// Shared by all registrations here, so that the destructor can remove them with one call.
constexpr const char* kCallbackGroup = "ShareManager";
// Ends with an open parameter, which share() fills with the date, as in "utm_campaign=2024-03-09".
constexpr const char* kLinkQuery =
    "?&referrer=utm_source%3Dinapp%26utm_medium=opengraph%26utm_content%3Dbeatfriend%26utm_campaign=";

// What one shareable screen needs for its post. The screen id is the key by which rows are found,
// so it must be unique in the table.
struct Post {
    int screenId;
    /// Followed by "_TITLE" for the caption, and by "_DESCRIPTION".
    const char* textKey;
    const char* picture;
    // Both registered with the bridge and passed to the connector; a name that differed between
    // the two would leave the player on the shared screen.
    const char* callback;
    const char* analyticsTarget;
};

// A new row gets its callback registered without further code, but its description needs a case in
// getReplacements().
constexpr Post kPosts[] = {
    {ScreenId::BeatFriend, "SHARE_BEATFRIEND", "SHARE_BESTSCORE.png", "ShareManager::shareBeatFriendCallback",
     "beat_friend"},
    {ScreenId::NewRecord, "SHARE_BEST_SCORE", "SHARE_BESTSCORE.png", "ShareManager::shareBestScoreCallback",
     "best_score"},
    {ScreenId::NextLevel, "SHARE_LEVEL_UP", "SHARE_LVLUP.png", "ShareManager::shareLevelUpCallback", "level_up"},
    {ScreenId::WeekResult, "SHARE_TOURNAMENT_RESULTS", "SHARE_BESTSCORE.png", "ShareManager::shareWeekResultCallback",
     "week_result"},
};

/// The placeholders of a post's description, with what takes their place.
std::vector<std::pair<const char*, std::string>> getReplacements(const Post& post) {
    using std::to_string;
    const GameManager* game = GameManager::getInstance();
    const std::string name = game->getUsername();
    const std::string title = translate("TITLE");
    switch (post.screenId) {
        case ScreenId::BeatFriend:
            // Placeholders are matched as whole pieces of text, not formatted, so a translation
            // may put them in any order. With a score of 1200, "%1$d" becomes "1200".
            return {{"%1$d", to_string(game->getRun().getFigures().score)}, {"%2$@", title}};
        case ScreenId::NewRecord:
            return {{"%1$@", name}, {"%2$d", to_string(game->getBestScore())}};
        case ScreenId::NextLevel:
            return {{"%1$@", name}, {"%2$d", to_string(game->getLevel())}, {"%3$@", ""}, {"%4$@", title}};
        // Stands for the week result, the one screen of the table without a case of its own.
        default:
            return {{"%1$@", name}, {"%2$d", to_string(game->getPlaceInTournament())}, {"%3$@", title}};
    }
}

void finishSharing(const Post& post) {
    GoogleAnalytics::sendAnalyticsShare(post.analyticsTarget);
    // The level screen is a detour from the missions; the others are steps of the queue.
    if (post.screenId == ScreenId::NextLevel) {
        screenRequests().back();
    } else {
        screenRequests().next(false);
    }
}

}  // namespace

ShareManager::ShareManager() {
    engine::Bridge& bridge = engine::Bridge::shared();
    for (const Post& post : kPosts) {
        // The capture refers to the table row itself, which has static storage, so it stays valid
        // after the loop and for as long as the callback is registered.
        bridge.addCallback(kCallbackGroup, post.callback, [&post](engine::Dictionary*) { finishSharing(post); });
    }
    // Has no row in the table: it returns to the previous screen and sends no analytics.
    bridge.addCallback(kCallbackGroup, "ShareManager::shareMoneyCallback",
                       [](engine::Dictionary*) { screenRequests().back(); });
}

ShareManager::~ShareManager() {
    engine::Bridge::shared().removeCallbacks(kCallbackGroup);
}

void ShareManager::share(int kind) {
    const Post* post = std::ranges::find(kPosts, kind, &Post::screenId);
    // A kind without a row ends here, before any text is built or the dialog opened.
    if (post == std::end(kPosts)) return;

    const std::string link = qv::settings().sharePageURL + kLinkQuery + currentDateTime();
    const std::string picture = ResourcesFinder::getUrlShareImages(post->picture);
    const std::string caption = translateFormat("%s_TITLE", post->textKey);
    const std::string description = getDescription(kind);

    qv::QVFacebookConnector::sharedConnector()->share(link.c_str(), picture.c_str(), caption.c_str(),
                                                      description.c_str(), post->callback);
}

std::string ShareManager::getDescription(int kind) {
    const Post* post = std::ranges::find(kPosts, kind, &Post::screenId);
    if (post == std::end(kPosts)) return {};

    std::string description = translateFormat("%s_DESCRIPTION", post->textKey);
    for (const auto& [placeholder, text] : getReplacements(*post)) {
        // Each pass works on the result of the one before, so the replacements add up in a single
        // text.
        description = qv::replace(description, placeholder, text);
    }
    return description;
}

std::string ShareManager::currentDateTime() {
    return formatTime("%Y-%m-%d");
}

}  // namespace plumeo
