/*
 * Builds a menu with a restore button and, once the store's products arrive, a grid of buttons
 * that buy them. The scene talks to the store through QVBillingManager and learns of products and
 * purchases by its notifications. A tap on a product button passes that button's identifier to the
 * manager, and a successful purchase is written to the log.
 */
#include "framework/src/network/billing/sample/QVBillingSampleScene.h"

#include <algorithm>

#include "engine/src/core/NotificationCenter.h"
#include "framework/src/network/billing/QVBillingManager.h"
#include "framework/src/utils/Log.h"

namespace qv {
namespace {

constexpr engine::Color kRed = {255, 0, 0};

// Points.
constexpr engine::Size kButtonSize = {200, 100};
constexpr engine::Size kButtonPitch = {205, 105};
constexpr float kRestoreFontSize = 30;
constexpr float kProductFontSize = 20;

void purchase(engine::Node* button) {
    log("click");
    // The cast is unchecked, so this handler may be given to product buttons only.
    const std::string& productId = static_cast<QVBillingSampleProductButton*>(button)->getProductId();
    QVBillingManager::sharedManager()->purchase(productId.c_str());
}

void logPurchase(engine::Object* object) {
    if (const auto* id = dynamic_cast<engine::String*>(object)) log("Purchased: %s", id->getValue().c_str());
}

}  // namespace

QVBillingSampleProductButton::QVBillingSampleProductButton(std::string productId, Handler handler)
    : m_productId(std::move(productId)) {
    // Reads the member, because the parameter of that type has already been moved from.
    setAction(std::move(handler), m_productId);
}

QVBillingSampleScene::QVBillingSampleScene() {
    m_menu->setAnchorPoint({});
    m_menu->setPosition({});
    addChild(m_menu);

    auto* restore = engine::make<engine::MenuItem>();
    restore->setAction([](Node*) { QVBillingManager::sharedManager()->restore(); }, "restore");
    addSamplePlate(restore, kButtonSize, kRed, "Restore", kRestoreFontSize);
    restore->setAnchorPoint({1, 0});
    restore->setPosition(getContentSize().at(1, 0));
    m_menu->addChild(restore);

    // Both observers are in place before initialize, so that no answer to it can be missed.
    engine::NotificationCenter& center = engine::NotificationCenter::shared();
    m_productsObservation = center.observe(QVBillingManager::kProductsDidPullNotification, [this](Object* list) {
        if (const auto* products = dynamic_cast<engine::Array*>(list)) showProducts(*products);
    });
    m_purchaseObservation = center.observe(QVBillingManager::kProductPurchaseSucceededNotification, logPurchase);
    QVBillingManager::sharedManager()->initialize();
}

void QVBillingSampleScene::showProducts(const engine::Array& products) {
    // A list too tall for the view goes on in further columns, so that every product can be reached.
    const int count = static_cast<int>(products.size());
    // A height of 768 gives 768 / 105 = 7 rows. The lower bound of 1 keeps a very low view from
    // dividing by zero below; an empty list gives 0 rows, but then the loop does not run.
    const int rows = std::min(count, std::max(static_cast<int>(getContentSize().height / kButtonPitch.height), 1));
    for (int index = 0; index < count; ++index) {
        const auto* product = products.get<QVBillingProduct>(index);
        if (!product) continue;
        auto* button = engine::make<QVBillingSampleProductButton>(product->getProductId(), purchase);
        addSamplePlate(button, kButtonSize, kRed, product->getTitle(), kProductFontSize);
        button->setAnchorPoint({0, 1});
        // With 10 products in 7 rows, index 0 gets column 0, row 7, index 6 gets row 1, and index
        // 7 starts column 1 at row 7. The anchor is at the button's upper edge, so row 1 still
        // lies wholly above 0.
        const int column = index / rows, row = rows - index % rows;
        button->setPosition(kButtonPitch.at(column, row));
        m_menu->addChild(button);
    }
}

}  // namespace qv
