#pragma once

#include "game/src/components/buttons/ButtonComponent.h"
#include "game/src/data/money/MoneyType.h"

// The buttons that show what the player has, and lead to where there is more.

namespace plumeo {

/// A balance. In flight it is hidden and keeps its last figure.
class MoneyButton : public ButtonComponent {
public:
    engine::Layer* create() override;
    void refresh() override;

protected:
    MoneyButton(MoneyType money, Description description) : ButtonComponent(std::move(description)), m_money(money) {}

private:
    engine::Label* makeCaption() override;

    MoneyType m_money;
    engine::Label* m_figure = nullptr;
};

class ButtonCoins : public MoneyButton {
public:
    ButtonCoins();

    static void buttonCoinsAction();
};

class ButtonDiamonds : public MoneyButton {
public:
    ButtonDiamonds();

    static void menuDiamonds();
};

class ButtonLives : public SlidingButton {
public:
    ButtonLives();

    void refresh() override;
    static void menuLives();

private:
    engine::Label* makeCaption() override;

    engine::Label* m_figure = nullptr;
};

}  // namespace plumeo
