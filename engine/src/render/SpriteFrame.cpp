/*
 * Builds a frame from its trimming details, or through create as an untrimmed one with no offset
 * and the rectangle's own size.
 */
#include "engine/src/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect) {
    return make<SpriteFrame>(texture, rect, Point{}, rect.size);
}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, Point offset, Size size, std::string name)
    : m_texture(texture), m_rect(rect), m_offset(offset), m_size(size), m_name(std::move(name)) {}

}  // namespace engine
