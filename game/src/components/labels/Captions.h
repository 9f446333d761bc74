#pragma once

#include "game/src/components/ScreenLayerComponent.h"

// The texts of the screens with the blue backdrop.

namespace engine {
class Node;
}

namespace plumeo {

class LabelNewRecord : public ScreenLayerComponent {
public:
    engine::Layer* create() override;
};

class LabelLevel : public ScreenLayerComponent {
public:
    engine::Layer* create() override;
};

class LabelBeatFriend : public ScreenLayerComponent {
public:
    engine::Layer* create() override;
};

/// The title of the no-lives screen, and a hint that shows while lives are missing.
class LabelMoreLive : public ScreenLayerComponent {
public:
    engine::Layer* create() override;
    void updateScreen(float dt) override;

private:
    engine::Node* m_description = nullptr;
};

}  // namespace plumeo
