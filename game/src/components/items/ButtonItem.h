#pragma once

#include <string>

#include "engine/src/scene/Layer.h"

namespace plumeo {

class Button;

/// An item's icon, centred on the layer's origin. A press flips the condition that the item waits on.
class ButtonItem : public engine::Layer {
public:
    /// Lowers the condition.
    ButtonItem(const std::string& frameName, std::string condition);
    static ButtonItem* create(const std::string& frameName, std::string condition);

    void buttonActivation();
    /// A short squash.
    void playAnimation();

private:
    Button* m_button;
    std::string m_condition;
};

}  // namespace plumeo
