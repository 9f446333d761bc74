#pragma once

#include "engine/src/core/Values.h"
#include "framework/src/network/billing/QVBillingProduct.h"

namespace qv {

/// The platform's in-app store. Requests go to the host, and its answers come back as notifications.
class QVBillingManager {
public:
    /// Lends an `Array` of `QVBillingProduct`.
    static constexpr const char* kProductsDidPullNotification = "QVBillingManager::kProductsDidPullNotification";
    /// Lends the product's identifier as a `String`.
    static constexpr const char* kProductPurchaseSucceededNotification =
        "QVBillingManager::kProductPurchaseSucceededNotification";
    static constexpr const char* kProductPurchaseFailedNotification =
        "QVBillingManager::kProductPurchaseFailedNotification";

    static QVBillingManager* sharedManager();

    /// Starts billing, which pulls the products. Does nothing once the store has answered.
    void initialize();
    void getProductsInformations();
    void purchase(const char* productId);
    void restore();

    /// Null before the first pull. Observers of a pull still see the list before it.
    engine::Array* getProducts() const { return m_products; }
    void setProducts(engine::Array* products) { m_products = products; }
    /// For tests only, which share one process: billing has not started and nothing was pulled.
    void resetForTests() {
        m_products = nullptr;
        m_isInitialized = false;
    }

private:
    QVBillingManager();

    void initializeCallback(engine::Dictionary* answer);
    void getProductsInformationsCallback(engine::Dictionary* answer);
    void purchaseSucceededCallback(engine::Dictionary* answer);
    void purchaseFailedCallback(engine::Dictionary* answer);

    engine::Ref<engine::Array> m_products;
    bool m_isInitialized = false;
};

}  // namespace qv
