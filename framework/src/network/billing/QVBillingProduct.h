/*
 * Holds the store's data on one product as plain values, which QVBillingManager fills from an
 * entry of the host's answer and the user interface reads.
 */
#pragma once

#include <string>

#include "engine/src/core/Object.h"

namespace qv {

/// One product, as the store describes it.
class QVBillingProduct : public engine::Object {
public:
    enum QVProductType { kProductTypeInApp, kProductTypeOther };

    const std::string& getTitle() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    /// Formatted by the store, ready to show.
    const std::string& getPrice() const { return m_price; }
    void setPrice(std::string price) { m_price = std::move(price); }
    /// Millionths of the currency unit, in decimal.
    const std::string& getPriceAmountMicros() const { return m_priceAmountMicros; }
    // Kept as text and not checked: "4990000" stands for 4.99 units of the currency.
    void setPriceAmountMicros(std::string micros) { m_priceAmountMicros = std::move(micros); }
    const std::string& getCurrencyCode() const { return m_currencyCode; }
    void setCurrencyCode(std::string code) { m_currencyCode = std::move(code); }
    const std::string& getCurrencySymbol() const { return m_currencySymbol; }
    // The manager does not set this when it reads a product, so the symbol is empty until someone
    // else does.
    void setCurrencySymbol(std::string symbol) { m_currencySymbol = std::move(symbol); }
    const std::string& getDescription() const { return m_description; }
    void setDescription(std::string description) { m_description = std::move(description); }
    const std::string& getProductId() const { return m_productId; }
    // This is the key that a purchase sends back to the host, so it has to stay exactly as the
    // store gave it.
    void setProductId(std::string productId) { m_productId = std::move(productId); }
    QVProductType getType() const { return m_type; }
    void setType(QVProductType type) { m_type = type; }

private:
    std::string m_title;
    std::string m_price;
    std::string m_priceAmountMicros;
    std::string m_currencyCode;
    std::string m_currencySymbol;
    std::string m_description;
    std::string m_productId;
    // Holds for a product built by hand; one read from the store gets its type from the answer.
    QVProductType m_type = kProductTypeInApp;
};

}  // namespace qv
