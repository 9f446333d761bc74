#pragma once

#include <functional>
#include <string>

#include "engine/src/layout/LayoutBinding.h"
#include "engine/src/scene/Layer.h"

namespace engine {
class Label;
}

namespace plumeo {

/// The root of a layout file. A view states its `kClassName` and `kLayoutFile`, names its members and selectors in its
/// constructor, and may use the members from `onEnter` on. It enters the scene again when a popup above it closes.
class LayoutView : public engine::Layer, public engine::LayoutBinding {
public:
    // What the view's component passes on from the screen.
    virtual void refresh() {}
    virtual void updateScreen(float /*dt*/) {}
    virtual void animationEnter() {}
    virtual void animationLeave(std::function<void()> onLeft) { onLeft(); }

    bool onAssignLayoutMember(engine::Object* target, const std::string& name, engine::Node* node) override;

protected:
    /// The reader no longer hears of a member that the view does not know.
    void tolerateUnknownMembers() { m_toleratesUnknownMembers = true; }

private:
    bool m_toleratesUnknownMembers = false;
};

/// Gives the label a size in design pixels and leaves it its font.
void setTextSize(engine::Label* label, float designSize);
/// Gives the label the game's font at a size in design pixels.
void setGameFont(engine::Label* label, float designSize);

}  // namespace plumeo
