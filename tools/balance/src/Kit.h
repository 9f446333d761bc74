#pragma once

#include <string>
#include <vector>

namespace plumeo {
class ItemShop;
}

namespace balance {

/// What is equipped for a flight: at most one item of each type.
using Kit = std::vector<plumeo::ItemShop*>;

/// The items of the shop's rows, by level.
std::vector<plumeo::ItemShop*> getItemsOnSale();
/// Throws `std::runtime_error` when nothing on sale has that name.
plumeo::ItemShop* findItem(const std::string& name);

/// Of each type but worlds, the item with the largest bonus distance.
Kit pickBest(const std::vector<plumeo::ItemShop*>& items);
/// The best that coins can buy at that level.
Kit getBestKit(int level);
/// Adds the item, in place of any other of its type.
void putIn(Kit& kit, plumeo::ItemShop* item);
/// Equips the kit and nothing else, whether it was paid for or not.
void wear(const Kit& kit);

}  // namespace balance
