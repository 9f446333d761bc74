/*
 * Parses the item document once, in the constructor, and answers every later lookup from that
 * tree. Lookups by id go through one XPath query, and loadItem copies what it finds into an item.
 * Missing elements and attributes raise no error: pugixml hands out empty nodes, which read as the
 * defaults given here.
 */
#include "game/src/data/items/ItemXMLParser.h"

#include <string_view>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "game/src/data/ColliderType.h"
#include "game/src/data/items/ItemShop.h"

namespace plumeo {

namespace {

constexpr const char* kFileName = "config/items.xml";

bool refersTo(pugi::xml_node strategy, std::string_view name) {
    // A strategy without a ref reads as "none", which matches none of the names asked for below.
    return strategy.attribute("ref").as_string("none") == name;
}

int getColliderType(pugi::xml_node strategy) {
    return strategy.child("colliderType").attribute("value").as_int(COLLIDER_NONE);
}

}  // namespace

ItemXMLParser::ItemXMLParser() {
    // An unreadable file becomes empty text, which pugixml refuses to parse, so it ends in the
    // same log line as broken XML.
    const std::string bytes = engine::Files::shared().read(kFileName).value_or("");
    const pugi::xml_parse_result result = m_document.load_buffer(bytes.data(), bytes.size());
    if (!result) engine::logError("%s, byte %td: %s", kFileName, result.offset, result.description());
}

pugi::xml_node ItemXMLParser::getItemNode(const std::string& name) const {
    return getQueryForID(name, "Item");
}

pugi::xml_node ItemXMLParser::getVaraNode(const std::string& name) const {
    return getQueryForID(name, "Vara");
}

pugi::xml_node ItemXMLParser::getQueryForID(const std::string& id, const std::string& elementName) const {
    pugi::xpath_variable_set variables;
    variables.set("ID", id.c_str());
    // The id is bound as a variable, so quotes in it cannot break the query; the element name is
    // pasted in and must be a plain XML name.
    const std::string query = "//" + elementName + "[@id = string($ID)]";
    return m_document.select_node(query.c_str(), &variables).node();
}

void ItemXMLParser::loadItem(ItemShop* item) const {
    if (!item) return;
    const pugi::xml_node node = getItemNode(item->getName());
    item->setType(node.attribute("type").as_int(ItemShop::TYPE_UNKNOWN));
    item->setBonusMeter(node.attribute("meters_indication").as_int());
    item->setIsItemPlus(node.attribute("item_plus").as_bool());

    const pugi::xml_node activation = node.child("SA");
    // Obstacles are added to those the item already has; nothing is cleared first.
    for (const pugi::xml_node effect : node.child("SEs")) {
        if (refersTo(effect, "SEColliderRemoverSpecific")) {
            item->addColliderDestroyable(getColliderType(effect));
        } else if (refersTo(effect, "SEColliderRemover") && refersTo(activation, "SAOnCollision")) {
            item->addColliderDestroyable(getColliderType(activation));
        } else if (refersTo(effect, "SEColliderRemover")) {
            item->addColliderDestroyable(COLLIDER_SIGNAL);
            item->addColliderDestroyable(COLLIDER_TRASH);
        }
    }
}

}  // namespace plumeo
