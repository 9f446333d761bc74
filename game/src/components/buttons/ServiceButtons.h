#pragma once

#include "game/src/components/buttons/ButtonComponent.h"

// The buttons that buy, share or advertise.

namespace plumeo {

/// Sells a refill of lives for diamonds.
class ButtonGetEnergy : public ButtonComponent {
public:
    ButtonGetEnergy();

    static void buyLives();

private:
    engine::Menu* makeButton(const char* picture) override;
};

/// Shares the result on show, once for each display.
class ButtonShare : public ButtonComponent {
public:
    ButtonShare();

    void share();

private:
    engine::Label* makeCaption() override;
};

/// Asks the store for earlier purchases.
class ButtonRestoreApple : public ButtonComponent {
public:
    ButtonRestoreApple();

    static void restore();
};

/// Opens the install link of our other game.
class ButtonMedaillonPromo : public SlidingButton {
public:
    ButtonMedaillonPromo();

    static void goPromo();

private:
    engine::Menu* makeButton(const char* picture) override;
};

}  // namespace plumeo
