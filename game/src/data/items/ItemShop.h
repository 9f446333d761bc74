#pragma once

#include <set>
#include <string>

#include "game/src/data/items/Item.h"

namespace plumeo {

class DataPushItem;

/// An item of the shop: equipment for the bird, a launcher character, an extra obstacle or a world.
/// The game's items last as long as the process; a cloud pull changes their state, never their address.
class ItemShop : public Item {
public:
    static constexpr int TYPE_UNKNOWN = -1;
    /// The four places on the bird: back, head, feet and bottom.
    static constexpr int TYPE_DOS = 0;
    static constexpr int TYPE_TETE = 1;
    static constexpr int TYPE_PATTES = 2;
    static constexpr int TYPE_FESSES = 3;
    static constexpr int TYPE_VARA = 4;
    static constexpr int TYPE_COLLIDER = 5;
    static constexpr int TYPE_FLYING_COLLIDER = 6;
    static constexpr int TYPE_WORLD = 9;

    using Item::Item;

    /// From this player level on the item is paid in coins; below it, in diamonds.
    int getLevel() const { return m_level; }
    int getType() const { return m_type; }
    /// The gain in metres that the shop promises.
    int getBonusMeter() const { return m_bonusMeter; }
    /// The frame name of the icon.
    const std::string& getUrlSprite() const { return m_urlSprite; }
    /// A special item.
    bool isItemPlus() const { return m_isItemPlus; }
    bool isOffered() const { return m_isOffered; }
    bool isNew() const { return m_isNew; }
    bool isSelected() const { return m_isSelected; }

    void setLevel(int level) { m_level = level; }
    void setType(int type) { m_type = type; }
    void setBonusMeter(int metres) { m_bonusMeter = metres; }
    void setUrlSprite(std::string frameName) { m_urlSprite = std::move(frameName); }
    void setIsItemPlus(bool isItemPlus) { m_isItemPlus = isItemPlus; }
    void setIsOffered(bool isOffered) { m_isOffered = isOffered; }
    void setIsNew(bool isNew) { m_isNew = isNew; }
    void setIsSelected(bool isSelected) { m_isSelected = isSelected; }

    /// Only signals, sewers and trash cans can be marked; any other `ColliderType` is ignored.
    void addColliderDestroyable(int colliderType);
    void addAllColliderDestroyable();
    bool canDestroy(int colliderType) const;
    /// Whether the item is worth promoting after the last run.
    bool isGoodItemPush(const DataPushItem* data) const;

private:
    std::set<int> m_destroyableColliders;
    bool m_isItemPlus = false;
    bool m_isOffered = false;
    bool m_isNew = false;
    bool m_isSelected = false;
    int m_level = 0;
    int m_type = TYPE_UNKNOWN;
    int m_bonusMeter = 0;
    std::string m_urlSprite;
};

}  // namespace plumeo
