/*
 * Builds the sky, haze, ground and decors of a world's backdrop from a `Look` of colours, names
 * and haze stops. The three subclasses differ only in the `Look` that they pass up, and the
 * building is done in the base class. `createBackground` loads the atlas that its decor pictures
 * come from, and `unload` or `leave` lets it go again. Neighbouring sky and haze pieces share a
 * colour where they meet, so a change to one has to keep that match.
 */
#include "game/src/gameplay/backdrop/BackgroundFactory.h"

#include <algorithm>

#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Stage.h"
#include "framework/src/utils/Strings.h"
#include "game/src/gameplay/backdrop/Decor.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

constexpr int kDecorCount = 6;
constexpr int kDecorPictureCount = 3;
/// Design pixels.
constexpr float kDecorWidth = 1024;

engine::Size halfSkySize() {
    // The moving sky is 6 views high, so each half is 3.
    return {engine::viewSize().width, engine::viewSize().height * BackgroundFactory::kMovingSkyHeight / 2};
}

// The colours are given from the bottom up here, while `GradientLayer` takes the top one first.
engine::Layer* createGradient(engine::ColorA bottom, engine::ColorA top, float y) {
    auto* gradient = engine::make<engine::GradientLayer>(top, bottom);
    gradient->setContentSize(halfSkySize());
    gradient->setPositionY(y);
    return gradient;
}

}  // namespace

// The first two haze stops differ in alpha alone, so the haze fades in from nothing without a
// shift of colour.
BackgroundEarthFactory::BackgroundEarthFactory()
    : BackgroundFactory(
          {.sky = {92, 219, 199},
           .space = {0, 196, 222},
           .oblivion = {117, 107, 199},
           .ground = {46, 186, 173},
           .atlas = DictionaryBackgroundEarth::NAME_PLIST,
           .decorFrames = DictionaryBackgroundEarth::BACKGROUNDS,
           .haze = {{{0, {242, 255, 233, 0}}, {0.309f, {242, 255, 233, 64}}, {0.6875f, {249, 255, 230, 204}}}}}) {}

BackgroundMarsFactory::BackgroundMarsFactory()
    : BackgroundFactory(
          {.sky = {189, 9, 38},
           .space = {171, 4, 48},
           .oblivion = {31, 0, 51},
           .ground = {127, 0, 39},
           .atlas = DictionaryBackgroundMars::NAME_PLIST,
           .decorFrames = DictionaryBackgroundMars::BACKGROUNDS,
           .haze = {{{0, {255, 122, 82, 0}}, {0.29f, {255, 122, 82, 89}}, {0.828f, {255, 199, 147, 255}}}}}) {}

// `sky` and `space` are equal, so the lower half of the moving sky is flat and the fade lies in
// the upper half. The last two haze stops match as well, which makes the lower band of haze even.
Background1900Factory::Background1900Factory()
    : BackgroundFactory(
          {.sky = {204, 187, 172},
           .space = {204, 187, 172},
           .oblivion = {187, 170, 155},
           .ground = {145, 132, 119},
           .atlas = DictionaryBackground1900::NAME_PLIST,
           .decorFrames = DictionaryBackground1900::BACKGROUNDS,
           .haze = {{{0, {251, 240, 217, 0}}, {0.7625f, {251, 240, 217, 230}}, {0.953f, {251, 240, 217, 230}}}}}) {}

const BackgroundFactory* BackgroundFactory::of(World world) {
    return rowOf(world).backdrop();
}

Ground* BackgroundFactory::createGround() const {
    auto* ground = engine::make<Ground>();
    ground->addTexture(createBuffer(), ground->getContentSize());
    return ground;
}

Bag<Decor*> BackgroundFactory::createBackground() const {
    engine::SpriteFrameCache::shared().addAtlas(m_look.atlas);
    Bag<Decor*> decors;
    float x = 0;
    for (int i = 0; i < kDecorCount; ++i) {
        Decor* decor = Decor::create();
        // The remainder runs 0, 1, 2, 0, 1, 2, so a picture comes back three decors later and
        // never stands beside itself in the row.
        decor->addSprite(qv::createWithFormat(m_look.decorFrames, i % kDecorPictureCount), 0, 0);
        Scaler::scale(decor, 1);
        // Each decor gets the same offset, the length of the whole row: 6 * 1024 = 6144 design
        // pixels before scaling.
        decor->setOffsetX(Scaler::getPixelScale(kDecorCount * kDecorWidth) * Scaler::Scale);
        // An enlarged decor reaches down behind the ground; a shrunken one must not float above it.
        decor->setPosition({x, Ground::getStripSize().height + decor->getHeight() * std::min(Scaler::Scale, 1.f) / 2});
        decors.add(decor);
        // The step is the width after scaling, so that the decors stand edge to edge at any scale.
        x += decor->getWidth() * Scaler::Scale;
    }
    return decors;
}

void BackgroundFactory::unload() const {
    engine::SpriteFrameCache::shared().removeAtlas(m_look.atlas);
}

void BackgroundFactory::leave() const {
    engine::SpriteFrameCache::shared().releasePicture(m_look.atlas);
    unload();
}

void BackgroundFactory::fetchAhead() const {
    engine::SpriteFrameCache::shared().fetchAhead(m_look.atlas);
}

engine::Layer* BackgroundFactory::createMovingSky() const {
    auto* sky = engine::make<engine::Layer>();
    // The upper half starts at the height where the lower one ends, and both have the space colour
    // there.
    sky->addChild(createGradient(getSpaceColor(), getOblivionColor(), halfSkySize().height));
    sky->addChild(createGradient(getSkyColor(), getSpaceColor(), 0));
    return sky;
}

engine::Layer* BackgroundFactory::createHaze(engine::Rect decorBox) const {
    auto* haze = engine::make<engine::Layer>();
    // Each pair of neighbouring stops makes one band, so three stops give two. The depths must
    // grow from stop to stop, or a band would get a negative height.
    for (auto top = m_look.haze.begin(); top + 1 != m_look.haze.end(); ++top) {
        const HazeStop& bottom = *(top + 1);
        auto* band = engine::make<engine::GradientLayer>(top->color, bottom.color);
        band->setContentSize({engine::viewSize().width, (bottom.depth - top->depth) * decorBox.size.height});
        // For a box 400 high with its top at 600, the Earth stops 0 and 0.309 give a band 123.6
        // high at y 476.4. The next band is 151.4 high at y 325, and so reaches up exactly to the
        // first.
        band->setPositionY(decorBox.maxY() - bottom.depth * decorBox.size.height);
        haze->addChild(band);
    }
    return haze;
}

engine::Layer* BackgroundFactory::createFixedSky() const {
    // This is the colour at the top of the moving sky, so the change from one to the other does
    // not show.
    return engine::make<engine::ColorLayer>(getOblivionColor(), halfSkySize());
}

engine::Layer* BackgroundFactory::createFixedGround() const {
    return engine::make<engine::ColorLayer>(getGroundColor(), Ground::getStripSize());
}

}  // namespace plumeo
