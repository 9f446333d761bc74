#pragma once

#include "engine/src/core/Object.h"
#include "game/src/data/items/ItemXMLParser.h"

namespace plumeo {

class GameObject;

/// Makes an item look and sit as config/items.xml says: the same in a run and in the shop.
class ItemPictureFactory {
protected:
    /// A new `T(type, id, args...)` that shows the item's picture, if it has one.
    template <class T, class... Args>
    static T* createItem(pugi::xml_node element, Args... args) {
        T* item = engine::make<T>(element.attribute("type").as_int(-1), element.attribute("num").as_int(-1), args...);
        initPicture(item, element);
        initAnchor(item, element);
        return item;
    }

    ItemXMLParser m_parser;

private:
    static void initPicture(GameObject* item, pugi::xml_node element);
    static void initAnchor(GameObject* item, pugi::xml_node element);
};

}  // namespace plumeo
