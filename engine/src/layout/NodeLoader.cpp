/*
 * Supplies the default way to make and fill a node, and the variants for layers and scroll views.
 * The reader calls createLayoutNode, then loadContent, and then getChildHolder to learn where the
 * children go.
 */
#include "engine/src/layout/NodeLoader.h"

#include "engine/src/core/Log.h"
#include "engine/src/layout/LayoutReader.h"
#include "engine/src/widgets/ScrollView.h"

namespace engine {

Node* NodeLoader::createLayoutNode(Node*, LayoutReader&) {
    return make<Node>();
}

float NodeLoader::loadContent(Node& node, const LayoutElement& element) {
    // A layer fills its parent unless "size" says otherwise. The reader applies "position"
    // afterwards, so the origin is only a default.
    if (dynamic_cast<Layer*>(&node)) {
        node.setPosition({});
        node.setContentSize(element.getSpace().parentSize);
    }
    if (const auto size = element.getSize("size")) node.setContentSize(*size);
    return 1;
}

Node* NodeLoader::parsePropTypeLayoutFile(const std::string& path, LayoutReader& reader) {
    // The nested file gets no owner, and its root's percentages are of the whole view, not of the
    // element that names it.
    return reader.read(path);
}

void NodeLoader::onHandlePropTypeLayoutFile(Node&, const std::string& property, Node*) {
    logError("Unexpected layout property \"%s\"", property.c_str());
}

Node* LayerLoader::createLayoutNode(Node*, LayoutReader&) {
    return make<Layer>();
}

Node* ScrollViewLoader::createLayoutNode(Node*, LayoutReader&) {
    return make<ScrollView>();
}

float ScrollViewLoader::loadContent(Node& node, const LayoutElement& element) {
    auto& view = static_cast<ScrollView&>(node);
    if (const auto size = element.getSize("size")) view.setViewSize(*size);
    if (const auto path = element.getText("container")) {
        onHandlePropTypeLayoutFile(view, "container", parsePropTypeLayoutFile(*path, element.getReader()));
    }
    // Applied after the container is set, so the attribute has the last word. Its percentages are
    // of the parent, not of the scroll view's own size.
    if (const auto size = element.getSize("contentSize")) view.setContentSize(*size);
    if (const auto direction = element.getChoice("direction", {"horizontal", "vertical", "both"})) {
        view.setDirection(static_cast<ScrollDirection>(*direction));
    }
    if (const auto bounces = element.getFlag("bounces")) view.setBounceable(*bounces);
    return 1;
}

Node& ScrollViewLoader::getChildHolder(Node& node) {
    // Asked for after loadContent, so children join the container that the file supplied.
    return *static_cast<ScrollView&>(node).getContainer();
}

void ScrollViewLoader::onHandlePropTypeLayoutFile(Node& node, const std::string& property, Node* content) {
    if (property != "container") return NodeLoader::onHandlePropTypeLayoutFile(node, property, content);
    static_cast<ScrollView&>(node).setContainer(content);
}

}  // namespace engine
