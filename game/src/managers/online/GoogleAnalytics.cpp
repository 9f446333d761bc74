/*
 * Turns game events into custom dimensions, metrics, views, events and transactions on the one
 * shared tracker. Player values such as the level are read from `GameManager` at the moment of the
 * call, and a method that sends a view sets its dimensions first. The run counter is shared static
 * state: it numbers the result views and decides when a summary of the player goes to the cloud
 * connector.
 */
#include "game/src/managers/online/GoogleAnalytics.h"

#include "engine/src/core/Log.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/googleanalytics/QVGoogleAnalyticsTracker.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"

namespace plumeo {

namespace {

/// The indexes under which the service knows the custom values.
enum Dimension : unsigned {
    // The numbers are spelled out because they are the service's own: the list skips 4, and
    // renumbering an entry would report its value under another index.
    Version = 1,
    LevelAtStart = 2,
    CurrentLevel = 3,
    DaysSinceSignUp = 5,
    SocialSession = 6,
    FriendCount = 7,
    ProductBought = 8,
};
// Only the first has a number and the rest count on from it, so `DiamondsSpent` is 5. A new metric
// belongs at the end; in the middle it would shift those after it.
enum Metric : unsigned { Runs = 1, CoinsEarned, CoinsSpent, DiamondsEarned, DiamondsSpent };

// Both the interval between two summaries and the `nbScore` that each one reports.
constexpr int kRunsPerSummary = 5;

qv::QVGoogleAnalyticsTracker& tracker() {
    return *qv::QVGoogleAnalyticsTracker::sharedTracker();
}

void setDimension(Dimension index, int value) {
    tracker().setCustomDimension(index, std::to_string(value).c_str());
}

void reportLevel(Dimension index = CurrentLevel) {
    setDimension(index, GameManager::getInstance()->getLevel());
}

// The label joins key and id without a separator: `run` and 3 give `run3`. A finished mission
// leaves `value` empty, a bought one passes its price.
void sendMissionEvent(const char* category, const std::string& key, int id, std::optional<std::uint64_t> value = {}) {
    tracker().sendEvent(category, key.c_str(), (key + std::to_string(id)).c_str(), value);
}

void sendPlayerSummary() {
    const GameManager* game = GameManager::getInstance();
    Json::Value summary;
    summary["bestscore"] = game->getBestScore();
    summary["nbScore"] = kRunsPerSummary;
    summary["payments"] = game->getNbPayements();
    summary["items"] = game->getNumberOfItemsBought();
    summary["achievements"] = game->getNbMissionDone();
    const std::string text = qv::json::styled(summary);
    engine::logDebug("%s", text.c_str());

    PlumeoCloudConnector* cloud = PlumeoCloudConnector::sharedConnector();
    cloud->sendUnsaved(cloud->setCRM(text));
}

}  // namespace

void GoogleAnalytics::sendAnalyticsAtBeginning() {
    const GameManager* game = GameManager::getInstance();
    tracker().setCustomDimension(Version, game->isVersionFee() ? "free" : "paid");
    reportLevel(LevelAtStart);
    reportLevel();
    tracker().setCustomDimension(SocialSession, game->isConnectedToFacebook() ? "on" : "off");
    // Without a session the count is left unset, not reported as 0.
    if (game->isConnectedToFacebook()) setDimension(FriendCount, game->getNbFriends());
    tracker().sendView("app/play/");
}

void GoogleAnalytics::sendAnalyticsResults() {
    reportLevel();
    setDimension(DaysSinceSignUp, NOMBRE_JOUR_DEPUIS_INSCRIPTION);
    tracker().setCustomMetric(Runs, 1);
    // Counted before the view, so the first run of a process reports `ID=1`, and the summary goes
    // out at runs 5, 10, 15 and so on.
    ++NOMBRE_PARTIES_SESSION;
    tracker().sendView("app/play/myresult?ID=" + std::to_string(NOMBRE_PARTIES_SESSION));
    if (NOMBRE_PARTIES_SESSION % kRunsPerSummary == 0) sendPlayerSummary();
}

// Only sets the metric; no view or event is sent here. Any type but `MONEY_CREDIT` counts as
// diamonds.
void GoogleAnalytics::sendAnalyticsEarnMoney(MoneyType type, int amount) {
    tracker().setCustomMetric(type == MONEY_CREDIT ? CoinsEarned : DiamondsEarned, amount);
}

void GoogleAnalytics::sendAnalyticsUseMoney(MoneyType type, int amount) {
    tracker().setCustomMetric(type == MONEY_CREDIT ? CoinsSpent : DiamondsSpent, amount);
}

void GoogleAnalytics::sendAnalyticsLevelUp() {
    reportLevel();
    tracker().sendView("app/play/levelup?lvl=" + std::to_string(GameManager::getInstance()->getLevel()));
}

void GoogleAnalytics::sendAnalyticsShare(const char* target) {
    tracker().sendSocial("Facebook", "share", target);
}

void GoogleAnalytics::sendAnalyticsBuyItem(MoneyType type, const std::string& name, int price) {
    tracker().sendEvent("item_interraction", type == MONEY_CREDIT ? "buy_store_item" : "buy_unlock_item", name.c_str(),
                        price);
}

void GoogleAnalytics::sendAnalyticsMissionDone(const std::string& missionKey, int id) {
    sendMissionEvent("mission", missionKey, id);
}

void GoogleAnalytics::sendAnalyticsBuyMission(const std::string& missionKey, int id, int price) {
    sendMissionEvent("buy_mission", missionKey, id, price);
}

// The price is in millionths, so 1990000 means 1.99. Revenue and the single item line get the same
// amount, with a quantity of 1, so that they agree. The currency is fixed to EUR and nothing is
// converted here.
void GoogleAnalytics::sendAnalyticsInApp(MoneyType type, std::int64_t priceMicros, const std::string& productId) {
    auto* transaction = qv::QVGoogleAnalyticsTransaction::create(productId, "", "EUR");
    transaction->setRevenueMicros(priceMicros);
    transaction->addItem(productId, productId, type == MONEY_CREDIT ? "moneyCredits" : "diamond", priceMicros, 1);
    tracker().sendTransaction(transaction);

    reportLevel();
    tracker().setCustomDimension(ProductBought, productId.c_str());
    tracker().sendView("@app/play/store/success");
}

}  // namespace plumeo
