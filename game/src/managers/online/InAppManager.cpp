/*
 * Builds the list of packs from the store's answer and turns purchases into rewards, with
 * notifications carrying each answer. `load` starts the billing manager; its product list reaches
 * `packsReceived`, which rebuilds `m_products` and then has both exchange rates fetched for the
 * currency it found. A purchase comes back to `packPurchased`, which looks the id up in
 * `m_products` and hands the pack to `GameManager`. The product list therefore has to arrive
 * before a purchase can be credited.
 */
#include "game/src/managers/online/InAppManager.h"

#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/billing/QVBillingManager.h"
#include "game/src/data/money/InAppProduct.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/src/utils/Saturating.h"

namespace plumeo {

namespace {

/// A product's id holds one of these.
constexpr const char* kCoinPack = "coins_pack";
constexpr const char* kDiamondPack = "diamonds_pack";

constexpr std::int64_t kMicrosPerUnit = 1'000'000;

/// A price that makes no sense counts as one unit of the currency.
std::int64_t parsePrice(const std::string& text) {
    constexpr double kHighestPrice = 1e18;
    const double micros = std::strtod(text.c_str(), nullptr);
    // Text without a number gives 0 and so falls back to 1000000, while "990000" stays 990000. The
    // upper bound keeps the cast within 64 bits, whose limit is about 9.2e18; infinity and NaN
    // fail the comparisons too.
    return micros > 0 && micros <= kHighestPrice ? static_cast<std::int64_t>(micros) : kMicrosPerUnit;
}

engine::Ref<InAppProduct> createPack(const qv::QVBillingProduct& product) {
    auto pack = engine::makeRef<InAppProduct>(product.getProductId());
    pack->setName(product.getTitle());
    pack->setPriceToSprint(product.getPrice());
    pack->setPrice(parsePrice(product.getPriceAmountMicros()));
    // The reward is taken from the title, the same text that the player sees as the name, so a
    // title in the store has to carry the right amount.
    pack->setReward(leadingInt(product.getTitle()));
    return pack;
}

void readRate(const Json::Value& reply, const char* key, float& rate) {
    qv::json::read(qv::json::object(reply, "results"), key, rate);
}

}  // namespace

// The handlers are bound to `this`, so their subscriptions are kept in `m_observations`. It is the
// last member and is destroyed first, while the products still exist.
InAppManager::InAppManager() {
    const auto observe = [this](const char* name, void (InAppManager::*handler)(const std::string&)) {
        m_observations.push_back(observeText(name, std::bind_front(handler, this)));
    };
    observe(qv::QVBillingManager::kProductPurchaseSucceededNotification, &InAppManager::packPurchased);
    const auto observeRates = [this](const char* name, void (InAppManager::*handler)(const Json::Value&)) {
        m_observations.push_back(observeReply(name, std::bind_front(handler, this)));
    };
    observeRates(PlumeoCloudConnector::kGetAppleRatesNotifications, &InAppManager::appleRatesReceived);
    observeRates(PlumeoCloudConnector::kGetEuroRatesNotifications, &InAppManager::euroRatesReceived);
    m_observations.push_back(engine::NotificationCenter::shared().observe(
        qv::QVBillingManager::kProductsDidPullNotification, [this](engine::Object* object) {
            // A notification without an array is ignored, and the packs known so far stay.
            if (const auto* products = dynamic_cast<engine::Array*>(object)) packsReceived(*products);
        }));
}

void InAppManager::load() {
    if (!m_isInitialized) qv::QVBillingManager::sharedManager()->initialize();
}

Bag<InAppProduct*> InAppManager::getCoinPacks() {
    return getPacks(kCoinPack);
}

Bag<InAppProduct*> InAppManager::getDiamondPacks() {
    return getPacks(kDiamondPack);
}

Bag<InAppProduct*> InAppManager::getPacks(const char* kind) {
    // `load` only asks for the products, and their arrival refreshes the screen, which can then
    // call again. Once the store has answered, even with an empty list, `load` does nothing.
    if (m_products.empty()) load();
    Bag<InAppProduct*> packs;
    for (const auto& [id, product] : m_products) {
        // The kind may stand anywhere in the id: `game.coins_pack.2` is a coin pack.
        if (id.find(kind) != id.npos) packs.add(product);
    }
    return packs;
}

void InAppManager::purchasePack(const InAppProduct* product) {
    if (m_isInitialized && product) qv::QVBillingManager::sharedManager()->purchase(product->getId().c_str());
}

void InAppManager::restorePurchases() {
    qv::QVBillingManager::sharedManager()->restore();
}

float InAppManager::calculatePriceOfProduct(const InAppProduct* product) const {
    return static_cast<float>(product->getPrice()) * m_appleRate / m_euroRate * kMicrosPerUnit;
}

void InAppManager::packsReceived(const engine::Array& products) {
    // The new list replaces the old one whole, and the manager gives up its references to the old
    // packs. A plain pointer to one of them must not be used after this unless something else
    // holds the pack.
    m_products.clear();
    for (std::size_t i = 0; i < products.size(); ++i) {
        const auto* product = products.get<qv::QVBillingProduct>(i);
        if (!product) continue;
        m_products[product->getProductId()] = createPack(*product);
        // One currency serves for all packs: the last product read decides it. An empty list
        // leaves the earlier code in place.
        mCurrencyCode = product->getCurrencyCode();
    }
    m_isInitialized = true;
    engine::logDebug("InAppManager::packsReceived mCurrencyCode = %s", mCurrencyCode.c_str());
    // Both requests send `mCurrencyCode`, so they have to come after the loop that sets it.
    getAppleRates();
    getEuroRates();
    screenRequests().refresh();
}

void InAppManager::packPurchased(const std::string& id) {
    if (!m_products.contains(id)) return;
    // Whatever is not a coin pack is credited as diamonds, so a third kind of product would need
    // its own case here.
    const MoneyType type = id.find(kCoinPack) != id.npos ? MONEY_CREDIT : MONEY_DIAMOND;
    GameManager::getInstance()->finishPurchasePack(m_products.at(id), type);
    screenRequests().refresh();
}

void InAppManager::getAppleRates() {
    PlumeoCloudConnector* cloud = PlumeoCloudConnector::sharedConnector();
    cloud->sendUnsaved(cloud->getAppleRates(mCurrencyCode));
}

void InAppManager::getEuroRates() {
    // A euro is worth one euro, so no request is made. For another currency the old rate stays
    // until `euroRatesReceived` runs.
    if (mCurrencyCode == "EUR") {
        m_euroRate = 1;
        return;
    }
    PlumeoCloudConnector* cloud = PlumeoCloudConnector::sharedConnector();
    cloud->sendUnsaved(cloud->getEuroRates(mCurrencyCode, ""));
}

void InAppManager::appleRatesReceived(const Json::Value& reply) {
    readRate(reply, "apple_rate", m_appleRate);
    m_isInitialized = true;
}

void InAppManager::euroRatesReceived(const Json::Value& reply) {
    readRate(reply, "currency", m_euroRate);
}

}  // namespace plumeo
