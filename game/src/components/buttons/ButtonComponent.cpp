/*
 * Builds a button from a description, puts it on a layer, and can hide it in flight or slide it in
 * from below. create calls makeButton, which subclasses may replace, then binds the handler,
 * scales and places the result. refresh and the slides use the pointer that create sets, so they
 * have to come after it.
 */
#include "game/src/components/buttons/ButtonComponent.h"

#include <algorithm>

#include "game/src/components/Pieces.h"
#include "game/src/components/widgets/Button.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {
namespace {

constexpr float kSlideSeconds = 0.25f;

}  // namespace

// The base is initialised before the member, so the atlas is read before the description is moved
// from.
ButtonComponent::ButtonComponent(Description description)
    : AtlasComponent({description.atlas}), m_description(std::move(description)) {}

engine::Layer* ButtonComponent::create() {
    m_button = makeButton(m_description.picture);
    // The cast is unchecked: every makeButton has to answer a menu whose first child is the item.
    auto* item = static_cast<engine::MenuItem*>(m_button->getChildren().front().get());
    item->setAction([this](engine::Node*) { m_description.handler(); }, m_description.handlerName);
    // The item is centred on the menu's origin, so that is the point to scale about.
    scaled(placed(m_button, inView(m_description.place.x, m_description.place.y), {0, 0}), m_description.scale);
    // A wide view is too low for the rows along its top and bottom edges.
    const float margin = m_button->getBoundingBox().size.height / 2;
    // In a view 600 high, a button 100 high has a margin of 50: a place of 0.94 gives 564 and is
    // lowered to 550, one of 0.06 gives 36 and is raised to 50.
    m_button->setPositionY(std::max(margin, std::min(m_button->getPositionY(), engine::viewSize().height - margin)));
    return layerOf({m_button});
}

void ButtonComponent::refresh() {
    if (m_description.hidesInFlight) m_button->setVisible(!GameManager::getInstance()->getRun().isLaunched());
}

engine::Menu* ButtonComponent::makeButton(const char* picture) {
    return Button::create(picture, true, makeCaption());
}

engine::Menu* ButtonComponent::menuAround(engine::MenuItem* item) {
    auto* menu = engine::make<engine::Menu>(item);
    menu->setContentSize(item->getContentSize());
    return menu;
}

void SlidingButton::animationEnter() {
    slideIn(getButton(), getHiddenPosition(), kSlideSeconds);
}

void SlidingButton::animationLeave(std::function<void()> onLeft) {
    slideOut(getButton(), getHiddenPosition(), kSlideSeconds, std::move(onLeft));
}

engine::Point SlidingButton::getHiddenPosition() const {
    // The position is the button's centre, so its top edge ends up half a height below the view.
    return {getButton()->getPositionX(), -getButton()->getBoundingBox().size.height};
}

}  // namespace plumeo
