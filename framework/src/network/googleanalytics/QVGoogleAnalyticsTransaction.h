#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/src/core/Ref.h"

namespace qv {

/// One line of a transaction. Amounts are in millionths of the currency unit.
class QVGoogleAnalyticsTransactionItem : public engine::Object {
public:
    /// `productCategory` may be null.
    static QVGoogleAnalyticsTransactionItem* create(const std::string& productCode, const std::string& productName,
                                                    const char* productCategory, std::int64_t priceMicros,
                                                    int quantity);

    const std::string& getProductCode() const { return m_productCode; }
    const std::string& getProductName() const { return m_productName; }
    void setProductName(std::string name) { m_productName = std::move(name); }
    const char* getProductCategory() const { return m_productCategory ? m_productCategory->c_str() : nullptr; }
    std::int64_t getPriceMicros() const { return m_priceMicros; }
    void setPriceMicros(std::int64_t micros) { m_priceMicros = micros; }
    int getQuantity() const { return m_quantity; }
    void setQuantity(int quantity) { m_quantity = quantity; }

private:
    std::string m_productCode;
    std::string m_productName;
    std::optional<std::string> m_productCategory;
    std::int64_t m_priceMicros = 0;
    int m_quantity = 0;
};

/// A purchase, for the analytics. Amounts are in millionths of the currency unit.
class QVGoogleAnalyticsTransaction : public engine::Object {
public:
    /// `affiliation` and `currencyCode` may be null.
    static QVGoogleAnalyticsTransaction* create(const std::string& transactionId, const char* affiliation,
                                                const char* currencyCode);

    const std::string& getTransactionId() const { return m_transactionId; }
    const char* getAffiliation() const { return m_affiliation ? m_affiliation->c_str() : nullptr; }
    const char* getCurrencyCode() const { return m_currencyCode ? m_currencyCode->c_str() : nullptr; }
    std::int64_t getRevenueMicros() const { return m_revenueMicros; }
    void setRevenueMicros(std::int64_t micros) { m_revenueMicros = micros; }
    std::int64_t getTaxMicros() const { return m_taxMicros; }
    void setTaxMicros(std::int64_t micros) { m_taxMicros = micros; }
    std::int64_t getShippingMicros() const { return m_shippingMicros; }
    void setShippingMicros(std::int64_t micros) { m_shippingMicros = micros; }

    const std::vector<engine::Ref<QVGoogleAnalyticsTransactionItem>>& getItems() const { return m_items; }
    /// Ignores null.
    void addItem(QVGoogleAnalyticsTransactionItem* item);
    void addItem(const std::string& productCode, const std::string& productName, const char* productCategory,
                 std::int64_t priceMicros, int quantity);

private:
    std::string m_transactionId;
    std::optional<std::string> m_affiliation;
    std::optional<std::string> m_currencyCode;
    std::int64_t m_revenueMicros = 0;
    std::int64_t m_taxMicros = 0;
    std::int64_t m_shippingMicros = 0;
    std::vector<engine::Ref<QVGoogleAnalyticsTransactionItem>> m_items;
};

}  // namespace qv
