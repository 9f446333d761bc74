#pragma once

#include <string>

#include "engine/src/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

/// Shows an atlas frame or a whole picture, anchored at its centre. Its content size follows what it shows.
/// A missing frame or picture draws nothing.
class Sprite : public Node {
public:
    Sprite() : Sprite(nullptr) {}
    explicit Sprite(SpriteFrame* frame);

    static Sprite* fromFrame(const std::string& frameName);
    static Sprite* fromFile(const std::string& path);

    /// Null when it shows a whole picture or nothing.
    SpriteFrame* getFrame() const { return m_frame; }
    void setFrame(SpriteFrame* frame);
    void setFrameNamed(const std::string& frameName);
    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture);
    void setFile(const std::string& path);
    /// The frame name or the path last asked for.
    const std::string& getPictureName() const { return m_pictureName; }

    bool isFlippedX() const { return m_isFlippedX; }
    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { m_isFlippedX = flipped; }

protected:
    void draw(const DrawState& state) override;
    /// What is shown of the texture, in its pixels from the top left.
    Rect getTextureRect() const;

private:
    Ref<SpriteFrame> m_frame;
    Ref<Texture> m_texture;
    std::string m_pictureName;
    bool m_isFlippedX = false;
};

/// A sprite stretched to its content size, whose four corners keep their shape: panels and buttons of any size.
class StretchSprite : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(const DrawState& state) override;
};

}  // namespace engine
