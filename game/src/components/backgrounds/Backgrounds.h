#pragma once

#include "game/src/components/ScreenLayerComponent.h"

namespace plumeo {

/// The blue backdrop of the result screens.
class BackgroundBlueStar : public ScreenLayerComponent {
public:
    static constexpr const char* kStarPicture = "backgrounds/pop_up_background.png";

    engine::Layer* create() override;
    void fetchAhead() override;
};

/// A veil that dims whatever lies beneath.
class BackgroundWarFog : public ScreenLayerComponent {
public:
    engine::Layer* create() override;
};

/// A white panel below the top row of buttons.
class BackgroundWhiteSmall : public ScreenLayerComponent {
public:
    engine::Layer* create() override;
};

/// The same panel, reaching down to the bottom edge.
class BackgroundWhiteBig : public ScreenLayerComponent {
public:
    engine::Layer* create() override;
};

}  // namespace plumeo
