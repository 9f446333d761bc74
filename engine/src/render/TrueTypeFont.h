#pragma once

#include <string>
#include <vector>

#include "engine/src/render/Picture.h"
#include "engine/src/render/Text.h"

struct _TTF_Font;

namespace engine {

/// A TrueType face at one size.
class TrueTypeFont {
public:
    /// The font of a file on the search paths, or "Arial" or "Arial Rounded MT Bold"; any other name gives "Arial".
    /// `pixelSize` is the height of an em. Fonts last as long as the process. Null, and logged once, only when even
    /// "Arial" is missing.
    static TrueTypeFont* get(const std::string& nameOrPath, float pixelSize);

    TrueTypeFont(const TrueTypeFont&) = delete;
    ~TrueTypeFont();

    /// The width of one line of UTF-8, in pixels.
    float measure(std::string_view line) const;
    float getLineHeight() const;
    /// White on transparent, as wide as the widest line and `getLineHeight` tall for each line. Empty when there is
    /// nothing to draw. With an `outline`, the letters are widened by that many pixels on every side, and so is the
    /// picture: drawn under the plain one, shifted by the outline, it rings it.
    Picture render(const std::vector<std::string>& lines, TextAlignment alignment, int outline = 0) const;

private:
    explicit TrueTypeFont(_TTF_Font* font) : m_font(font) {}

    _TTF_Font* m_font;
};

}  // namespace engine
