/*
 * Wraps a single menu item, built from one or two atlas frames, and forwards the action and
 * caption to it. The button takes the size of its item, so layouts can measure it like the
 * picture.
 */
#include "game/src/components/widgets/Button.h"

#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"
#include "framework/src/utils/Strings.h"

namespace plumeo {

Button::Button(const std::string& frameName, bool single, engine::Label* label) : m_label(label) {
    const auto picture = [&](const char* state) {
        return engine::Sprite::fromFrame(single ? frameName : qv::replace(frameName, "%s", state));
    };
    // The resting picture comes first, then the pressed one: "play_%s.png" gives "play_2.png" and
    // "play_1.png". With `single`, both are the same frame.
    m_item = engine::make<engine::MenuItem>(picture("2"), picture("1"));
    if (label) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(m_item->getContentSize().center());
        m_item->addChild(label);
    }
    setContentSize(m_item->getContentSize());
    addChild(m_item);
}

Button* Button::create(const std::string& frameName, bool single, engine::Label* label) {
    return engine::make<Button>(frameName, single, label);
}

void Button::bindAction(engine::Pressable::Handler handler, std::string name) {
    m_item->setAction(std::move(handler), std::move(name));
}

void Button::update(const std::string& text) {
    if (m_label) m_label->setText(text);
}

}  // namespace plumeo
