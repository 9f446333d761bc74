/*
 * Builds a story for each kind of event and posts it through the cloud connector. Every public
 * method ends in `postStory`, which checks the session, writes title, description and image as
 * JSON, and queues the call with the player's access token. The methods themselves only choose the
 * action, the object and the texts.
 */
#include "game/src/managers/online/OpenGraphs.h"

#include "engine/src/core/Log.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/facebook/QVFacebookConnector.h"
#include "game/src/data/ScreenId.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/managers/ShareManager.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

namespace {

void postStory(const char* action, const char* object, const std::string& title, const std::string& description,
               const std::string& image = "share.png") {
    const qv::QVFacebookConnector* network = qv::QVFacebookConnector::sharedConnector();
    // Checked before anything is built, since the call below needs the access token of an open
    // session.
    if (!network->getIsSessionOpen()) return;

    Json::Value story;
    story["title"] = title;
    story["description"] = description;
    story["image"] = image;
    const std::string text = qv::json::styled(story);
    engine::logDebug("%s", text.c_str());

    PlumeoCloudConnector* cloud = PlumeoCloudConnector::sharedConnector();
    // The story is queued as an unsaved call, so one that has not gone out is not kept for the
    // next start.
    cloud->sendUnsaved(cloud->sendOpenGraph(network->getAccessToken(), action, object, text));
}

// `kind` names both the action and the object. The score takes the place of `%score%` in the
// translated title.
void postScore(const char* kind, int score) {
    postStory(kind, kind, translateReplacing("HOME_SCORE_VALUE", "%score%", std::to_string(score)),
              translate("SHARE_DESCRIPTION"));
}

}  // namespace

void OpenGraphs::sendOpenGraphBestScore(int score) {
    postScore("high_score", score);
}

void OpenGraphs::sendOpenGraphScore(int score) {
    postScore("score", score);
}

void OpenGraphs::sendOpenGraphLevelUp(int level) {
    postStory("level_up", "level", translate("LABEL_LEVEL") + " " + std::to_string(level),
              ShareManager::getDescription(ScreenId::NextLevel));
}

void OpenGraphs::sendOpenGraphBuyItem(const ItemShop* item) {
    // The description stays empty, and the item's own sprite replaces the default `share.png`.
    postStory("unlock", "item", item->getTitle(), "", item->getUrlSprite());
}

void OpenGraphs::sendOpenGraphMissionDone(const Mission* mission) {
    // These three types end the method before a story is made; a mission of another type is
    // posted. A further type to keep quiet about goes in this list.
    for (const char* slight : {MissionType::DISPLAYSHOP, MissionType::USEITEM_BACK, MissionType::ROLLHEAD}) {
        if (mission->getType() == slight) return;
    }
    postStory("achievement", "achievement", mission->getTitle(), mission->getDescriptionEnd());
}

}  // namespace plumeo
