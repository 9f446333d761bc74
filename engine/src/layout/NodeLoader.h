#pragma once

#include <string>

#include "engine/src/scene/Node.h"

namespace engine {

class LayoutElement;
class LayoutReader;

/// Makes the node of a layout element and gives it the element's attributes. `docs/LAYOUTS.md` lists them.
class NodeLoader : public Object {
public:
    virtual Node* createLayoutNode(Node* parent, LayoutReader& reader);
    /// Gives the node its content and size. Answers the scale at which the node has the size that the file means.
    virtual float loadContent(Node& node, const LayoutElement& element);
    /// The node that takes the element's children.
    virtual Node& getChildHolder(Node& node) { return node; }

    /// Reads the layout file that a property names.
    virtual Node* parsePropTypeLayoutFile(const std::string& path, LayoutReader& reader);
    /// Receives what `parsePropTypeLayoutFile` gave; a plain node knows no such property and logs it.
    virtual void onHandlePropTypeLayoutFile(Node& node, const std::string& property, Node* content);
};

class LayerLoader : public NodeLoader {
public:
    Node* createLayoutNode(Node* parent, LayoutReader& reader) override;
};

class ScrollViewLoader : public NodeLoader {
public:
    Node* createLayoutNode(Node* parent, LayoutReader& reader) override;
    float loadContent(Node& node, const LayoutElement& element) override;
    Node& getChildHolder(Node& node) override;
    void onHandlePropTypeLayoutFile(Node& node, const std::string& property, Node* content) override;
};

/// The loader of a custom class `T`, whose attributes are those of `Base`.
template <class T, class Base = NodeLoader>
class LoaderOf : public Base {
public:
    static LoaderOf* loader() { return make<LoaderOf>(); }
    Node* createLayoutNode(Node*, LayoutReader&) override { return make<T>(); }
};

}  // namespace engine
