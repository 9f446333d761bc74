/*
 * Shows the wait for new lives as a clock and asks for the way back when it reaches zero. Each
 * update reads the lives and the time left from the game again. The two node pointers are set by
 * create, so updates need a built layer.
 */
#include "game/src/components/SpecificNoEnergy.h"

#include <algorithm>

#include "framework/src/utils/Strings.h"
#include "game/src/components/Pieces.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/LifeManager.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {

SpecificNoEnergy::SpecificNoEnergy() : AtlasComponent({DictionaryComponents::NAME_PLIST}) {}

engine::Layer* SpecificNoEnergy::create() {
    const auto picture = [](const char* name, engine::Point position) {
        return scaled(placed(engine::Sprite::fromFrame(name), position));
    };
    const engine::Point clock = inView(0.82f, 0.72f);
    m_chronoSprite = picture("components/life_chrono.png", clock);
    m_countdownLabel = scaled(placed(makeLabel("15:00", 70, ColorPalette::COLOR_ORANGE), clock));
    m_countdownLabel->setRotation(15);
    // Replaces the 15:00 placeholder at once; both pointers must be set by now.
    showCountdown();
    return layerOf({picture("components/brume.png", inView(0.5f, 0.68f)), m_chronoSprite, m_countdownLabel,
                    picture("components/plumeo_roti.png", inView(0.13f, 0.15f))});
}

void SpecificNoEnergy::updateScreen(float) {
    if (showCountdown()) screenRequests().back();
}

bool SpecificNoEnergy::showCountdown() {
    const GameManager& game = *GameManager::getInstance();
    const bool isRefilling = game.getLives() < LifeManager::FULL_LIFE;
    m_chronoSprite->setVisible(isRefilling);
    m_countdownLabel->setVisible(isRefilling);
    // With full lives the clock is hidden and does not count as run out, whatever time is left.
    if (!isRefilling) return false;

    // Negative time counts as zero and fractions are cut: 125.7 becomes 125 and reads " 2 : 05",
    // while 0.9 already ends the wait.
    const int seconds = static_cast<int>(std::max(game.getTimeLeft(), 0.0));
    m_countdownLabel->setText(qv::createWithFormat("%2i : %.2i", seconds / 60, seconds % 60));
    return seconds == 0;
}

}  // namespace plumeo
