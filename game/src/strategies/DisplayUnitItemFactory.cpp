/*
 * Builds a picture-only item by handing the XML node found under its name to createItem.
 */
#include "game/src/strategies/DisplayUnitItemFactory.h"

namespace plumeo {

ItemDisplayUnitPlumeo* DisplayUnitItemFactory::create(const std::string& name) const {
    return createItem<ItemDisplayUnitPlumeo>(m_parser.getItemNode(name));
}

}  // namespace plumeo
