/*
 * Builds caption layers from translated texts and the player's current figures, which are read
 * once, when `create` runs. Only the no-lives caption changes afterwards: it keeps a pointer to
 * its hint, and `updateScreen` shows or hides it by the number of lives.
 */
#include "game/src/components/labels/Captions.h"

#include "framework/src/utils/Strings.h"
#include "game/src/components/Pieces.h"
#include "game/src/components/widgets/TextBox.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/LifeManager.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Translation.h"

namespace plumeo {
namespace {

constexpr engine::Color kNavy = ColorPalette::COLOR_NAVY;
constexpr engine::Color kOrange = ColorPalette::COLOR_ORANGE;
constexpr const char* kBeatenFriend = "Vara";

/// A line on the view's centre line, at this fraction of its height.
engine::Label* makeLine(const std::string& text, float designSize, engine::Color color, float y) {
    return scaled(placed(makeLabel(text, designSize, color), inView(0.5f, y)));
}

}  // namespace

engine::Layer* LabelNewRecord::create() {
    const GameManager& game = *GameManager::getInstance();
    return layerOf({makeLine(qv::createWithFormat("%i m", game.getBestScore()), 200, kNavy, 0.4f),
                    makeLine(translateReplacing("SCORE", "%prenom%", game.getUsername()), 80, kNavy, 0.6f)});
}

engine::Layer* LabelLevel::create() {
    const int level = GameManager::getInstance()->getLevel();
    // At least two digits: level 7 reads "07", level 12 stays "12".
    return layerOf({makeLine(translate("LABEL_LEVEL"), 125, kOrange, 0.625f),
                    makeLine(qv::createWithFormat("%.2i", level), 200, kOrange, 0.5f)});
}

engine::Layer* LabelBeatFriend::create() {
    return layerOf({makeLine(translateReplacing("AMI_BATTU", "%pseudo%", kBeatenFriend), 80, kNavy, 0.6f)});
}

engine::Layer* LabelMoreLive::create() {
    // A quarter in and half the view wide, so the box is centred. Its height is zero: aligned to
    // the top, the text hangs down from 0.68 of the view's height, however many lines it takes.
    auto* description = engine::make<TextBox>(inView(0.25f, 0.68f), engine::viewSize().width / 2, 0.f, "Arial",
                                              Scaler::getScaleForText(60) * Scaler::Scale);
    description->alignmentVerticalUp();
    description->setText(translate("POPUP_MORELIFE_DESCRIPTION"));
    // After `setText`, which makes its lines black.
    description->colorize(kNavy);
    m_description = description;
    // Settles the hint's visibility before the layer is handed over. It needs `m_description`, so
    // it follows the assignment.
    updateScreen(0);
    return layerOf({makeLine(translate("POPUP_MORELIFE_TITLE"), 80, kNavy, 0.9f), description});
}

void LabelMoreLive::updateScreen(float) {
    m_description->setVisible(GameManager::getInstance()->getLives() < LifeManager::FULL_LIFE);
}

}  // namespace plumeo
