#pragma once

#include <map>

#include "game/src/data/money/Account.h"

namespace plumeo {

class SaveGame;

/// One account for each currency, from the first load on.
class BankManager {
public:
    /// The account's name in the save.
    static const char* getAccountFromEnum(MoneyType type);

    /// Replaces the balances by the saved ones.
    void load(const SaveGame* save);
    void save(SaveGame* save) const;

    /// Opens the account with that balance, or sets the balance of the existing one.
    void addAccount(int amount, MoneyType type);
    int getMoney(MoneyType type) const;
    bool canBuy(int amount, MoneyType type) const;
    /// Does nothing unless `canBuy`.
    void buy(int amount, MoneyType type);
    void earnMoney(int amount, MoneyType type);

private:
    Account& open(MoneyType type) { return m_accounts.try_emplace(type, type).first->second; }

    std::map<MoneyType, Account> m_accounts;
};

}  // namespace plumeo
