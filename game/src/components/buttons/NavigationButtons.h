#pragma once

#include "game/src/components/buttons/ButtonComponent.h"

// The buttons that lead from one screen to another.

namespace plumeo {

class ButtonBack : public ButtonComponent {
public:
    ButtonBack();

    static void back();
};

/// Shows the next queued screen.
class ButtonNext : public ButtonComponent {
public:
    ButtonNext();

    void setKeepInHistory(bool keepInHistory) { m_keepInHistory = keepInHistory; }
    void buttonNextAction() const;

private:
    bool m_keepInHistory = false;
};

/// Leaves the game screen for the home screen.
class ButtonHome : public SlidingButton {
public:
    ButtonHome();

    engine::Layer* create() override;
    static void menuHome();
};

/// Shows the home screen, with a way back.
class ButtonMainMenu : public ButtonComponent {
public:
    ButtonMainMenu();

    static void switchMainMenu();
};

/// Opens the settings.
class ButtonPause : public ButtonComponent {
public:
    ButtonPause();

    static void pause();
};

class ButtonShop : public ButtonComponent {
public:
    ButtonShop();

    static void sendToShop();
};

/// Leads from the blue test screen to the black one.
class ButtonSwitchScreen : public ButtonComponent {
public:
    ButtonSwitchScreen();

    void animationLeave(std::function<void()> onLeft) override;
    static void switchScreen();
};

}  // namespace plumeo
