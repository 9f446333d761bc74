/*
 * Applies the launch-time screen scale, times a caller's factor, to a node.
 */
#include "game/src/utils/Scaler.h"

#include "engine/src/scene/Node.h"

namespace plumeo {

void Scaler::scale(engine::Node* node, float factor) {
    if (node) node->setScale(Scale * factor);
}

}  // namespace plumeo
