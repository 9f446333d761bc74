#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/src/core/Ref.h"
#include "engine/src/render/Text.h"
#include "engine/src/render/Texture.h"

namespace engine {

/// The glyphs of a text ".fnt" file with one page.
class BitmapFont {
public:
    struct Glyph {
        Rect rect;          ///< Texture pixels from the top left.
        Point offset;       ///< From the pen, at the top of the line, to the glyph's top left; y down.
        float advance = 0;  ///< How far the pen moves on.
    };

    /// Fonts last as long as the process. Null, and logged once, when the file or its picture cannot be read.
    static BitmapFont* get(const std::string& path);
    /// Has the font's picture decoded on a thread of its own, for a `get` to come soon (see
    /// `TextureCache::fetchAhead`). Silent: `get` reports what is wrong.
    static void fetchAhead(const std::string& path);

    /// Null when the font lacks the character.
    const Glyph* findGlyph(char32_t character) const;
    /// What to add to the pen between two characters.
    float getKerning(char32_t first, char32_t second) const;
    /// The width of one line of UTF-8, in pixels.
    float measure(std::string_view line) const;
    float getLineHeight() const { return m_lineHeight; }
    Texture* getTexture() const { return m_texture.get(); }

private:
    bool load(const std::string& path);

    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
    float m_lineHeight = 0;
    Ref<Texture> m_texture;
};

}  // namespace engine
