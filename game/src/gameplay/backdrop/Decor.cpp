/*
 * Builds decors, either bare or with a named frame, and the ground strip sized from the view. The
 * offsets are only stored here, for the repositioner to read.
 */
#include "game/src/gameplay/backdrop/Decor.h"

#include "engine/src/render/Picture.h"
#include "engine/src/render/Texture.h"
#include "engine/src/scene/Stage.h"

namespace plumeo {

Decor::Decor(float offsetX, float offsetY, float beginningY, bool followsTarget)
    : m_offsetX(offsetX), m_offsetY(offsetY), m_beginningY(beginningY), m_followsTarget(followsTarget) {}

Decor::Decor(const std::string& frameName, float offsetX, float offsetY, float beginningY, bool followsTarget)
    : Decor(offsetX, offsetY, beginningY, followsTarget) {
    setFrameNamed(frameName);
}

engine::Size Ground::getStripSize() {
    // A view of 480 by 320 points gives a strip of 960 by 51.2.
    return {2 * engine::viewSize().width, 0.16f * engine::viewSize().height};
}

Ground::Ground() : Decor(0, 0, 0, /*followsTarget=*/true) {
    setContentSize(getStripSize());
}

void Ground::addTexture(engine::ColorA pixel, engine::Size size) {
    // A single pixel is stretched to the whole size, so the picture stays tiny however wide the
    // strip is.
    setTexture(engine::Texture::create(engine::Picture(1, 1, pixel), size));
    setAnchorPoint({0, 0});
}

}  // namespace plumeo
