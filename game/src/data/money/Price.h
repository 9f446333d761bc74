#pragma once

#include "game/src/data/money/MoneyType.h"

namespace plumeo {

/// An amount in one currency.
class Price {
public:
    Price(int price, MoneyType type) : m_price(price), m_type(type) {}

    int getPrice() const { return m_price; }
    MoneyType getMoneyType() const { return m_type; }

private:
    int m_price;
    MoneyType m_type;
};

}  // namespace plumeo
