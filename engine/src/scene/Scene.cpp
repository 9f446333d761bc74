/*
 * Takes the view size once, at construction, and centres the anchor.
 */
#include "engine/src/scene/Scene.h"

#include "engine/src/scene/Stage.h"

namespace engine {

Scene::Scene() {
    setContentSize(viewSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoresAnchorForPosition(true);
}

}  // namespace engine
