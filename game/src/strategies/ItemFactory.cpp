/*
 * Assembles a wearable item from its XML element: the picture first, then the activation (SA) and
 * duration (SD), and last the effects, which are read only if both strategies were made. Each
 * strategy is chosen by the `ref` attribute of its own element.
 */
#include "game/src/strategies/ItemFactory.h"

#include "engine/src/core/Log.h"
#include "game/src/strategies/ItemPlumeo.h"

namespace plumeo {
namespace {

// A missing element or attribute gives "none", since pugixml lets a null node be queried.
const char* getRef(pugi::xml_node strategy) {
    return strategy.attribute("ref").as_string("none");
}

void logUnusable(const char* itemName, const char* kind, pugi::xml_node strategy) {
    engine::logError("config/items.xml, item \"%s\": cannot use the %s \"%s\"", itemName, kind, getRef(strategy));
}

}  // namespace

ItemPlumeo* ItemFactory::create(const std::string& name) const {
    const pugi::xml_node element = m_parser.getItemNode(name);
    auto* item = createItem<ItemPlumeo>(element, m_player);
    addSA(item, element);
    addSD(item, element);
    if (item->getSA() && item->getSD()) {
        addEffects(item, element);
    } else {
        // Only one name is logged: if both strategies are missing, it is "SA".
        const char* missing = item->getSA() ? "SD" : "SA";
        logUnusable(name.c_str(), missing, element.child(missing));
        // Replaces the condition that addSA set, so the item does not wait on a button it cannot
        // use.
        item->setCondition(kNoCondition);
    }
    return item;
}

void ItemFactory::addSA(ItemPlumeo* item, pugi::xml_node element) const {
    const pugi::xml_node activation = element.child("SA");
    item->initSA(m_activations.get(getRef(activation), activation));
    item->setCondition(SAFactory::Condition);
}

void ItemFactory::addSD(ItemPlumeo* item, pugi::xml_node element) const {
    const pugi::xml_node duration = element.child("SD");
    item->initSD(m_durations.get(getRef(duration), duration));
}

void ItemFactory::addEffects(ItemPlumeo* item, pugi::xml_node element) const {
    for (const pugi::xml_node child : element.child("SEs")) {
        // An effect that cannot be made is logged and skipped, and the others are still added in
        // file order.
        if (auto effect = m_effects.get(item, getRef(child), child)) {
            item->addSE(std::move(effect));
        } else {
            logUnusable(element.attribute("id").as_string(), "SE", child);
        }
    }
}

}  // namespace plumeo
