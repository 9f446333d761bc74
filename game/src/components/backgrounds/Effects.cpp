/*
 * Builds two moving decorations: a light picture that turns without end, and confetti shot up from
 * the bottom edge. Both get their motion while the layer is built, so nothing here has to update
 * them later. The confetti emitters share the settings of initCommon and differ only in picture
 * and side.
 */
#include "game/src/components/backgrounds/Effects.h"

#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/render/TextureCache.h"
#include "engine/src/widgets/ParticleEmitter.h"
#include "game/src/components/Pieces.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {
namespace {

constexpr int kConfettiPerEmitter = 250;

}  // namespace

engine::Layer* EffectLight::create() {
    auto* light = engine::Sprite::fromFile(kPicture);
    return layerOf({turning(scaled(placed(light, inView(0.5f, 0.5f))))});
}

void EffectLight::fetchAhead() {
    engine::TextureCache::shared().fetchAhead(kPicture);
}

EffectConfetti::EffectConfetti() : AtlasComponent({DictionaryMenu::NAME_PLIST}) {}

engine::Layer* EffectConfetti::create() {
    auto* layer = engine::make<engine::Layer>();
    // Two pictures at two sides make four emitters, so up to 4 * 250 = 1000 confetti in one burst.
    for (const char* picture : {"menu/particule_confettis_blanc.png", "menu/particule_confettis_orange.png"}) {
        for (const float x : {0.2f, 0.8f}) {
            auto* emitter =
                engine::make<engine::ParticleEmitter>(engine::ParticleSettings::firework(kConfettiPerEmitter));
            emitter->setFrame(engine::SpriteFrameCache::shared().getFrame(picture));
            initCommon(*emitter);
            layer->addChild(scaled(placed(emitter, inView(x, 0))));
        }
    }
    return layer;
}

void EffectConfetti::initCommon(engine::ParticleEmitter& emitter) {
    engine::ParticleSettings& settings = emitter.settings();
    settings.angle = 90;
    settings.angleVariance = 10;
    // Untinted, so that the confetti keep the colours of their pictures.
    settings.startColor = settings.endColor = {1, 1, 1, 1};
    settings.startColorVariance = settings.endColorVariance = {};
    settings.life = 2;
    // New confetti appear for one second only; the last of them live on for about two more.
    settings.duration = 1;
    settings.gravity = {0, Scaler::getPixelScale(-500)};
    // Against the gravity above, the rise takes 1000 / 500 = 2 seconds, which is the whole life,
    // and reaches 1000 * 2 - 500 * 2 * 2 / 2 = 1000 design pixels. A change to speed, gravity or
    // life alone moves the point where the confetti vanish.
    settings.speed = Scaler::getPixelScale(1000);
    settings.speedVariance = 20;
    settings.startSize = Scaler::getPixelScale(20);
    settings.startSizeVariance = Scaler::getPixelScale(5);
    settings.endSize = engine::ParticleSettings::kSameAsStartSize;
    settings.endSizeVariance = 0;
    settings.startSpin = 0;
    settings.endSpin = 720;
}

}  // namespace plumeo
