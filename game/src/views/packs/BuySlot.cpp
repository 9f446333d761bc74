/*
 * Fills the labels of one pack from its product, splitting the reward into a base amount and a
 * bonus that add up to it.
 */
#include "game/src/views/packs/BuySlot.h"

#include "game/src/utils/Arrondi.h"
#include "game/src/views/layout/LayoutView.h"

namespace plumeo {

BuySlot::BuySlot(engine::Label* priceLabel, engine::Label* gainLabel, engine::Label* promoLabel, float bonusFraction)
    : m_price(priceLabel), m_gain(gainLabel), m_promo(promoLabel), m_bonusFraction(bonusFraction) {
    setGameFont(priceLabel, 50);
    setGameFont(gainLabel, 50);
    if (promoLabel) setTextSize(promoLabel, 40);
}

void BuySlot::setProduct(InAppProduct* product) {
    m_product = product;
    if (!product) {
        // The promo label may be missing, hence the test on each label.
        for (const Field* field : {&m_price, &m_gain, &m_promo}) {
            if (field->label) field->label->setText(field->placeholder);
        }
        return;
    }

    const int bonus = getBonus(product->getReward());
    m_price.label->setText(product->getPriceToSprint());
    m_gain.label->setText(std::to_string(product->getReward() - bonus));
    if (m_bonusFraction != 0) m_promo.label->setText(std::to_string(bonus));
}

// The fraction applies to the amount without the bonus: for a reward of 1600 and 0.5, the bonus is
// 533 and the gain label shows 1067.
int BuySlot::getBonus(int reward) const {
    const int bonus = static_cast<int>(static_cast<float>(reward) * (1 - 1 / (m_bonusFraction + 1)));
    return m_roundingStep == 0 ? bonus : arrondi(bonus, m_roundingStep);
}

}  // namespace plumeo
