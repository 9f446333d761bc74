/*
 * Ties five layout buttons to store products and sells the one that is pressed. The constructor
 * derives product ids and member names, the first entry into the scene creates the slots, and each
 * refresh matches the products to them by id. A press finds its pack by comparing the sender with
 * the buttons.
 */
#include "game/src/views/packs/PackViews.h"

#include <algorithm>

#include "game/src/managers/GameManager.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {

namespace {

struct PackPlace {
    /// How the layout's member names spell it.
    const char* ordinal;
    float bonusFraction;
};

constexpr PackPlace kPlaces[] = {{"First", 0.5f}, {"Second", 0.25f}, {"Third", 0.15f}, {"Fourth", 0.1f}, {"Fifth", 0}};

}  // namespace

PackView::PackView(const char* productSuffix, const RoundingSteps& roundingSteps) {
    for (int index = 0; index < kPackCount; ++index) {
        Pack& pack = m_packs[index];
        // Index 0 is the largest pack and gets number 5; index 4 gets number 1.
        pack.productId = std::to_string(kPackCount - index) + productSuffix;
        pack.roundingStep = roundingSteps[index];

        // The names must match the layout's: the first pack binds pFirstPack, pFirstPriceLabel,
        // pFirstGain and pFirstPromo.
        const std::string prefix = std::string("p") + kPlaces[index].ordinal;
        bindMember(prefix + "Pack", pack.button);
        bindMember(prefix + "PriceLabel", pack.priceLabel);
        bindMember(prefix + "Gain", pack.gainLabel);
        if (kPlaces[index].bonusFraction != 0) bindMember(prefix + "Promo", pack.promoLabel);
    }
    bindMember("pLabelDiscount", pLabelDiscount);
    bindMenuSelector("purchasePack", [this](engine::Node* sender) { purchasePack(sender); });
}

void PackView::onEnter() {
    LayoutView::onEnter();
    setGameFont(pLabelDiscount, 30);
    // Slots read the labels' first texts as placeholders, so they are made once, before refresh
    // writes over them. The first slot stands for all five, which are created together.
    if (!m_packs.front().slot) createSlots();
    refresh();
}

void PackView::createSlots() {
    for (int index = 0; index < kPackCount; ++index) {
        Pack& pack = m_packs[index];
        pack.slot.emplace(pack.priceLabel, pack.gainLabel, pack.promoLabel, kPlaces[index].bonusFraction);
        pack.slot->setArrondi(pack.roundingStep);
    }
}

void PackView::refresh() {
    const Bag<InAppProduct*> products = getProducts();
    for (Pack& pack : m_packs) {
        const auto product = std::ranges::find(products, pack.productId, &InAppProduct::getId);
        // A refresh may come before the slots exist. An unlisted product passes null, which also
        // clears an earlier one and so stops purchasePack from buying it.
        if (pack.slot) pack.slot->setProduct(product == products.end() ? nullptr : *product);
    }
}

void PackView::purchasePack(const engine::Node* sender) {
    const auto pack = std::ranges::find(m_packs, sender, [](const Pack& each) { return each.button.get(); });
    InAppProduct* product = pack != m_packs.end() && pack->slot ? pack->slot->getProduct() : nullptr;
    if (product) GameManager::getInstance()->purchasePack(product);
}

Bag<InAppProduct*> SpecificBuyCredits::getProducts() const {
    return GameManager::getInstance()->getCoinPacks();
}

Bag<InAppProduct*> SpecificBuyDiamonds::getProducts() const {
    return GameManager::getInstance()->getDiamondPacks();
}

SpecificBuyCreditsComponent::SpecificBuyCreditsComponent() : ViewComponent({DictionaryCredits::NAME_PLIST}) {}

SpecificBuyDiamondsComponent::SpecificBuyDiamondsComponent() : ViewComponent({DictionaryCredits::NAME_PLIST}) {}

}  // namespace plumeo
