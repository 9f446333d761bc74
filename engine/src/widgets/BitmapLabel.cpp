/*
 * Lays text out once per change into pairs of target and source rectangles, which draw then
 * replays from the font's texture.
 */
#include "engine/src/widgets/BitmapLabel.h"

#include "engine/src/render/BitmapFont.h"
#include "engine/src/scene/Quads.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, std::string fontPath)
    : TextNode(std::move(text)), m_fontPath(std::move(fontPath)) {
    BitmapLabel::layOut();
}

void BitmapLabel::setFontPath(const std::string& fontPath) {
    m_fontPath = fontPath;
    layOut();
}

void BitmapLabel::layOut() {
    m_glyphs.clear();
    const BitmapFont* font = m_fontPath.empty() ? nullptr : BitmapFont::get(m_fontPath);
    // The glyph list is already empty here, so draw never reaches the texture.
    if (!font) return setContentSize({});

    const std::vector<std::string> lines = getParagraphs();
    Size size = {0, lines.size() * font->getLineHeight()};
    for (const std::string& line : lines) size.width = std::max(size.width, font->measure(line));
    setContentSize(size);
    m_texture = font->getTexture();

    // The pen marks the top of the current line and moves down from the top of the block.
    Point pen = {0, size.height};
    for (const std::string& line : lines) {
        pen.x = alignedOffset(getAlignment(), size.width - font->measure(line));
        char32_t previous = 0;
        for (const char32_t character : decodeUtf8(line)) {
            const BitmapFont::Glyph* glyph = font->findGlyph(character);
            if (!glyph) continue;
            // `previous` is 0 at the start of each line. A character without a glyph is skipped
            // before this, so it takes no room and its neighbours are kerned as a pair.
            pen.x += font->getKerning(std::exchange(previous, character), character);
            // Glyph offsets run downwards but y runs up: with the pen at 40, an offset of 3 and a
            // height of 20, the bottom edge is at 17.
            const Point corner = pen + Point{glyph->offset.x, -glyph->offset.y - glyph->rect.size.height};
            m_glyphs.push_back({{corner, glyph->rect.size}, glyph->rect});
            pen.x += glyph->advance;
        }
        pen.y -= font->getLineHeight();
    }
}

void BitmapLabel::draw(const DrawState& state) {
    for (const auto& [rect, source] : m_glyphs) drawTextureRect(state.toView, rect, *m_texture, source, getTint(state));
}

}  // namespace engine
