#pragma once

#include <string>

#include "engine/src/widgets/Label.h"
#include "game/src/data/money/InAppProduct.h"

namespace plumeo {

/// The labels of one pack on sale: its price, its amount, and the part of the amount that is a bonus.
class BuySlot {
public:
    /// `bonusFraction` is the bonus as a share of the amount without it. With 0 there need be no promo label.
    BuySlot(engine::Label* priceLabel, engine::Label* gainLabel, engine::Label* promoLabel, float bonusFraction);

    /// The bonus is shown as a multiple of `step`; 0 leaves it as it comes.
    void setArrondi(int step) { m_roundingStep = step; }
    /// Without a product, the labels read as they did at first.
    void setProduct(InAppProduct* product);
    InAppProduct* getProduct() const { return m_product; }

private:
    struct Field {
        explicit Field(engine::Label* label) : label(label), placeholder(label ? label->getText() : "") {}

        engine::Ref<engine::Label> label;
        std::string placeholder;
    };

    int getBonus(int reward) const;

    engine::Ref<InAppProduct> m_product;
    Field m_price;
    Field m_gain;
    Field m_promo;
    float m_bonusFraction;
    int m_roundingStep = 0;
};

}  // namespace plumeo
