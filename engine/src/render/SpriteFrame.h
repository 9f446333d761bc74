#pragma once

#include <string>

#include "engine/src/core/Ref.h"
#include "engine/src/render/Texture.h"

namespace engine {

/// One picture inside a texture, whose transparent margins may have been trimmed off.
class SpriteFrame : public Object {
public:
    /// An untrimmed, nameless frame.
    static SpriteFrame* create(Texture* texture, Rect rect);

    SpriteFrame(Texture* texture, Rect rect, Point offset, Size size, std::string name = {});

    Texture* getTexture() const { return m_texture.get(); }
    /// The trimmed rectangle, in texture pixels from the top left.
    const Rect& getRect() const { return m_rect; }
    /// The bottom-left corner of the trimmed rectangle inside the untrimmed picture, y up.
    Point getOffset() const { return m_offset; }
    /// The size before trimming.
    Size getSize() const { return m_size; }
    const std::string& getName() const { return m_name; }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Point m_offset;
    Size m_size;
    std::string m_name;
};

}  // namespace engine
