/*
 * Plays a new player's progress one run at a time. Each run dresses for the current missions,
 * flies, collects the rewards on the way home, and then shops. The state lives in the game's
 * single GameManager, so ownership, level and missions are asked afresh at each step and the order
 * of steps matters. Missions come first, both in what is worn and in what is bought; bonus metres
 * decide the rest.
 */
#include "tools/balance/src/Career.h"

#include <algorithm>

#include "game/src/data/items/ItemShop.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/gameplay/World.h"
#include "game/src/managers/GameManager.h"

using namespace plumeo;

namespace balance {
namespace {

using Items = std::vector<ItemShop*>;

GameManager& game() {
    return *GameManager::getInstance();
}

bool hasMission(const std::string& type) {
    return std::ranges::any_of(game().getCurrentMissions(), [&](auto& mission) { return mission->getType() == type; });
}

bool isOwned(const ItemShop* item) {
    return item->getState() != ITEM_LOCKED;
}

// Keeps the order by level of getItemsOnSale(), so the front of a result is its lowest level and
// the back its highest. Items above the player's level are left out, even when owned.
template <class Predicate>
Items findItems(Predicate isWanted) {
    Items items = getItemsOnSale();
    std::erase_if(items, [&](ItemShop* item) { return item->getLevel() > game().getLevel() || !isWanted(item); });
    return items;
}

/// For each current mission that needs equipment, the items of which any one will do.
std::vector<Items> getMissionNeeds() {
    std::vector<Items> needs;
    const auto need = [&needs](const char* mission, auto serves) {
        // A need may be empty, when nothing up to the player's level serves; callers check for
        // that.
        if (hasMission(mission)) needs.push_back(findItems(serves));
    };
    need(MissionType::USEITEM_BACK, [](ItemShop* item) { return item->getType() == ItemShop::TYPE_DOS; });
    need(MissionType::USEITEM_SPECIALS, [](ItemShop* item) { return item->isItemPlus(); });
    for (const WorldRow& world : worlds()) {
        if (world.launchMission)
            need(world.launchMission, [&](ItemShop* item) { return item->getName() == world.name; });
    }
    return needs;
}

/// The metres that the item promises beyond the best of its type that is owned.
int getUpgrade(const ItemShop* item) {
    const Kit kit = pickBest(findItems(isOwned));
    const auto rival = std::ranges::find(kit, item->getType(), &ItemShop::getType);
    // With 40 m owned, an item of 65 m is worth 25. With nothing of its type owned, it counts in
    // full.
    return item->getBonusMeter() - (rival == kit.end() ? 0 : (*rival)->getBonusMeter());
}

/// The shop hands out a row's launcher once the rest of the row, worlds apart, is bought.
Items getMissingFor(const ItemShop* launcher) {
    return findItems([launcher](ItemShop* item) {
        return item->getLevel() == launcher->getLevel() && item != launcher && !isOwned(item) &&
               item->getType() != ItemShop::TYPE_WORLD;
    });
}

/// What to buy or save for: what a mission needs, else the largest upgrade for its price. Null when there is none.
ItemShop* chooseNextPurchase() {
    for (const Items& need : getMissionNeeds()) {
        // One owned item is enough for the mission. Otherwise the lowest level that serves is
        // chosen, whether or not the coins suffice yet.
        if (!need.empty() && std::ranges::none_of(need, isOwned)) return need.front();
    }
    ItemShop* choice = nullptr;
    // An item must beat 0, so one that adds nothing over what is owned is not chosen.
    double bestValue = 0;
    for (ItemShop* item : findItems([](ItemShop* each) { return !isOwned(each); })) {
        if (item->getType() == ItemShop::TYPE_WORLD) continue;
        Items basket = item->getType() == ItemShop::TYPE_VARA ? getMissingFor(item) : Items();
        basket.push_back(item);
        // Starts at 1 so that a free item does not divide by zero.
        double price = 1;
        for (const ItemShop* each : basket) price += each->getPrice(MONEY_CREDIT);
        // A launcher is weighed against its whole basket: 90 m for pieces of 100, 200 and 149
        // coins is 90 / 450 = 0.2. The front of the basket is then bought first, and the launcher,
        // added last, comes when nothing else is missing.
        if (const double value = getUpgrade(item) / price; value > bestValue) {
            bestValue = value;
            choice = basket.front();
        }
    }
    return choice;
}

}  // namespace

void Career::playRun() {
    if (hasMission(MissionType::DISPLAYSHOP)) m_pilot.visitShop();
    // Read once, before the flight, because the kit and the drag must agree: no items and a gentle
    // shot.
    const bool landsSoftly = hasMission(MissionType::ROLLHEAD);
    wear(landsSoftly ? Kit() : chooseKit());

    // Copied before the flight, to be compared with what is still current after the results.
    const auto missions = game().getCurrentMissions();
    m_pilot.goToLauncher();
    Run run = {.flight = m_pilot.fly(landsSoftly ? kGentleDrag : kGoodDrag)};
    m_pilot.goHome();

    for (const auto& mission : missions) {
        // Counts this run too, so a mission done in the run that first met it has an age of 1.
        const int age = ++m_missionAges[mission->getId()];
        if (game().isCurrentMission(mission)) continue;
        // Emplace keeps an existing entry, so a mission that is done again does not change its
        // first count.
        m_missionRuns.emplace(mission->getId(), age);
        ++run.missionsDone;
    }
    run.itemsBought = goShopping();
    run.level = game().getLevel();
    run.coins = game().getMoney(MONEY_CREDIT);
    m_runs.push_back(run);
}

Kit Career::chooseKit() const {
    Kit kit = pickBest(findItems(isOwned));
    for (Items need : getMissionNeeds()) {
        std::erase_if(need, [](ItemShop* item) { return !isOwned(item); });
        // Takes the highest level owned that serves, in place of the kit's item of that type.
        // Since pickBest() leaves worlds out, a world is worn only through this line.
        if (!need.empty() && std::ranges::find_first_of(kit, need) == kit.end()) putIn(kit, need.back());
    }
    return kit;
}

// Chooses anew after each purchase, as owning an item changes the value of the others. The first
// refusal ends it, so coins are saved for the chosen item and not spent on a cheaper one.
int Career::goShopping() {
    int count = 0;
    while (game().buyItem(chooseNextPurchase())) ++count;
    return count;
}

}  // namespace balance
