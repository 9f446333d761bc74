#pragma once

#include "game/src/data/money/MoneyType.h"
#include "game/src/utils/Saturating.h"

namespace plumeo {

/// A balance in one currency. Negative amounts are ignored, and the balance stops at the largest int.
class Account {
public:
    explicit Account(MoneyType type) : m_type(type) {}

    bool canDebit(int amount) const { return amount >= 0 && amount <= m_amount; }
    /// Does not look at the balance; ask `canDebit` first.
    void debit(int amount) { m_amount = saturatingAdd(m_amount, -std::max(amount, 0)); }
    void credit(int amount) { m_amount = saturatingAdd(m_amount, std::max(amount, 0)); }
    void reset() { m_amount = 0; }

    int getAmount() const { return m_amount; }
    MoneyType getMoneyType() const { return m_type; }

private:
    int m_amount = 0;
    MoneyType m_type;
};

}  // namespace plumeo
