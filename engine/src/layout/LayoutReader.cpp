/*
 * Loads an XML file and turns it into nodes by walking the elements depth first. For each element
 * a loader from the library makes the node and fills in its content, then the common attributes
 * are applied, names are bound to the target, and the children are read. The Document carries what
 * the whole walk shares: path, owner, root and default target. The scale that a loader returns
 * decides the unit in which the children are measured.
 */
#include "engine/src/layout/LayoutReader.h"

#include <pugixml.hpp>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/layout/LayoutBinding.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/MenuItem.h"

namespace engine {
namespace {

/// Applies the attributes that every element may have.
void place(Node& node, const LayoutElement& element, float baseScale) {
    if (const auto position = element.getPoint("position")) node.setPosition(*position);
    if (const auto anchor = element.getPair("anchor")) {
        node.setAnchorPoint(*anchor);
        // An anchor given in the file should also count for the position of a node that would
        // otherwise ignore it.
        node.setIgnoresAnchorForPosition(false);
    }
    // The factors multiply: a base of 0.5 with scale 2 and scaleX 3 gives 3 across and 1 up.
    const float scale = baseScale * element.getNumber("scale").value_or(1);
    node.setScaleX(scale * element.getNumber("scaleX").value_or(1));
    node.setScaleY(scale * element.getNumber("scaleY").value_or(1));
    if (const auto rotation = element.getNumber("rotation")) node.setRotation(*rotation);
    if (const auto z = element.getNumber("z")) node.setZOrder(static_cast<int>(*z));
    if (const auto tag = element.getNumber("tag")) node.setTag(static_cast<int>(*tag));
    if (const auto visible = element.getFlag("visible")) node.setVisible(*visible);
    if (const auto carries = element.getFlag("fadesChildren")) node.setOpacityCarriesChildren(*carries);
    if (const auto color = element.getColor("color")) {
        node.setColor(color->rgb());
        // A colour without alpha digits also sets the opacity, to 255.
        node.setOpacity(color->a);
    }
}

void bindMember(Node& node, const LayoutElement& element, Object* target) {
    const auto name = element.getText("member");
    // Casting a null target gives null, so a member without a target is reported like one that
    // nobody takes.
    auto* assigner = dynamic_cast<LayoutMemberAssigner*>(target);
    if (name && !(assigner && assigner->onAssignLayoutMember(target, *name, &node))) {
        element.reportError("nobody takes the member " + *name);
    }
}

void bindSelector(Node& node, const LayoutElement& element, Object* target) {
    auto* pressable = dynamic_cast<Pressable*>(&node);
    if (!pressable) return;
    if (const auto enabled = element.getFlag("enabled")) pressable->setEnabled(*enabled);

    const auto name = element.getText("selector");
    if (!name) return;
    Pressable::Handler handler;
    if (auto* resolver = dynamic_cast<LayoutSelectorResolver*>(target)) {
        // Menu items and other pressables have separate sets of selectors, so the same name may
        // mean different things to each.
        handler = dynamic_cast<MenuItem*>(&node) ? resolver->onResolveMenuSelector(target, *name)
                                                 : resolver->onResolveControlSelector(target, *name);
    }
    if (!handler) element.reportError("nobody knows the selector " + *name);
    // The name is passed on even when no handler was found.
    pressable->setAction(std::move(handler), *name);
}

}  // namespace

struct LayoutReader::Document {
    std::string path;
    Object* owner;
    Node* root = nullptr;
    std::string defaultTarget;
};

Node* LayoutReader::read(const std::string& path, Object* owner, std::optional<Size> parentSize) {
    Document document = {path.ends_with(kExtension) ? path : path + kExtension, owner};
    const auto text = Files::shared().read(document.path);
    if (!text) {
        logError("%s: the layout file cannot be read", document.path.c_str());
        return nullptr;
    }
    pugi::xml_document xml;
    if (const pugi::xml_parse_result result = xml.load_buffer(text->data(), text->size()); !result) {
        logError("%s: %s at byte %td", document.path.c_str(), result.description(), result.offset);
        return nullptr;
    }
    // The root's "target" holds for every element that has none of its own.
    document.defaultTarget = xml.document_element().attribute("target").value();
    return readElement(xml.document_element(), nullptr,
                       {parentSize.value_or(viewSize()), s_pixelScale * s_resolutionScale}, document);
}

Node* LayoutReader::readElement(const pugi::xml_node& xml, Node* parent, LayoutElement::Space space,
                                Document& document) {
    const LayoutElement element(xml, space, *this, document.path);
    // "class" overrides the element's name in the choice of loader.
    const std::string loaderName = element.getText("class").value_or(xml.name());
    NodeLoader* loader = m_library.findLoader(loaderName);
    Node* node = loader ? loader->createLayoutNode(parent, *this) : nullptr;
    if (!node) {
        element.reportError("no loader makes a " + loaderName);
        return nullptr;
    }
    // Set before any child is read, because children bind to the root by default.
    if (!document.root) document.root = node;

    // Content comes first: it yields the scale that place needs, and the size against which the
    // children's percentages are measured.
    const float baseScale = loader->loadContent(*node, element);
    place(*node, element, baseScale);
    const bool bindsToOwner = element.getText("target").value_or(document.defaultTarget) == "owner";
    Object* target = bindsToOwner ? document.owner : document.root;
    bindMember(*node, element, target);
    bindSelector(*node, element, target);

    Node& holder = loader->getChildHolder(*node);
    for (const pugi::xml_node& child : xml.children()) {
        if (child.type() != pugi::node_element) continue;
        // Dividing by the base scale undoes it for the children's lengths. With a unit of 1 and a
        // base scale of 0.5 the child's unit is 2, so 10 design pixels become 20 points in the
        // node and show as 10 in its parent. The element's own "scale" is left out, and so does
        // enlarge the children.
        holder.addChild(readElement(child, node, {holder.getContentSize(), space.unit / baseScale}, document));
    }
    return node;
}

}  // namespace engine
