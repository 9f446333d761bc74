/*
 * Parses text font files line by line into glyphs, kernings, a line height and a texture, and
 * keeps the result by path for later calls. `get` runs `load` on the first request for a path,
 * while `fetchAhead` looks only at the page lines and leaves the stored fonts alone. `measure`
 * then adds up advances and kernings from what was loaded.
 */
#include "engine/src/render/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/render/TextureCache.h"

namespace engine {
namespace {

/// One line of a font file: a tag, then fields as in `x=12 file="a name"`.
struct Line {
    std::string text;

    // The added space keeps `char` from matching a line that starts with `chars`.
    bool is(const std::string& tag) const { return text.starts_with(tag + ' '); }

    std::string_view field(const std::string& name) const {
        // The space before and the `=` after keep `x` from matching inside `max=` or `xoffset=`;
        // they are the 2 characters skipped below.
        const size_t found = text.find(' ' + name + '=');
        if (found == std::string::npos) return {};
        const std::string_view rest = std::string_view(text).substr(found + name.size() + 2);
        // For `"a name"` the closing quote is at 7, so 6 characters are taken. Without a closing
        // quote the value runs to the end of the line.
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    template <class T = float>
    T number(const std::string& name) const {
        const std::string_view digits = field(name);
        int value = 0;
        // A missing or unreadable field leaves 0, and a fraction is cut: `12.5` gives 12.
        std::from_chars(digits.begin(), digits.end(), value);
        return static_cast<T>(value);
    }
};

}  // namespace

BitmapFont* BitmapFont::get(const std::string& path) {
    static std::map<std::string, std::optional<BitmapFont>> fonts;

    // A font that failed stays in the map as an empty entry, so later calls answer null without
    // reading the file again. A map does not move its entries, which keeps the returned pointers
    // valid.
    const auto [entry, isNew] = fonts.try_emplace(path);
    std::optional<BitmapFont>& font = entry->second;
    if (isNew && !font.emplace().load(path)) {
        logError("The font %s is missing or damaged", path.c_str());
        font.reset();
    }
    return font ? &*font : nullptr;
}

void BitmapFont::fetchAhead(const std::string& path) {
    const auto file = Files::shared().find(path);
    if (!file) return;
    std::istringstream lines(readFile(*file).value_or(""));
    for (Line line; std::getline(lines, line.text);) {
        if (line.is("page")) TextureCache::shared().fetchAhead(file->parent_path() / line.field("file"));
    }
}

bool BitmapFont::load(const std::string& path) {
    const auto file = Files::shared().find(path);
    if (!file) return false;
    std::istringstream lines(readFile(*file).value_or(""));
    for (Line line; std::getline(lines, line.text);) {
        if (line.is("common")) {
            m_lineHeight = line.number("lineHeight");
        } else if (line.is("page")) {
            m_texture = TextureCache::shared().get(file->parent_path() / line.field("file"));
        } else if (line.is("char")) {
            m_glyphs[line.number<char32_t>("id")] = {
                .rect = {{line.number("x"), line.number("y")}, {line.number("width"), line.number("height")}},
                .offset = {line.number("xoffset"), line.number("yoffset")},
                .advance = line.number("xadvance")};
        } else if (line.is("kerning")) {
            m_kernings[{line.number<char32_t>("first"), line.number<char32_t>("second")}] = line.number("amount");
        }
    }
    // An unreadable file gave no lines above, so it fails here as well.
    return m_texture && m_lineHeight > 0;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto found = m_kernings.find({first, second});
    return found == m_kernings.end() ? 0 : found->second;
}

float BitmapFont::measure(std::string_view line) const {
    float width = 0;
    char32_t previous = 0;
    // A character without a glyph adds nothing and leaves `previous` alone: in `A?B` without a
    // `?`, the kerning is that of A and B.
    for (const char32_t character : decodeUtf8(line)) {
        if (const Glyph* glyph = findGlyph(character)) {
            width += getKerning(previous, character) + glyph->advance;
            previous = character;
        }
    }
    return width;
}

}  // namespace engine
