/*
 * Builds one item's gauge, a gradient bar under a grey overlay with the plate of the button above
 * it, all placed from a single rectangle derived from the contour's size. The gradient's own
 * position and size are the only record of that rectangle. `update` reads them back, so the
 * constructor must place and size the gradient before its first call.
 */
#include "game/src/components/items/ButtonItemJauge.h"

#include <algorithm>

#include "engine/src/scene/ColorLayer.h"
#include "game/src/components/Pieces.h"

namespace plumeo {
namespace {

constexpr engine::ColorA kSpent = {175, 175, 175, 255};
constexpr engine::ColorA kFillRight = {153, 255, 255, 255};
constexpr engine::ColorA kFillLeft = {0, 255, 255, 255};

}  // namespace

ButtonItemJauge::ButtonItemJauge()
    : m_overlay(engine::make<engine::ColorLayer>(kSpent)),
      m_gradient(engine::make<engine::GradientLayer>(kFillRight, kFillLeft, engine::Point{-1, 0})) {
    auto* contour = engine::Sprite::fromFrame("items_icons/contour_jauge.png");
    const engine::Size outline = contour->getContentSize();
    const engine::Rect fill = {
        {inView(0.02f, 0).x, Scaler::getPixelScale(7) * Scaler::Scale},
        engine::Size{outline.width - Scaler::getPixelScale(10), outline.height - Scaler::getPixelScale(14)} *
            Scaler::Scale};
    m_gradient->setPosition(fill.origin);
    m_gradient->setContentSize(fill.size);
    update(1);

    auto* plate = engine::Sprite::fromFrame("items_icons/background_button_item.png");
    m_buttonPosition = {fill.center().x, fill.minY() + 0.75f * plate->getContentSize().height * Scaler::Scale};

    addChild(scaled(placed(plate, m_buttonPosition)));
    addChild(m_gradient);
    addChild(m_overlay);
    addChild(scaled(placed(contour, {fill.center().x, fill.size.height / 2})));
}

void ButtonItemJauge::update(float remaining) {
    const engine::Size fill = m_gradient->getContentSize();
    // With 0.25 left on a bar 200 wide, the grey starts 50 in and covers the other 150. The clamp
    // keeps its width from going negative.
    const float left = std::clamp(remaining, 0.f, 1.f) * fill.width;
    m_overlay->setPosition(m_gradient->getPosition() + engine::Point{left, 0});
    m_overlay->setContentSize({fill.width - left, fill.height});
}

}  // namespace plumeo
