/*
 * Combines a stretched background and a title into one touchable control. setContentSize keeps
 * both children fitted to the button. A touch is claimed in onTouchBegan, tracked by the highlight
 * while it moves, and fires only if it ends inside.
 */
#include "engine/src/widgets/ControlButton.h"

#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"

namespace engine {
namespace {

constexpr Color kHighlight = {204, 204, 204};
/// The share of the button that its title may fill.
constexpr float kTitleShare = 0.86f;

}  // namespace

ControlButton::ControlButton() : m_background(make<StretchSprite>()), m_title(make<Label>()) {
    setIgnoresAnchorForPosition(false);
    setOpacityCarriesChildren(true);
    setTouchMode(TouchMode::Swallowing);
    setTouchEnabled(true);
    m_title->setVerticalAlignment(VerticalAlignment::Center);
    addChild(m_background);
    addChild(m_title);
    // Gives both children their first size and position, so they must exist by now.
    ControlButton::setContentSize({});
}

std::string ControlButton::getPictureName() const {
    return m_background->getPictureName();
}

void ControlButton::setContentSize(Size size) {
    Layer::setContentSize(size);
    m_background->setContentSize(size);
    m_background->setPosition(size.center());
    // A button of 200 by 50 leaves its title a box of 172 by 43, in which the label wraps and
    // shrinks its text.
    m_title->setDimensions(size * kTitleShare);
    m_title->setPosition(size.center());
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    if (!isEnabled() || !isTouchedAt(touch.location)) return false;
    setHighlighted(true);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    // Sliding off drops the highlight and sliding back restores it, so it shows whether lifting
    // now would fire.
    setHighlighted(isTouchedAt(touch.location));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    // The highlight goes whether or not the touch fires, and before fire runs.
    setHighlighted(false);
    if (isTouchedAt(touch.location)) fire(this);
}

void ControlButton::onTouchCancelled(const Touch&) {
    setHighlighted(false);
}

void ControlButton::setHighlighted(bool highlighted) {
    m_background->setColor(highlighted ? kHighlight : kWhite);
}

}  // namespace engine
