#pragma once

#include "engine/src/core/Geometry.h"
#include "game/src/components/AtlasComponent.h"
#include "game/src/utils/Dictionaries.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
}  // namespace engine

namespace plumeo {

/// One button on a layer of its own.
class ButtonComponent : public AtlasComponent {
public:
    engine::Layer* create() override;
    void refresh() override;

protected:
    struct Description {
        const char* atlas = DictionaryMenu::NAME_PLIST;  ///< null for none
        const char* picture;
        engine::Point place;  ///< of the centre, in fractions of the view
        float scale = 1;
        bool hidesInFlight = false;
        std::function<void()> handler;
        const char* handlerName;  ///< what a script presses the button by
    };

    explicit ButtonComponent(Description description);

    /// The caption for a button being built, or null.
    virtual engine::Label* makeCaption() { return nullptr; }
    /// A menu as large as its one item. By default a `Button` of the atlas frame `picture`.
    virtual engine::Menu* makeButton(const char* picture);
    /// A menu for `makeButton` to answer, around an item that is not from an atlas.
    static engine::Menu* menuAround(engine::MenuItem* item);

    /// Valid while the layer exists.
    engine::Menu* getButton() const { return m_button; }

private:
    Description m_description;
    engine::Menu* m_button = nullptr;
};

/// A button that slides in from below the bottom edge, and out the same way.
class SlidingButton : public ButtonComponent {
public:
    void animationEnter() override;
    void animationLeave(std::function<void()> onLeft) override;

protected:
    using ButtonComponent::ButtonComponent;

private:
    engine::Point getHiddenPosition() const;
};

}  // namespace plumeo
