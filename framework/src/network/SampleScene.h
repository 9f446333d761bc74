#pragma once

#include <string>

#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Scene.h"

// What the demonstration scenes have in common.

namespace qv {

/// A new scene that holds `layer`.
engine::Scene* makeSampleScene(engine::Node* layer);

/// Gives `node` this size, and fills it with a rectangle and a centred caption. Answers the rectangle.
engine::ColorLayer* addSamplePlate(engine::Node* node, engine::Size size, engine::Color color,
                                   const std::string& caption, float fontSize);

}  // namespace qv
