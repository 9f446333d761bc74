#pragma once

#include "game/src/components/AtlasComponent.h"
#include "game/src/views/layout/LayoutView.h"
#include "game/src/views/layout/LoaderHelper.h"

namespace plumeo {

/// A component that shows a view read from a layout file, and passes the screen's calls on to it.
/// When the file cannot be read the layer stays empty.
class LayoutComponent : public AtlasComponent {
public:
    void refresh() override;
    void updateScreen(float dt) override;
    void animationEnter() override;
    void animationLeave(std::function<void()> onLeft) override;

protected:
    using AtlasComponent::AtlasComponent;

    /// A new layer that holds the view.
    engine::Layer* readView(LoaderHelper& loader, const char* layoutFile);
    LayoutView* getLayoutView() const { return getLayer() ? m_view : nullptr; }

private:
    LayoutView* m_view = nullptr;  ///< A child of the layer, and gone with it.
};

/// The component of `View`. One derived from it only lists its atlases.
template <class View>
class ViewComponent : public LayoutComponent {
public:
    engine::Layer* create() override { return readView(*ViewLoader<View>::loader(), View::kLayoutFile); }
    /// Null while it is not displayed.
    View* getView() const { return dynamic_cast<View*>(getLayoutView()); }

protected:
    explicit ViewComponent(std::initializer_list<const char*> atlases) : LayoutComponent(atlases) {}
};

}  // namespace plumeo
