#pragma once

#include <string>

#include "engine/src/widgets/Menu.h"

namespace engine {
class Label;
}

namespace plumeo {

/// A menu of one item, which shows an atlas frame and an optional caption, centred on the button's position.
class Button : public engine::Menu {
public:
    /// Unless `single`, `frameName` is a pattern whose "%s" stands for "1" while pressed and "2" otherwise.
    Button(const std::string& frameName, bool single, engine::Label* label);
    static Button* create(const std::string& frameName, bool single = true, engine::Label* label = nullptr);

    /// `name` is what a script presses the button by.
    void bindAction(engine::Pressable::Handler handler, std::string name = {});
    /// Sets the caption, if there is one.
    void update(const std::string& text);
    using Menu::update;

    engine::MenuItem* getItem() const { return m_item; }

private:
    engine::Label* m_label;
    engine::MenuItem* m_item;
};

}  // namespace plumeo
