/*
 * Carries out the effects that are seen or heard: an item's animation, its sound and the bird's
 * visibility. A looping sound is paused when the item stops and ended when the item is over or the
 * effect is destroyed.
 */
#include "game/src/strategies/effects/PresentationEffects.h"

#include <utility>

#include "game/src/gameplay/Player.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/Sounds.h"

namespace plumeo {

void SEAnimation::applyEffect(Player*) {
    if (m_animation) m_object->runAnimation(m_animation);
}

void SEAnimation::stopEffect(Player*) {
    if (m_animation && m_stopOnPause) m_animation->stop();
}

void SEAnimation::killEffect(Player*) {
    // Covers the animations that `stopEffect` leaves playing.
    if (m_animation && !m_stopOnPause) m_animation->stop();
}

SESoundPlayer::~SESoundPlayer() {
    endLoop();
}

void SESoundPlayer::applyEffect(Player*) {
    if (!m_autoloop) {
        playSound(m_name);
    } else if (m_loop == engine::kNoEffect) {
        // Later applications resume this handle, so repeated frames do not pile up copies of the
        // loop.
        m_loop = engine::Audio::shared().playEffect(ResourcesFinder::getWavFile(m_name), /*loop=*/true);
    } else {
        engine::Audio::shared().resumeEffect(m_loop);
    }
}

void SESoundPlayer::stopEffect(Player*) {
    if (m_loop != engine::kNoEffect) engine::Audio::shared().pauseEffect(m_loop);
}

void SESoundPlayer::killEffect(Player*) {
    endLoop();
}

void SESoundPlayer::endLoop() {
    // The handle is cleared as it is passed on, so a kill followed by destruction stops the loop
    // once.
    if (m_loop != engine::kNoEffect) engine::Audio::shared().stopEffect(std::exchange(m_loop, engine::kNoEffect));
}

void SEVisibilityModifier::applyEffect(Player* player) {
    player->setVisible(m_isVisible);
}

}  // namespace plumeo
