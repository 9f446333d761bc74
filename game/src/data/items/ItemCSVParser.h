#pragma once

#include <map>

#include "engine/src/core/Ref.h"
#include "game/src/data/Table.h"

namespace plumeo {

class ItemShop;
class ItemXMLParser;
class SaveGame;

/// Builds the items from config/items.csv, config/items.xml and the save.
class ItemCSVParser {
public:
    /// By id; none without a save. The first malformed row ends the catalogue.
    std::map<int, engine::Ref<ItemShop>> getItems(const SaveGame* save) const;
    /// Null for a malformed row.
    engine::Ref<ItemShop> getItem(int row, const ItemXMLParser& xml, const SaveGame& save) const;
    /// Puts the item in its saved state, whatever state it had.
    static void loadItemFromSaveGame(ItemShop* item, const SaveGame& save);

private:
    Table m_table{"config/items.csv"};
};

}  // namespace plumeo
