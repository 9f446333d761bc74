/*
 * Makes a node whose one button switches a named condition of the current run. The constructor
 * registers the condition and binds the press, which then switches it and plays a short shrink and
 * regrowth.
 */
#include "game/src/components/items/ButtonItem.h"

#include "engine/src/actions/Actions.h"
#include "engine/src/core/Log.h"
#include "game/src/components/Pieces.h"
#include "game/src/components/widgets/Button.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {

ButtonItem::ButtonItem(const std::string& frameName, std::string condition)
    : m_button(Button::create(frameName)), m_condition(std::move(condition)) {
    engine::logDebug("ButtonItem::init() > created Button");
    // Registered before a press can switch it. The member is used because the parameter has been
    // moved from.
    GameManager::getInstance()->getRun().addConditionState(m_condition);
    m_button->bindAction([this](Node*) { buttonActivation(); }, "buttonActivation");
    addChild(scaled(placed(m_button, {0, 0}, {0, 0})));
}

ButtonItem* ButtonItem::create(const std::string& frameName, std::string condition) {
    return engine::make<ButtonItem>(frameName, std::move(condition));
}

void ButtonItem::buttonActivation() {
    GameManager::getInstance()->getRun().switchConditionState(m_condition);
    playAnimation();
}

void ButtonItem::playAnimation() {
    // Both targets are absolute and carry Scaler::Scale, as the button was scaled by it: at 0.5 it
    // shrinks to 0.4 and returns to 0.5. Without the factor it would end at another size.
    m_button->runAction(
        engine::sequence({engine::scaleTo(0.1f, 0.8f * Scaler::Scale), engine::scaleTo(0.2f, Scaler::Scale)}));
}

}  // namespace plumeo
