/*
 * Carries billing requests to the host service and turns the host's answers into notifications.
 * Requests return at once with no result; the answers arrive later through callbacks that the
 * constructor registers with the bridge. The first answer to initialize sets off the product pull,
 * whose entries become QVBillingProduct objects in m_products.
 */
#include "framework/src/network/billing/QVBillingManager.h"

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/NotificationCenter.h"
#include "framework/src/platform/HostService.h"

namespace qv {

namespace {

constexpr HostService kHost = {"billing"};

engine::Ref<QVBillingProduct> readProduct(const engine::Dictionary& entry) {
    auto product = engine::makeRef<QVBillingProduct>();
    product->setProductId(entry.getString("productId"));
    product->setTitle(entry.getString("title"));
    product->setDescription(entry.getString("description"));
    product->setPrice(entry.getString("price"));
    product->setCurrencyCode(entry.getString("price_currency_code"));
    product->setPriceAmountMicros(entry.getString("price_amount_micros"));
    // Any other text, an empty one included, counts as kProductTypeOther.
    product->setType(entry.getString("type") == "inapp" ? QVBillingProduct::kProductTypeInApp
                                                        : QVBillingProduct::kProductTypeOther);
    return product;
}

}  // namespace

QVBillingManager* QVBillingManager::sharedManager() {
    // Created at the first call and never deleted, so the plain pointer bound into the bridge
    // callbacks stays valid.
    static auto* manager = new QVBillingManager();
    return manager;
}

QVBillingManager::QVBillingManager() {
    // The names are the keys by which the host's answers find their handler, so they have to match
    // what the host sends.
    const auto add = [this](const char* name, auto handler) {
        engine::Bridge::shared().addCallback("QVBillingManager", name, std::bind_front(handler, this));
    };
    add("QVBillingManager::getProductsInformationsCallback", &QVBillingManager::getProductsInformationsCallback);
    add("QVBillingManager::purchaseSucceededCallback", &QVBillingManager::purchaseSucceededCallback);
    add("QVBillingManager::purchaseFailedCallback", &QVBillingManager::purchaseFailedCallback);
    add("QVBillingManager::initializeCallback", &QVBillingManager::initializeCallback);
}

void QVBillingManager::initialize() {
    // The flag is set by the host's answer, not by this call, so a repeat before that answer
    // reaches the host again.
    if (!m_isInitialized) kHost.call("initialize");
}

void QVBillingManager::getProductsInformations() {
    kHost.call("getProductsInformations");
}

void QVBillingManager::purchase(const char* productId) {
    kHost.call("purchase", makeBridgeMessage({{"productId", productId}}));
}

void QVBillingManager::restore() {
    kHost.call("restore");
}

void QVBillingManager::initializeCallback(engine::Dictionary*) {
    m_isInitialized = true;
    getProductsInformations();
}

void QVBillingManager::getProductsInformationsCallback(engine::Dictionary* answer) {
    // Without an answer nothing is posted and the earlier list stays. An answer without a products
    // array gives an empty list, which is posted and stored; entries that are not dictionaries are
    // left out.
    if (!answer) return;
    const auto products = engine::makeRef<engine::Array>();
    const auto* entries = answer->get<engine::Array>("products");
    for (size_t i = 0; entries && i < entries->size(); ++i) {
        if (const auto* entry = entries->get<engine::Dictionary>(i)) products->add(readProduct(*entry));
    }
    // The local reference keeps the new list alive while observers run, as m_products takes it
    // only afterwards.
    engine::NotificationCenter::shared().post(kProductsDidPullNotification, products);
    m_products = products;
}

void QVBillingManager::purchaseSucceededCallback(engine::Dictionary* answer) {
    // An answer without a product identifier posts nothing.
    if (auto* productId = answer ? answer->get<engine::String>("productId") : nullptr) {
        engine::NotificationCenter::shared().post(kProductPurchaseSucceededNotification, productId);
    }
}

void QVBillingManager::purchaseFailedCallback(engine::Dictionary*) {
    engine::NotificationCenter::shared().post(kProductPurchaseFailedNotification);
}

}  // namespace qv
