#include "game/src/strategies/ItemPlumeo.h"

#include "engine/src/actions/Actions.h"

namespace plumeo {
namespace {

constexpr float kFadeSeconds = 2;

}  // namespace

ItemPlumeo::ItemPlumeo(int type, int id, Player* player) : m_type(type), m_id(id), m_player(player) {}

ItemPlumeo::ItemPlumeo(const char* frameName, int type, int id, Player* player)
    : GameObject(frameName, 0, 0), m_type(type), m_id(id), m_condition(kNoCondition), m_player(player) {}

void ItemPlumeo::update(float dt) {
    if (m_isDestroyed || !m_activation || !m_duration) return;
    if (!m_activation->isActive()) {
        if (m_activation->wasActive()) desactivate();
        return;
    }

    m_activation->activate();
    if (m_duration->checkTime(dt)) {
        m_duration->saveTime(dt);
        for (const auto& effect : m_effects) effect->applyEffect(m_player);
    }
    if (m_duration->isOver()) destroy();
}

void ItemPlumeo::desactivate() {
    if (m_activation) m_activation->deactivate();
    for (const auto& effect : m_effects) effect->stopEffect(m_player);
}

void ItemPlumeo::destroy() {
    if (m_isDestroyed) return;
    desactivate();
    for (const auto& effect : m_effects) effect->killEffect(m_player);
    m_isDestroyed = true;
    runAction(engine::fadeOut(kFadeSeconds));
}

void ItemPlumeo::reset() {
    // A fade that the end of the last run cut short would otherwise carry on in this one.
    stopAllActions();
    m_isDestroyed = false;
    setOpacity(255);
    if (m_activation) m_activation->reset();
    if (m_duration) m_duration->reset();
    for (const auto& effect : m_effects) effect->reset();
}

void ItemPlumeo::onExit() {
    // A flight can be left at any moment, and an engine must not drone on in the menus.
    desactivate();
    GameObject::onExit();
}

}  // namespace plumeo
