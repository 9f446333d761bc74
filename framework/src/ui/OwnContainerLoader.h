#pragma once

#include "engine/src/layout/NodeLoader.h"

namespace qv {

/// Loads a scroll view that keeps its own container, whatever layout file its element names as one.
class OwnContainerLoader : public engine::ScrollViewLoader {
public:
    engine::Node* parsePropTypeLayoutFile(const std::string&, engine::LayoutReader&) override { return nullptr; }

    void onHandlePropTypeLayoutFile(engine::Node& node, const std::string& property, engine::Node* content) override {
        if (property != "container") ScrollViewLoader::onHandlePropTypeLayoutFile(node, property, content);
    }
};

}  // namespace qv
