/*
 * Builds the character with a speech bubble and two smoke sprites as children, then animates them
 * with the time passed to updateSmokeAndText(). The character's frame is set first, because the
 * children are placed by fractions of its size. Two timers run apart: one counts the rest between
 * bursts of smoke, the other the time that a tip stays.
 */
#include "game/src/components/world/GamesVara.h"

#include "engine/src/actions/Actions.h"
#include "engine/src/core/Random.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/Label.h"
#include "game/src/components/world/DictionaryVaras.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/animation/Animation.h"
#include "game/src/gameplay/animation/AnimationFactory.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/Scaler.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

namespace {

/// The first tells how to play, and is the only one for a player who has no score yet.
constexpr std::array kTips = {"VARA_TUTO", "VARA_DEFI_SCORE", "VARA_ITEMS"};
constexpr float kSecondsPerTip = 10;
constexpr float kSecondsBetweenPuffs = 5;
constexpr int kMostPuffs = 3;

/// The share of the bubble that the text may fill, clear of its rim and its tail.
constexpr float kTextShare = 0.86f;

/// Adds `sprite` at these fractions of its parent's size. It has Vara's scale through her, and needs none of its own.
engine::Sprite* attach(engine::Node& parent, engine::Sprite* sprite, float fractionX, float fractionY) {
    // A fraction above 1 lies outside the parent: 1.5 on a parent 200 wide gives an x of 300.
    sprite->setPosition(parent.getContentSize().at(fractionX, fractionY));
    parent.addChild(sprite);
    return sprite;
}

}  // namespace

GamesVara::GamesVara() {
    initializeCommonParts();
    createText();
    createSmoke();
}

void GamesVara::showEquipped() {
    setFrameNamed(DictionaryVaras::getSpecificVaraFrame(GameManager::getInstance()->getRun().getVaraEquiped()));
}

void GamesVara::initializeCommonParts() {
    showEquipped();
    setAnchorPoint({1, 0});
    // With the anchor at the bottom right corner, this places that corner: in a view 1000 wide
    // with the ground at 200, it is at (350, 100).
    setPosition({engine::viewSize().width * 0.35f, GameManager::getInstance()->getRun().getGroundPosition() / 2});
    Scaler::scale(this, 1);
}

void GamesVara::createText() {
    m_bubble = attach(*this, fromFrame(DictionaryCredits::DIALOG_VARA), 1.5f, 0.65f);
    engine::Sprite* mark = attach(*m_bubble, fromFrame("credits/dialog_vara_exclamation.png"), 1.05f, 0.5f);
    mark->runAction(engine::repeatForever(engine::blink(1.5f, 1)));

    m_tip = engine::make<engine::Label>(translate(kTips.front()), ResourcesFinder::getTtfFilePath(),
                                        Scaler::getScaleForText(30));
    m_tip->setColor(ColorPalette::COLOR_ORANGE);
    m_tip->setPosition(m_bubble->getContentSize().center());
    m_tip->setVerticalAlignment(engine::VerticalAlignment::Center);
    m_tip->setDimensions(m_bubble->getContentSize() * kTextShare);
    m_bubble->addChild(m_tip);
}

void GamesVara::createSmoke() {
    // Both start without a picture; the animation run by updateSmoke() supplies it, mirrored on
    // the left sprite.
    m_smokes = {attach(*this, engine::make<Sprite>(), 0.1f, 0.65f), attach(*this, engine::make<Sprite>(), 1, 0.65f)};
    m_smokes.front()->setFlippedX(true);
}

void GamesVara::updateSmokeAndText(float dt) {
    updateSmoke(dt);
    updateText(dt);
}

void GamesVara::updateSmoke(float dt) {
    // Both sprites start the same animation with the same number of loops, so the first speaks for
    // both. The timer stands still while they run, which makes the five seconds count from the end
    // of a burst.
    if (m_smokes.front()->getNumberOfRunningActions() > 0) return;
    m_smokeTimer += dt;
    if (m_smokeTimer < kSecondsBetweenPuffs) return;

    m_smokeTimer = 0;
    const int puffs = 1 + engine::randomBelow(kMostPuffs);
    for (engine::Sprite* smoke : m_smokes) {
        Animation* animation = AnimationFactory::createVaraSmokeAnimation();
        animation->setNumberOfLoops(puffs);
        animation->runAnimation(smoke, /*force=*/false);
    }
}

void GamesVara::updateText(float dt) {
    m_tipTimer += dt;
    if (m_tipTimer < kSecondsPerTip) return;

    m_tipTimer = 0;
    m_tipIndex = (m_tipIndex + 1) % kTips.size();
    // The index moves on even while the best score is 0 and the first tip stays: after 10, 20 and
    // 30 seconds it is 1, 2 and 0. The first change after a score may therefore show any of the
    // tips.
    m_tip->setText(translate(kTips[GameManager::getInstance()->getBestScore() != 0 ? m_tipIndex : 0]));
    // The pop takes 0.75 + 0.35 = 1.1 seconds. That has to stay below kSecondsPerTip, or two
    // sequences would scale the bubble at once. The label is a child of the bubble and grows with
    // it.
    m_bubble->setScale(0);
    m_bubble->runAction(engine::sequence({engine::scaleTo(0.75f, 1.1f), engine::scaleTo(0.35f, 1)}));
}

}  // namespace plumeo
