/*
 * Answers queries about the running scene by walking its tree and filtering nodes by visibility
 * and type; with no scene running, they find nothing.
 */
#include "engine/src/widgets/Inspection.h"

#include "engine/src/scene/Scene.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/Pressable.h"

namespace engine {

void forEachVisibleNode(const std::function<void(Node&)>& visitor) {
    Scene* scene = Stage::shared().getRunningScene();
    if (!scene) return;
    scene->forEachInTree([&](Node& node) {
        const Point center = node.getBoundsInView().center();
        // Only the centre counts: a node half off the view is skipped once its centre is outside,
        // however much of it still shows.
        if (Rect{{}, viewSize()}.contains(center) && node.isShownAt(center)) visitor(node);
    });
}

Node* findVisibleButton(const std::string& name) {
    Node* topmost = nullptr;
    forEachVisibleNode([&](Node& node) {
        const auto* button = dynamic_cast<const Pressable*>(&node);
        // Later matches overwrite earlier ones, and nodes come in drawing order, so the last one
        // left is on top.
        if (button && (button->getSelectorName() == name || button->getPictureName() == name)) topmost = &node;
    });
    return topmost;
}

std::vector<std::string> getVisibleTexts() {
    std::vector<std::string> texts;
    forEachVisibleNode([&](Node& node) {
        const auto* label = dynamic_cast<const TextNode*>(&node);
        // Labels that are fully transparent or have no text are left out, while equal texts are
        // listed once per label.
        if (label && label->getOpacity() > 0 && !label->getText().empty()) texts.push_back(label->getText());
    });
    return texts;
}

}  // namespace engine
