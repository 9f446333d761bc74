#pragma once

#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/MenuItem.h"
#include "game/src/views/layout/ViewComponent.h"

namespace plumeo {

class DisplayUnit;
class ItemShop;

/// Shows the selected item, with one button that buys, equips or unequips it.
class SpecificPopupShop : public LayoutView {
public:
    static constexpr const char* kClassName = "SpecificPopupShopLoader";
    static constexpr const char* kLayoutFile = "PopUpDetailsItem";

    static SpecificPopupShop* create() { return engine::make<SpecificPopupShop>(); }
    SpecificPopupShop();

    /// Shows that item; a null one changes nothing.
    void prepare(ItemShop* item);
    void updateDisplayUnit(float dt);

    void onEnter() override;
    void refresh() override { prepare(m_item); }
    void updateScreen(float dt) override { updateDisplayUnit(dt); }

private:
    void createDisplayUnits();
    DisplayUnit* addDisplayUnit(DisplayUnit* unit, float scale);
    DisplayUnit* chooseDisplayUnit(int itemType) const;
    void loadDisplayUnit(ItemShop* item);
    void showButton();
    void tryBuyOrEquip();
    /// A player who cannot pay is sent to the packs.
    bool buyItem();

    engine::Ref<engine::Sprite> pBrume;
    engine::Ref<engine::Sprite> pCocarde;
    engine::Ref<engine::Sprite> pMoneyTypeImage;
    engine::Ref<engine::MenuItem> pButtonGestionItem;
    engine::Ref<engine::Label> pLabelTitle;
    engine::Ref<engine::Label> pLabelDetails;
    engine::Ref<engine::Label> pLabelBuy;
    engine::Ref<engine::Label> pLabelPrice;
    engine::Ref<engine::Label> pLabelBonus;
    ItemShop* m_item = nullptr;

    // Children of the view, from its first entry into the scene.
    DisplayUnit* m_birdUnit = nullptr;
    DisplayUnit* m_worldUnit = nullptr;
    DisplayUnit* m_varaUnit = nullptr;
    DisplayUnit* m_colliderUnit = nullptr;
    DisplayUnit* m_currentUnit = nullptr;
};

using SpecificPopupShopLoader = ViewLoader<SpecificPopupShop>;

class SpecificPopupShopComponent : public ViewComponent<SpecificPopupShop> {
public:
    SpecificPopupShopComponent();

    /// Also lets go of the atlases that a preview has loaded.
    void unloadCache() override;
};

}  // namespace plumeo
