#pragma once

#include <array>
#include <string>

#include "game/src/components/AtlasComponent.h"

// What heads the left side of the two home screens.

namespace plumeo {

/// A component whose whole layer fades in and out.
class FadingComponent : public AtlasComponent {
public:
    void animationEnter() override;
    void animationLeave(std::function<void()> onLeft) override;

protected:
    using AtlasComponent::AtlasComponent;
};

/// The title, in the device's language.
class LabelLogo : public FadingComponent {
public:
    LabelLogo() : FadingComponent({}) {}

    /// The two pictures are large, and rarely still in the cache when the home screen comes back.
    void fetchAhead() override;
    engine::Layer* create() override;

private:
    /// The backdrop and the title's words.
    static std::array<std::string, 2> getPictures();
};

/// The last run's distance and the coins that it paid.
class LabelScoreHome : public FadingComponent {
public:
    LabelScoreHome();

    engine::Layer* create() override;
};

}  // namespace plumeo
