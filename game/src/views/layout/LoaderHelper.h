#pragma once

#include "engine/src/layout/NodeLoader.h"

namespace plumeo {

/// What a component needs to register a view's loader with the layout reader.
class LoaderHelper {
public:
    virtual ~LoaderHelper() = default;

    /// The `class` that the root of the view's layout file names.
    virtual const char* getLoaderName() const = 0;
    virtual engine::NodeLoader* getLoader() = 0;
};

/// The loader of a view that states its `kClassName`.
template <class View>
class ViewLoader : public engine::LoaderOf<View, engine::LayerLoader>, public LoaderHelper {
public:
    static ViewLoader* loader() { return engine::make<ViewLoader>(); }

    const char* getLoaderName() const override { return View::kClassName; }
    engine::NodeLoader* getLoader() override { return this; }
};

}  // namespace plumeo
