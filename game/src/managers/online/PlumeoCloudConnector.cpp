/*
 * Connects the framework's cloud client to the game: calls go out through `sendUnsaved`, and
 * replies come back as callbacks that post notifications. Rate replies are wrapped in a
 * `CloudReply`, friends in a `ReceivedFriends`, and the two observe helpers unwrap text and
 * replies for the handlers. A friends reply takes two steps, as the reader from `getFriendsReader`
 * makes the records that `getFriendsCallback` later receives. The single instance is made on first
 * use.
 */
#include "game/src/managers/online/PlumeoCloudConnector.h"

#include <optional>
#include <utility>

#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Values.h"
#include "framework/src/platform/Settings.h"
#include "game/src/data/SaveGame.h"
#include "game/src/managers/online/FacebookManager.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

namespace {

PlumeoCloudConnector* s_connector = nullptr;

void postReply(const char* notification, const Json::Value& reply) {
    engine::NotificationCenter::shared().post(notification, engine::make<CloudReply>(reply));
}

/// Level, coins, diamonds, best distance and the items owned, as the home screen and the shop count them.
std::string describeSave(const Json::Value& userData) {
    // Fills a translated template. With level 7 and 300 coins, "Level %level%, %coins% coins"
    // becomes "Level 7, 300 coins".
    const SaveGame::Summary summary = SaveGame::summarize(userData);
    std::string text = translate("CLOUD_CONFLICT_SUMMARY");
    for (const auto& [placeholder, value] : {std::pair{"%level%", summary.level},
                                             {"%coins%", summary.coins},
                                             {"%diamonds%", summary.diamonds},
                                             {"%distance%", summary.bestDistance},
                                             {"%items%", summary.items}}) {
        // A translation may leave a placeholder out, and its value is then skipped. Only the first
        // occurrence is replaced, so a second one would stay visible.
        if (const size_t at = text.find(placeholder); at != std::string::npos) {
            text.replace(at, std::string_view(placeholder).size(), std::to_string(value));
        }
    }
    return text;
}

}  // namespace

engine::Subscription observeText(const char* notification, std::function<void(const std::string&)> handler) {
    return engine::NotificationCenter::shared().observe(
        notification, [handler = std::move(handler)](engine::Object* object) {
            // The cast gives null for a missing object and for one of another type, so the handler
            // runs only with real text. That text belongs to the notification's object: a handler
            // that needs it later has to copy it.
            if (const auto* text = dynamic_cast<engine::String*>(object)) handler(text->getValue());
        });
}

engine::Subscription observeReply(const char* notification, std::function<void(const Json::Value&)> handler) {
    return engine::NotificationCenter::shared().observe(notification,
                                                        [handler = std::move(handler)](engine::Object* object) {
                                                            if (const auto* reply = dynamic_cast<CloudReply*>(object))
                                                                handler(reply->value);
                                                        });
}

PlumeoCloudConnector* PlumeoCloudConnector::sharedConnector() {
    if (!s_connector) s_connector = new PlumeoCloudConnector;
    return s_connector;
}

void PlumeoCloudConnector::destroyForTests() {
    // The pointer is cleared before the release, so code that runs during destruction no longer
    // finds the old connector through it.
    if (s_connector) std::exchange(s_connector, nullptr)->release();
    s_isLogEnabled = false;
}

PlumeoCloudConnector::PlumeoCloudConnector()
    : QVCloudConnector(ResourcesFinder::getFrameworkId("prod"), qv::settings().appKey, kCloudArchProd,
                       qv::kCloudAppPath, qv::kCloudQueueFileName, qv::settings().queueKey) {
    // Goes together with `destroyForTests`, which switches the log off again.
    s_isLogEnabled = true;
    setConflictDescriber(describeSave);
}

void PlumeoCloudConnector::sendUnsaved(const qv::QVCloudCall& call) {
    // The `false` is what keeps the call from being saved. Summaries, rates and stories all go
    // this way.
    addAndProcessRequest(createRequest(call, false));
}

void PlumeoCloudConnector::getConfigCallback(const std::string& reply) {
    engine::logDebug("PlumeoCloudConnector::getConfigCallback() > begin");
    // Observers learn only that the configuration has come; the text of the reply is just logged.
    engine::NotificationCenter::shared().post(kGetConfigNotification);
    engine::logDebug("PlumeoCloudConnector::getConfigCallback() > %s", reply.c_str());
}

qv::QVCloudReader PlumeoCloudConnector::getFriendsReader() const {
    // The result type of `readFriends` is lost behind the `void*` that `getFriendsCallback` gets.
    // Changing it means changing the cast there as well, because the compiler cannot check that
    // they match.
    return qv::readerOf(&FacebookManager::readFriends);
}

// Moves the records out instead of copying a list that may be long, so the caller's optional must
// not be read for them afterwards. A reply that could not be read is still posted, with no records
// in it.
void PlumeoCloudConnector::getFriendsCallback(void* friends) {
    engine::NotificationCenter::shared().post(
        kGetFriendsNotification,
        engine::make<ReceivedFriends>(std::move(*static_cast<std::optional<Ranking>*>(friends))));
}

void PlumeoCloudConnector::getAppleRatesCallback(const Json::Value& reply) {
    postReply(kGetAppleRatesNotifications, reply);
}

void PlumeoCloudConnector::getEuroRatesCallback(const Json::Value& reply) {
    postReply(kGetEuroRatesNotifications, reply);
}

}  // namespace plumeo
