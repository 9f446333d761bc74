#pragma once

#include "engine/src/scene/Node.h"

namespace engine {

/// The root of a scene graph, as large as the view.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
