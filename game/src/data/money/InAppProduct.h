#pragma once

#include <cstdint>
#include <string>

#include "engine/src/core/Object.h"

namespace plumeo {

/// A pack of coins or diamonds that the store sells. Each product list brings new ones, so hold it in a `Ref`.
class InAppProduct : public engine::Object {
public:
    explicit InAppProduct(std::string id) : m_id(std::move(id)) {}

    const std::string& getId() const { return m_id; }
    const std::string& getCurrencySymbol() const { return m_currencySymbol; }
    const std::string& getName() const { return m_name; }
    /// The price as the store writes it, ready to show.
    const std::string& getPriceToSprint() const { return m_priceText; }
    /// In millionths of the currency unit.
    std::int64_t getPrice() const { return m_priceMicros; }
    /// How many coins or diamonds the pack gives.
    int getReward() const { return m_reward; }

    void setCurrency(std::string symbol) { m_currencySymbol = std::move(symbol); }
    void setName(std::string name) { m_name = std::move(name); }
    void setPriceToSprint(std::string text) { m_priceText = std::move(text); }
    void setPrice(std::int64_t micros) { m_priceMicros = micros; }
    void setReward(int reward) { m_reward = reward; }

private:
    std::string m_id;
    std::string m_currencySymbol;
    std::string m_name;
    std::string m_priceText;
    std::int64_t m_priceMicros = 0;
    int m_reward = 0;
};

}  // namespace plumeo
