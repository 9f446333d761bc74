#pragma once

#include <cstdint>
#include <string>

#include "game/src/data/money/MoneyType.h"

namespace plumeo {

/// Everything that the game tells its analytics service.
class GoogleAnalytics {
public:
    /// Runs ended since the process started.
    static inline int NOMBRE_PARTIES_SESSION = 0;
    /// Days since the player signed up. Nothing counts them, so it is reported as 0.
    static inline int NOMBRE_JOUR_DEPUIS_INSCRIPTION = 0;

    static void sendAnalyticsAtBeginning();
    /// At the end of a run. Every fifth also sends a summary of the player to the cloud service.
    static void sendAnalyticsResults();
    static void sendAnalyticsEarnMoney(MoneyType type, int amount);
    static void sendAnalyticsUseMoney(MoneyType type, int amount);
    /// Once the level has risen.
    static void sendAnalyticsLevelUp();
    static void sendAnalyticsShare(const char* target);
    static void sendAnalyticsBuyItem(MoneyType type, const std::string& name, int price);
    static void sendAnalyticsMissionDone(const std::string& missionKey, int id);
    static void sendAnalyticsBuyMission(const std::string& missionKey, int id, int price);
    static void sendAnalyticsInApp(MoneyType type, std::int64_t priceMicros, const std::string& productId);
};

}  // namespace plumeo
