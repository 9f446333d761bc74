#pragma once

#include "game/src/components/ScreenLayerComponent.h"

namespace plumeo {

/// The panel for having beaten a friend. It is empty, and no screen lists it.
class SpecificBeatFriend : public ScreenLayerComponent {
public:
    engine::Layer* create() override;
};

}  // namespace plumeo
