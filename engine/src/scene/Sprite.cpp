/*
 * Draws a texture or one region of it, either at the region's own size or stretched in a grid of
 * nine parts. The setters replace frame, texture, picture name and content size together, and all
 * of them end in setFrame or setTexture. At draw time the region comes from the frame if there is
 * one, otherwise it is the whole texture.
 */
#include "engine/src/scene/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/render/TextureCache.h"
#include "engine/src/scene/Quads.h"

namespace engine {
namespace {

/// The four lines that cut a length into two borders and what lies between them.
std::array<float, 4> cuts(float length, float border) {
    // Keeps the cuts in ascending order when the length is too short for both borders: length 10
    // with border 8 gives 0, 5, 5, 10.
    border = std::min(border, length / 2);
    return {0, border, length - border, length};
}

}  // namespace

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint({0.5f, 0.5f});
    setFrame(frame);
}

Sprite* Sprite::fromFrame(const std::string& frameName) {
    auto* sprite = make<Sprite>();
    sprite->setFrameNamed(frameName);
    return sprite;
}

Sprite* Sprite::fromFile(const std::string& path) {
    auto* sprite = make<Sprite>();
    sprite->setFile(path);
    return sprite;
}

void Sprite::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    m_texture = frame ? frame->getTexture() : nullptr;
    m_pictureName = frame ? frame->getName() : "";
    setContentSize(frame ? frame->getSize() : Size{});
}

void Sprite::setFrameNamed(const std::string& frameName) {
    setFrame(SpriteFrameCache::shared().getFrame(frameName));
    // On a miss setFrame has just emptied the name, so the one asked for is put back.
    if (!m_frame) m_pictureName = frameName;
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    m_frame = nullptr;
    m_pictureName.clear();
    setContentSize(texture ? texture->getSize() : Size{});
}

void Sprite::setFile(const std::string& path) {
    setTexture(TextureCache::shared().get(path));
    // Must follow setTexture, which clears the name.
    m_pictureName = path;
}

Rect Sprite::getTextureRect() const {
    // Without a frame the texture must not be null; both draw methods check that first.
    return m_frame ? m_frame->getRect() : Rect{{}, m_texture->getSize()};
}

void Sprite::draw(const DrawState& state) {
    if (!m_texture) return;

    const Rect source = getTextureRect();
    Rect rect = {m_frame ? m_frame->getOffset() : Point{}, source.size};
    if (m_isFlippedX) {
        // Mirrors within the frame's full width, by a negative width: in a frame 100 wide, a
        // region at 10 that is 60 wide starts at 90 and runs back to 30.
        rect.origin.x = (m_frame ? m_frame->getSize() : source.size).width - rect.origin.x;
        rect.size.width = -rect.size.width;
    }
    // A picture shown pixel for pixel would blur between two of them.
    Transform toView = state.toView;
    // A scaled or rotated sprite keeps its exact place; otherwise an origin of 10.4 goes to 10 and
    // 10.5 to 11.
    if (toView.axisX == Point{1, 0} && toView.axisY == Point{0, 1}) {
        toView.origin = {std::floor(toView.origin.x + 0.5f), std::floor(toView.origin.y + 0.5f)};
    }
    drawTextureRect(toView, rect, *m_texture, source, getTint(state));
}

void StretchSprite::draw(const DrawState& state) {
    if (!getTexture()) return;

    const Rect source = getTextureRect();
    const Size size = getContentSize();
    const Size border = source.size * (1.f / 3);
    const auto xs = cuts(size.width, border.width);
    const auto ys = cuts(size.height, border.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part = {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            // Rows count up from the bottom but source pixels down from the top, so row 0 takes
            // the lowest third: with a source 30 high, the one that starts at pixel 20.
            const Rect sourcePart = {source.origin + border.at(column, 2 - row), border};
            drawTextureRect(state.toView, part, *getTexture(), sourcePart, getTint(state));
        }
    }
}

}  // namespace engine
