/*
 * Builds plain colours, white panels and a star picture for use as backdrops. Each create answers
 * a fresh layer made from constants, with no state kept between builds. The star's file can be
 * decoded ahead through the texture cache.
 */
#include "game/src/components/backgrounds/Backgrounds.h"

#include "engine/src/render/TextureCache.h"
#include "engine/src/scene/ColorLayer.h"
#include "game/src/components/Pieces.h"

namespace plumeo {
namespace {

constexpr engine::ColorA kBlue = {22, 184, 214, 255};
// An alpha of 102 out of 255 lets 60 percent of what lies beneath show through.
constexpr engine::ColorA kVeil = {0, 0, 0, 102};

/// Both measures are fractions of the view's height.
engine::Layer* makeWhitePanel(float bottom, float height) {
    const engine::Point size = inView(0.95f, height);
    auto* panel = engine::make<engine::ColorLayer>(engine::withAlpha(engine::kWhite), engine::Size{size.x, size.y});
    // Leaves equal margins at both sides: 0.025 + 0.95 + 0.025 = 1.
    panel->setPosition(inView(0.025f, bottom));
    return layerOf({panel});
}

}  // namespace

engine::Layer* BackgroundBlueStar::create() {
    auto* star = engine::Sprite::fromFile(kStarPicture);
    return layerOf({engine::make<engine::ColorLayer>(kBlue), scaled(placed(star, inView(0.5f, 0.5f)))});
}

void BackgroundBlueStar::fetchAhead() {
    engine::TextureCache::shared().fetchAhead(kStarPicture);
}

engine::Layer* BackgroundWarFog::create() {
    return engine::make<engine::ColorLayer>(kVeil);
}

engine::Layer* BackgroundWhiteSmall::create() {
    return makeWhitePanel(0.025f, 0.8f);
}

engine::Layer* BackgroundWhiteBig::create() {
    // Its top meets that of the small panel, which ends at 0.025 + 0.8 = 0.825.
    return makeWhitePanel(0, 0.825f);
}

}  // namespace plumeo
