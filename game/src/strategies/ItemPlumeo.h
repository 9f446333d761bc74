#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/src/gameplay/GameObject.h"
#include "game/src/strategies/activation/SA.h"
#include "game/src/strategies/duration/SD.h"
#include "game/src/strategies/effects/SE.h"

namespace plumeo {

/// A piece of equipment on the bird: its picture, when it works (`SA`), for how long (`SD`) and what it does (`SE`).
/// Without both of the first two it does nothing.
class ItemPlumeo : public GameObject {
public:
    ItemPlumeo(int type, int id, Player* player);
    ItemPlumeo(const char* frameName, int type, int id, Player* player);

    /// One frame of a flight.
    void update(float dt) override;
    /// Stops the effects until the item is active again.
    void desactivate();
    /// Ends the item for the rest of the run, and fades it out.
    void destroy();
    /// Readies it for a new run.
    void reset();
    void onExit() override;

    void initSA(std::unique_ptr<SA> activation) { m_activation = std::move(activation); }
    void initSD(std::unique_ptr<SD> duration) { m_duration = std::move(duration); }
    /// Effects apply in the order they were added.
    void addSE(std::unique_ptr<SE> effect) { m_effects.push_back(std::move(effect)); }

    /// The body slot, as an `ItemShop` type.
    int getType() const { return m_type; }
    /// That of the shop item.
    int getId() const { return m_id; }
    bool isDestroyed() const { return m_isDestroyed; }
    SA* getSA() const { return m_activation.get(); }
    SD* getSD() const { return m_duration.get(); }
    /// The condition that the item waits on; `kNoCondition` when it has no button.
    const std::string& getCondition() const { return m_condition; }
    void setCondition(std::string condition) { m_condition = std::move(condition); }

private:
    int m_type;
    int m_id;
    std::string m_condition;
    bool m_isDestroyed = false;
    Player* m_player;
    std::unique_ptr<SA> m_activation;
    std::unique_ptr<SD> m_duration;
    std::vector<std::unique_ptr<SE>> m_effects;
};

}  // namespace plumeo
