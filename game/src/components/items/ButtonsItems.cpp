/*
 * Builds the column of item buttons and keeps its gauges in step with the run's equipment.
 * `create` records a gauge and an item id for each button, and `updateScreen` looks each id up
 * again to refresh its gauge. The rows point into the layer built last, so `create` has to come
 * before any update that should show something.
 */
#include "game/src/components/items/ButtonsItems.h"

#include "game/src/components/Pieces.h"
#include "game/src/components/items/ButtonItem.h"
#include "game/src/components/items/ButtonItemJauge.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {
namespace {

/// Found by id each time, since a cloud pull may reorder the equipment or take the item off.
float getRemaining(int itemId) {
    const GameManager& game = *GameManager::getInstance();
    for (int index = 0; const ItemPlumeo* item = game.getRun().getPlumeoItemEquiped(index); ++index) {
        if (item->getId() == itemId && item->getSD()) return item->getSD()->getPourcentage();
    }
    // An item no longer worn, or one without its `getSD()`, counts as used up and its bar turns
    // wholly grey.
    return 0;
}

}  // namespace

ButtonsItems::ButtonsItems() : AtlasComponent({DictionaryItemsIcons::NAME_PLIST}) {}

engine::Layer* ButtonsItems::create() {
    auto* layer = engine::make<engine::Layer>();
    // The old rows point at gauges of the previous layer.
    m_rows.clear();
    const int count = GameManager::getInstance()->getRun().getNumberPlumeoItemEquiped();
    for (int index = 0; index < count; ++index) addButton(index, layer);
    return layer;
}

void ButtonsItems::updateScreen(float) {
    for (const Row& row : m_rows) row.gauge->update(getRemaining(row.itemId));
}

void ButtonsItems::addButton(int index, engine::Layer* layer) {
    const GameManager& game = *GameManager::getInstance();
    const ItemPlumeo* worn = game.getRun().getPlumeoItemEquiped(index);
    const ItemShop* item = game.getItem(worn->getId());
    if (!item || worn->getCondition() == kNoCondition) return;

    auto* button = ButtonItem::create(item->getUrlSprite(), std::to_string(item->getType()));
    auto* gauge = ButtonItemJauge::create();
    // The gauge has not been moved yet, so this is the plate's centre in the gauge's own
    // coordinates, as a child needs. After `placeButton` it would include the gauge's offset.
    button->setPosition(gauge->getButtonPosition());
    gauge->addChild(button);
    layer->addChild(gauge);
    placeButton(gauge, index);
    m_rows.push_back({gauge, worn->getId()});
}

void ButtonsItems::placeButton(engine::Layer* gauge, int index) {
    // Index 0 sits at 0.6 of the view's height and index 2 at 0.27.
    gauge->setPosition(inView(0.02f, 0.6f - 0.165f * static_cast<float>(index)));
}

}  // namespace plumeo
