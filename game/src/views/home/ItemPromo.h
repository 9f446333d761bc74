#pragma once

#include "engine/src/actions/Action.h"
#include "engine/src/core/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace plumeo {

class ItemShop;

/// The card of the home view that suggests an item which would have smashed what ended the last run.
/// It borrows its nodes from the view.
class ItemPromo {
public:
    void addLabels(engine::Label* title, engine::Label* description, engine::Label* price);
    /// The two icons lie on the background; the circle stands beside it.
    void addSprites(engine::Sprite* itemIcon, engine::Sprite* circle, engine::Sprite* background,
                    engine::Sprite* moneyIcon);

    /// Chooses the item and shows it.
    void prepare();
    /// When no item qualifies, the earlier choice stays.
    void pushItem();
    /// The card is hidden when the game has no item to put on it.
    void refreshView();
    void showPopupItem() const;

private:
    engine::Label* m_title = nullptr;
    engine::Label* m_description = nullptr;
    engine::Label* m_price = nullptr;
    engine::Sprite* m_circle = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_itemIcon = nullptr;
    engine::Sprite* m_moneyIcon = nullptr;
    engine::Ref<engine::Action> m_turn;

    ItemShop* m_promoted = nullptr;
};

}  // namespace plumeo
