/*
 * Plays the part of a store for the game. Each message is told apart by its `method`, and the
 * answer goes back over the bridge to a named callback. Products come from one fixed table, which
 * also decides what can be bought. No purchase is recorded, so an answer depends only on the
 * product and on whether the store is available.
 */
#include "host/src/sandbox/BillingService.h"

#include <algorithm>

#include "engine/src/bridge/Bridge.h"
#include "framework/src/data/Json.h"
#include "framework/src/utils/Strings.h"

namespace host {

namespace {

struct Pack {
    const char* id;
    /// The game takes the pack's amount, bonus included, from the start of its title.
    const char* title;
    // The price in US cents, from which both listed forms are made: 249 gives "$2.49" and 2490000
    // micros.
    int cents;
};

constexpr Pack kPacks[] = {
    {"1_coins_pack_plumeo", "5000 coins", 99},       {"2_coins_pack_plumeo", "11000 coins", 199},
    {"3_coins_pack_plumeo", "28800 coins", 499},     {"4_coins_pack_plumeo", "62500 coins", 999},
    {"5_coins_pack_plumeo", "150000 coins", 1999},   {"1_diamonds_pack_plumeo", "20 diamonds", 99},
    {"2_diamonds_pack_plumeo", "55 diamonds", 249},  {"3_diamonds_pack_plumeo", "115 diamonds", 499},
    {"4_diamonds_pack_plumeo", "250 diamonds", 999}, {"5_diamonds_pack_plumeo", "600 diamonds", 1999},
};

// A dollar is 1000000 micros, or 100 cents. The dearest pack, 1999 cents, gives 19990000, well
// within an `int`.
constexpr int kMicrosPerCent = 10000;

Json::Value listProducts() {
    Json::Value answer;
    for (const Pack& pack : kPacks) {
        answer["products"].append(qv::json::objectOf({
            {"productId", pack.id},
            {"title", pack.title},
            {"description", "A sandbox pack: nothing is charged."},
            {"price", qv::createWithFormat("$%d.%02d", pack.cents / 100, pack.cents % 100)},
            {"price_currency_code", "USD"},
            {"price_amount_micros", std::to_string(pack.cents * kMicrosPerCent)},
            {"type", "inapp"},
        }));
    }
    return answer;
}

}  // namespace

// When the store is unavailable, `initialize` and `getProductsInformations` match no branch and
// get no answer, whereas `purchase` is answered either way.
void BillingService::receive(const Json::Value& message) {
    engine::Bridge& bridge = engine::Bridge::shared();
    const Json::Value& method = message["method"];
    if (method == "initialize" && m_isAvailable) {
        bridge.answer("QVBillingManager::initializeCallback", Json::objectValue);
    } else if (method == "getProductsInformations" && m_isAvailable) {
        bridge.answer("QVBillingManager::getProductsInformationsCallback", listProducts());
    } else if (method == "purchase") {
        const Json::Value& id = message["productId"];
        // A missing `productId` reads as null, which equals no pack's id, so that purchase fails
        // like one of an unknown pack.
        const bool isSold =
            m_isAvailable && std::ranges::any_of(kPacks, [&](const Pack& pack) { return id == pack.id; });
        bridge.answer(
            isSold ? "QVBillingManager::purchaseSucceededCallback" : "QVBillingManager::purchaseFailedCallback",
            qv::json::objectOf({{"productId", id}}));
    }
}

}  // namespace host
