#include "framework/src/network/googleanalytics/QVGoogleAnalyticsTransaction.h"

namespace qv {

QVGoogleAnalyticsTransactionItem* QVGoogleAnalyticsTransactionItem::create(const std::string& productCode,
                                                                           const std::string& productName,
                                                                           const char* productCategory,
                                                                           std::int64_t priceMicros, int quantity) {
    auto* item = engine::make<QVGoogleAnalyticsTransactionItem>();
    item->m_productCode = productCode;
    item->m_productName = productName;
    if (productCategory) item->m_productCategory = productCategory;
    item->m_priceMicros = priceMicros;
    item->m_quantity = quantity;
    return item;
}

QVGoogleAnalyticsTransaction* QVGoogleAnalyticsTransaction::create(const std::string& transactionId,
                                                                   const char* affiliation, const char* currencyCode) {
    auto* transaction = engine::make<QVGoogleAnalyticsTransaction>();
    transaction->m_transactionId = transactionId;
    if (affiliation) transaction->m_affiliation = affiliation;
    if (currencyCode) transaction->m_currencyCode = currencyCode;
    return transaction;
}

void QVGoogleAnalyticsTransaction::addItem(QVGoogleAnalyticsTransactionItem* item) {
    if (item) m_items.emplace_back(item);
}

void QVGoogleAnalyticsTransaction::addItem(const std::string& productCode, const std::string& productName,
                                           const char* productCategory, std::int64_t priceMicros, int quantity) {
    addItem(QVGoogleAnalyticsTransactionItem::create(productCode, productName, productCategory, priceMicros, quantity));
}

}  // namespace qv
