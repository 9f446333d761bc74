#pragma once

#include "game/src/views/layout/ViewComponent.h"
#include "game/src/views/shop/ShopCellItems.h"

namespace plumeo {

/// The shop: a table with one row for each player level.
class ScrollViewShop : public ListView<ShopCellItems> {
public:
    static constexpr const char* kClassName = "ShopScrollView";
    static constexpr const char* kLayoutFile = "CustomScrollView";

    static ScrollViewShop* create() { return engine::make<ScrollViewShop>(); }
    ScrollViewShop();

    /// Scrolls to the first level.
    void prepare();
    void reload() { pTableView->reloadData(); }
    ItemShop* getItemShopSelected() const { return m_selectedItem; }
    void setItemShopSelected(ItemShop* item) { m_selectedItem = item; }

    void onEnter() override;
    /// Reloads at the next frame, since a row may ask for this while it is being loaded.
    void refresh() override;
    void update(float dt) override;
    /// The view itself takes no touches; its table and buttons do.
    void setTouchEnabled(bool enabled) override;

    int numberOfCellsForSectionInTableView(engine::TableView* table, int section) override;
    void tableCellTouchedAtIndexPath(engine::TableView*, engine::TableViewCell*, const qv::QVIndexPath*) override {
        reload();
    }

private:
    engine::Ref<engine::Label> pShopTitle;
    ItemShop* m_selectedItem = nullptr;
};

using ScrollViewShopLoader = ViewLoader<ScrollViewShop>;

class ScrollViewShopComponent : public ViewComponent<ScrollViewShop> {
public:
    ScrollViewShopComponent();
};

}  // namespace plumeo
