#pragma once

#include <array>
#include <optional>

#include "engine/src/widgets/MenuItem.h"
#include "game/src/utils/Bag.h"
#include "game/src/views/layout/ViewComponent.h"
#include "game/src/views/packs/BuySlot.h"

namespace plumeo {

/// Sells the store's five packs of one currency, the largest first.
class PackView : public LayoutView {
public:
    void onEnter() override;
    /// Shows the store's present products. A pack that it does not list, or not yet, has no price and cannot be bought.
    void refresh() override;

protected:
    static constexpr int kPackCount = 5;
    /// For each pack, what its bonus is rounded to.
    using RoundingSteps = std::array<int, kPackCount>;

    /// A product's id is its number, from 1 for the smallest pack, followed by `productSuffix`.
    PackView(const char* productSuffix, const RoundingSteps& roundingSteps);

    virtual Bag<InAppProduct*> getProducts() const = 0;

private:
    struct Pack {
        std::string productId;
        int roundingStep = 0;
        engine::Ref<engine::MenuItem> button;
        engine::Ref<engine::Label> priceLabel;
        engine::Ref<engine::Label> gainLabel;
        engine::Ref<engine::Label> promoLabel;  ///< The smallest pack has none.
        std::optional<BuySlot> slot;            ///< From the view's first entry into the scene.
    };

    void createSlots();
    void purchasePack(const engine::Node* sender);

    engine::Ref<engine::Label> pLabelDiscount;
    std::array<Pack, kPackCount> m_packs;
};

class SpecificBuyCredits : public PackView {
public:
    static constexpr const char* kClassName = "BuyCreditsLoader";
    static constexpr const char* kLayoutFile = "BuyCredits";

    static SpecificBuyCredits* create() { return engine::make<SpecificBuyCredits>(); }
    SpecificBuyCredits() : PackView("_coins_pack_plumeo", {1000, 100, 100, 100, 0}) {}

private:
    Bag<InAppProduct*> getProducts() const override;
};

class SpecificBuyDiamonds : public PackView {
public:
    static constexpr const char* kClassName = "BuyDiamondsLoader";
    static constexpr const char* kLayoutFile = "BuyDiamonds";

    static SpecificBuyDiamonds* create() { return engine::make<SpecificBuyDiamonds>(); }
    SpecificBuyDiamonds() : PackView("_diamonds_pack_plumeo", {10, 5, 5, 5, 0}) {}

private:
    Bag<InAppProduct*> getProducts() const override;
};

using SpecificBuyCreditsLoader = ViewLoader<SpecificBuyCredits>;
using SpecificBuyDiamondsLoader = ViewLoader<SpecificBuyDiamonds>;

class SpecificBuyCreditsComponent : public ViewComponent<SpecificBuyCredits> {
public:
    SpecificBuyCreditsComponent();
};

class SpecificBuyDiamondsComponent : public ViewComponent<SpecificBuyDiamonds> {
public:
    SpecificBuyDiamondsComponent();
};

}  // namespace plumeo
