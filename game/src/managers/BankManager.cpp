/*
 * Keeps the balances by currency and copies them from and to the save; accounts are opened on
 * first use, and changes stay in memory until `save` is called.
 */
#include "game/src/managers/BankManager.h"

#include "game/src/data/SaveGame.h"

namespace plumeo {

const char* BankManager::getAccountFromEnum(MoneyType type) {
    return type == MONEY_DIAMOND ? SaveGame::kDiamonds : SaveGame::kCoins;
}

void BankManager::load(const SaveGame* save) {
    for (const MoneyType type : {MONEY_CREDIT, MONEY_DIAMOND}) {
        addAccount(save->loadAccount(getAccountFromEnum(type)), type);
    }
}

void BankManager::save(SaveGame* save) const {
    for (const auto& [type, account] : m_accounts) save->saveAccount(getAccountFromEnum(type), account.getAmount());
}

void BankManager::addAccount(int amount, MoneyType type) {
    // `credit` adds to the balance, so the account is emptied first: loading 50 over a balance of
    // 30 must give 50, not 80.
    open(type).reset();
    earnMoney(amount, type);
}

// Asking does not open an account; a currency without one counts as 0.
int BankManager::getMoney(MoneyType type) const {
    return m_accounts.contains(type) ? m_accounts.at(type).getAmount() : 0;
}

bool BankManager::canBuy(int amount, MoneyType type) const {
    return m_accounts.contains(type) && m_accounts.at(type).canDebit(amount);
}

void BankManager::buy(int amount, MoneyType type) {
    if (canBuy(amount, type)) open(type).debit(amount);
}

void BankManager::earnMoney(int amount, MoneyType type) {
    open(type).credit(amount);
}

}  // namespace plumeo
