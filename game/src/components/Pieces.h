#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/src/scene/Layer.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/Label.h"
#include "game/src/utils/Scaler.h"

// What components build their layers from.

namespace plumeo {

/// The point at these fractions of the view's width and height.
inline engine::Point inView(float fractionX, float fractionY) {
    return engine::viewSize().at(fractionX, fractionY);
}

/// Positions the node and answers it.
template <class T>
T* placed(T* node, engine::Point position, engine::Point anchor = {0.5f, 0.5f}) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

/// Gives the node the screen's scale times `factor`, and answers it.
template <class T>
T* scaled(T* node, float factor = 1) {
    Scaler::scale(node, factor);
    return node;
}

/// The factor for what must fit into a share of the view's height: below 1 in a view wider than the design's 3 to 2.
float getHeightFit();

/// A label in the game's font; `designSize` is in design pixels.
engine::Label* makeLabel(const std::string& text, float designSize, engine::Color color = engine::kWhite);
/// A plain layer holding these nodes, the first lowest.
engine::Layer* layerOf(std::initializer_list<engine::Node*> children);

/// Puts the node at `from` and moves it back to where it was.
void slideIn(engine::Node* node, engine::Point from, float seconds);
void slideOut(engine::Node* node, engine::Point to, float seconds, std::function<void()> onLeft);
/// The slow, endless turn of the rays behind a result. Answers the sprite.
engine::Sprite* turning(engine::Sprite* light);

}  // namespace plumeo
