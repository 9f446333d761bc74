#pragma once

#include "engine/src/scene/Layer.h"
#include "engine/src/widgets/Pressable.h"

namespace engine {

class Label;
class Sprite;

/// A button that needs no menu: a title on a background stretched to the content size, anchored at its centre.
/// It fires when a touch that began on it lifts on it.
class ControlButton : public Layer, public Pressable {
public:
    ControlButton();

    Sprite* getBackground() const { return m_background; }
    Label* getTitleLabel() const { return m_title; }
    std::string getPictureName() const override;
    void setContentSize(Size size) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void setHighlighted(bool highlighted);

    Ref<Sprite> m_background;
    Ref<Label> m_title;
};

}  // namespace engine
