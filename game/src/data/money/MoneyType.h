#pragma once

namespace plumeo {

enum MoneyType {
    MONEY_DIAMOND = 0,
    /// Coins.
    MONEY_CREDIT = 1,
};

}  // namespace plumeo
