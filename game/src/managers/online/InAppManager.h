#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

#include "engine/src/core/Ref.h"
#include "engine/src/core/Subscription.h"
#include "game/src/utils/Bag.h"

namespace engine {
class Array;
}

namespace plumeo {

class InAppProduct;

/// The packs of coins and diamonds that the platform's store sells.
class InAppManager {
public:
    InAppManager();

    /// Asks the store for its products, unless it has answered.
    void load();
    bool isInitialized() const { return m_isInitialized; }

    /// In the order of their ids. While no product is known they are empty, and call `load`.
    Bag<InAppProduct*> getCoinPacks();
    Bag<InAppProduct*> getDiamondPacks();
    /// Does nothing before the store has answered.
    void purchasePack(const InAppProduct* product);
    /// Asks the store for what the account bought before; what it gives back comes as purchases.
    void restorePurchases();
    /// The price converted by the two exchange rates, which follow the product list.
    float calculatePriceOfProduct(const InAppProduct* product) const;

private:
    Bag<InAppProduct*> getPacks(const char* kind);
    void packsReceived(const engine::Array& products);
    void packPurchased(const std::string& id);
    void getAppleRates();
    void getEuroRates();
    void appleRatesReceived(const Json::Value& reply);
    void euroRatesReceived(const Json::Value& reply);

    bool m_isInitialized = false;
    float m_appleRate = 0;
    float m_euroRate = 0;
    std::string mCurrencyCode;
    std::map<std::string, engine::Ref<InAppProduct>> m_products;
    std::vector<engine::Subscription> m_observations;
};

}  // namespace plumeo
