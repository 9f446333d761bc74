/*
 * Builds the shop's items from the rows of the table, keyed by id. Each item takes its texts,
 * prices and level from its row, then what the XML parser loads, and last the player's own state
 * from the save.
 */
#include "game/src/data/items/ItemCSVParser.h"

#include "engine/src/core/Log.h"
#include "game/src/data/SaveGame.h"
#include "game/src/data/items/Consumable.h"
#include "game/src/data/items/ItemXMLParser.h"
#include "game/src/utils/Saturating.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

namespace {

// Column numbers. Column 5 is not read, and a row needs at least 11 fields to be accepted.
enum Field { Id, Name, Coins, Diamonds, Level, Offered = 6, FieldCount = 11 };

engine::Ref<ItemShop> createItem(int id, const std::string& name) {
    if (name == "super_vara") return engine::makeRef<Consumable>(id);
    return engine::makeRef<ItemShop>(id);
}

std::string getIconName(const std::string& name) {
    return "items_icons/" + (name == "coming_soon_2" ? "coming_soon" : name) + ".png";
}

}  // namespace

std::map<int, engine::Ref<ItemShop>> ItemCSVParser::getItems(const SaveGame* save) const {
    if (!save) return {};
    const ItemXMLParser xml;
    std::map<int, engine::Ref<ItemShop>> items;
    for (int row = 0; row < m_table.size(); ++row) {
        const engine::Ref<ItemShop> item = getItem(row, xml, *save);
        // The first malformed row ends the reading: the items before it are kept, those after it
        // are left out.
        if (!item) break;
        // If an id occurs twice, the later row wins.
        items[item->getId()] = item;
    }
    return items;
}

engine::Ref<ItemShop> ItemCSVParser::getItem(int row, const ItemXMLParser& xml, const SaveGame& save) const {
    const Table::Fields fields = m_table[row];
    engine::logDebug("ItemCSVParser::getItem() > Value = %s", m_table.getText(row).c_str());
    engine::logDebug("ItemCSVParser::getItem() > Values->count() = %zu", fields.size());
    if (fields.size() < FieldCount) {
        m_table.reportMalformed(row);
        return nullptr;
    }

    const std::string& name = fields[Name];
    engine::Ref<ItemShop> item = createItem(leadingInt(fields[Id]), name);
    item->setName(name);
    item->setTitle(translateFormat("ITEM_%s_TITLE", name));
    item->setDescription(translateFormat("ITEM_%s_DESCRIPTION", name));
    item->setPrice(leadingInt(fields[Coins]), MONEY_CREDIT);
    item->setPrice(leadingInt(fields[Diamonds]), MONEY_DIAMOND);
    item->setLevel(leadingInt(fields[Level]));
    item->setIsOffered(leadingInt(fields[Offered]) == 1);
    item->setUrlSprite(getIconName(name));
    xml.loadItem(item);
    loadItemFromSaveGame(item, save);
    engine::logDebug("ItemCSVParser::getItem() >> end");
    return item;
}

void ItemCSVParser::loadItemFromSaveGame(ItemShop* item, const SaveGame& save) {
    const auto trace = [](const char* step) { engine::logDebug("ItemCSVParser::loadItemFromSaveGame() >> %s", step); };
    trace("begin");
    // Starts from locked with no uses, so a state that is neither bought nor equipped leaves the
    // item locked.
    item->reset();
    const int state = save.loadStateItem(item->getName());
    if (state == ITEM_BOUGHT) {
        trace("item buy");
        item->buy();
    } else if (state == ITEM_EQUIPPED) {
        trace("item equip");
        item->equip();
    }
    if (auto* consumable = dynamic_cast<Consumable*>(item)) {
        trace("super vara");
        // Must come after buy(), which adds a use of its own to a consumable. With 3 uses saved,
        // buy() makes the count 1 and this line sets it to 3; in the other order it would end at
        // 4.
        consumable->setNumberOfUses(save.loadConsumableUsable(item->getName()));
    }
    trace("end");
}

}  // namespace plumeo
