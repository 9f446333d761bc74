/*
 * Reads a layout file into a new layer and passes the screen's calls to the view at the file's
 * root. Each call asks getLayoutView first, so without a view it does nothing, except that leaving
 * still reports back.
 */
#include "game/src/views/layout/ViewComponent.h"

#include <utility>

#include "engine/src/layout/LayoutReader.h"
#include "framework/src/ui/QVTableView.h"
#include "game/src/utils/ResourcesFinder.h"

namespace plumeo {

engine::Layer* LayoutComponent::readView(LoaderHelper& loader, const char* layoutFile) {
    engine::LoaderLibrary library;
    library.registerLoader(loader.getLoaderName(), loader.getLoader());
    library.registerLoader("QVTableView", qv::QVTableViewLoader::loader());

    auto* container = engine::make<engine::Layer>();
    engine::Node* root = engine::LayoutReader(library).read(ResourcesFinder::getLayoutFile(layoutFile), container);
    // Null also when the root is not a LayoutView, and the container then goes back without a
    // child.
    m_view = dynamic_cast<LayoutView*>(root);
    if (m_view) container->addChild(m_view);
    return container;
}

void LayoutComponent::refresh() {
    if (LayoutView* view = getLayoutView()) view->refresh();
}

void LayoutComponent::updateScreen(float dt) {
    if (LayoutView* view = getLayoutView()) view->updateScreen(dt);
}

void LayoutComponent::animationEnter() {
    if (LayoutView* view = getLayoutView()) view->animationEnter();
}

void LayoutComponent::animationLeave(std::function<void()> onLeft) {
    if (LayoutView* view = getLayoutView()) {
        view->animationLeave(std::move(onLeft));
    } else {
        // With no view to animate, the callback must run here, or the caller waiting for the end
        // would never hear of it.
        onLeft();
    }
}

}  // namespace plumeo
