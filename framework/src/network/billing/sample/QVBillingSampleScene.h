#pragma once

#include <string>

#include "engine/src/widgets/Menu.h"
#include "framework/src/network/SampleScene.h"

namespace engine {
class Array;
}

namespace qv {

/// A menu item that stands for one product. Scripts know it by the product's identifier.
class QVBillingSampleProductButton : public engine::MenuItem {
public:
    QVBillingSampleProductButton(std::string productId, Handler handler);

    const std::string& getProductId() const { return m_productId; }

private:
    std::string m_productId;
};

/// Exercises the store by hand: a button for each product, and one that restores purchases.
class QVBillingSampleScene : public engine::Layer {
public:
    QVBillingSampleScene();

    static QVBillingSampleScene* create() { return engine::make<QVBillingSampleScene>(); }
    static engine::Scene* scene() { return makeSampleScene(create()); }

private:
    void showProducts(const engine::Array& products);

    engine::Ref<engine::Menu> m_menu = engine::makeRef<engine::Menu>();
    engine::Subscription m_productsObservation;
    engine::Subscription m_purchaseObservation;
};

}  // namespace qv
