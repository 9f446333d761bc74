/*
 * Fades whole component layers in and out, and builds two such layers: the title over its
 * backdrop, and the last run's score with its pay. The derived classes supply the layer through
 * `create`, and the fades act on what `getLayer()` returns, so the layer must exist before either
 * animation starts.
 */
#include "game/src/components/labels/HomeLabels.h"

#include "engine/src/actions/Actions.h"
#include "engine/src/render/TextureCache.h"
#include "framework/src/utils/Strings.h"
#include "game/src/components/Pieces.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/Translation.h"

namespace plumeo {
namespace {

constexpr float kFadeSeconds = 0.35f;

}  // namespace

void FadingComponent::animationEnter() {
    getLayer()->setOpacityCarriesChildren(true);
    // Or the frame before the fade's first step would show it whole.
    getLayer()->setOpacity(0);
    getLayer()->runAction(engine::fadeIn(kFadeSeconds));
}

void FadingComponent::animationLeave(std::function<void()> onLeft) {
    getLayer()->setOpacityCarriesChildren(true);
    // `onLeft` comes last in the sequence, so it runs only once the layer has faded out.
    getLayer()->runAction(engine::sequence({engine::fadeTo(kFadeSeconds, 0), engine::call(std::move(onLeft))}));
}

std::array<std::string, 2> LabelLogo::getPictures() {
    return {"splash/splash_title.png", ResourcesFinder::getTitlePicture()};
}

void LabelLogo::fetchAhead() {
    // The same list serves `create`, so the pictures fetched are the ones it will draw.
    for (const std::string& picture : getPictures()) engine::TextureCache::shared().fetchAhead(picture);
}

engine::Layer* LabelLogo::create() {
    const auto [backdrop, words] = getPictures();
    auto* background = engine::Sprite::fromFile(backdrop);
    auto* title = engine::Sprite::fromFile(words);
    // The title is a child of the backdrop, so this half multiplies with the backdrop's own scale.
    title->setScale(0.5f);
    background->addChild(placed(title, background->getContentSize().at(0.45f, 0.55f)));
    return layerOf({scaled(placed(background, inView(0.2f, 0.75f)))});
}

LabelScoreHome::LabelScoreHome() : FadingComponent({DictionaryMenu::NAME_PLIST, DictionaryMenuShop::NAME_PLIST}) {}

engine::Layer* LabelScoreHome::create() {
    const GameManager& game = *GameManager::getInstance();
    auto* score = makeLabel(
        translateReplacing("HOME_SCORE_VALUE", "%score%", std::to_string(game.getRun().getFigures().score)), 220);
    auto* coin = engine::Sprite::fromFrame(DictionaryMenuShop::ICON_COIN);
    const engine::Point caption = score->getContentSize().at(0, 0.6f);
    // Measured from the group's origin, where the score is placed: a coin 80 high puts this point
    // 100 below. The coin is anchored here by its left edge and the amount by its right, so the
    // two meet at this point however long the number is.
    const engine::Point earnings = coin->getContentSize().at(0, -1.25f);
    engine::Layer* group = layerOf({
        placed(score, {0, 0}),
        turning(placed(engine::Sprite::fromFrame("menu/light_effect.png"), {0, 0})),
        placed(makeLabel(translate("HOME_SCORE_TEXT"), 60), caption, {0.5f, 0}),
        placed(coin, earnings, {0, 0.5f}),
        placed(makeLabel(qv::createWithFormat("+ %i", game.getRunPay()), 60), earnings, {1, 0.5f}),
    });
    // The fades set this on the outer layer alone. The group needs it too, to pass the opacity on
    // to its own pieces.
    group->setOpacityCarriesChildren(true);
    return layerOf({scaled(placed(group, inView(0.2f, 0.8f), {0, 0}), getHeightFit())});
}

}  // namespace plumeo
