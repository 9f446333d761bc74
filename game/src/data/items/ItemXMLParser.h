#pragma once

#include <pugixml.hpp>

#include <string>

namespace plumeo {

class ItemShop;

/// Reads config/items.xml. The elements it hands out last as long as it does.
class ItemXMLParser {
public:
    ItemXMLParser();
    virtual ~ItemXMLParser() = default;

    /// The first `Item` element with that id; an empty element when there is none.
    pugi::xml_node getItemNode(const std::string& name) const;
    /// The same for `Vara` elements.
    pugi::xml_node getVaraNode(const std::string& name) const;
    pugi::xml_node getQueryForID(const std::string& id, const std::string& elementName) const;

    /// Gives the item its type, bonus metres, special flag and the obstacles it destroys.
    void loadItem(ItemShop* item) const;

private:
    pugi::xml_document m_document;
};

}  // namespace plumeo
