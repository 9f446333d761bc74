#pragma once

#include <string>

namespace plumeo {

class ItemShop;

/// The character who works the launcher: Vara herself, or one of her costumes from the shop.
class Vara {
public:
    static constexpr int kDefaultId = 994;
    static constexpr const char* kDefaultName = "vara";
    static constexpr const char* kSuperName = "super_vara";

    /// A null item gives the default character.
    explicit Vara(const ItemShop* item) { create(item); }

    void create(const ItemShop* item);
    void change(const ItemShop* item) { create(item); }
    void unequip() { create(nullptr); }

    int getId() const { return m_id; }
    int getLevel() const { return m_level; }
    const std::string& getName() const { return m_name; }
    /// The factor on the power of the shot.
    float getMultiplicateur() const { return m_multiplier; }
    /// The name of the launch sound.
    const std::string& getSound() const { return m_sound; }
    bool isSuperShoot() const { return m_name == kSuperName; }

private:
    int m_id = kDefaultId;
    int m_level = 0;
    float m_multiplier = 1;
    std::string m_sound;
    std::string m_name;
};

}  // namespace plumeo
