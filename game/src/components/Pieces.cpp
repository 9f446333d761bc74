/*
 * Builds, places and animates the nodes that component layers are made of. The builders answer
 * nodes ready to go into one another's calls, while the slides and the turn give a node an action
 * and return at once. Nothing here keeps state.
 */
#include "game/src/components/Pieces.h"

#include <algorithm>

#include "engine/src/actions/Actions.h"
#include "game/src/utils/ResourcesFinder.h"

namespace plumeo {
namespace {

constexpr float kSecondsPerTurn = 10;
constexpr float kDesignAspect = 1.5f;

}  // namespace

float getHeightFit() {
    // A 2000 by 1000 view gives 1.5 * 1000 / 2000 = 0.75; a 1200 by 900 one gives 1.125, capped at
    // 1.
    return std::min(1.f, kDesignAspect * engine::viewSize().height / engine::viewSize().width);
}

engine::Label* makeLabel(const std::string& text, float designSize, engine::Color color) {
    auto* label =
        engine::make<engine::Label>(text, ResourcesFinder::getTtfFilePath(), Scaler::getScaleForText(designSize));
    label->setColor(color);
    return label;
}

engine::Layer* layerOf(std::initializer_list<engine::Node*> children) {
    auto* layer = engine::make<engine::Layer>();
    for (engine::Node* child : children) layer->addChild(child);
    return layer;
}

void slideIn(engine::Node* node, engine::Point from, float seconds) {
    // Has to be read before the node is put at its start, as this is where the slide ends.
    const engine::Point home = node->getPosition();
    node->setPosition(from);
    node->runAction(engine::moveBy(seconds, home - from));
}

void slideOut(engine::Node* node, engine::Point to, float seconds, std::function<void()> onLeft) {
    node->runAction(engine::sequence({engine::moveTo(seconds, to), engine::call(std::move(onLeft))}));
}

engine::Sprite* turning(engine::Sprite* light) {
    light->runAction(engine::repeatForever(engine::rotateBy(kSecondsPerTurn, 360)));
    return light;
}

}  // namespace plumeo
