#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/src/render/Picture.h"
#include "engine/src/render/Text.h"

struct _TTF_Font;

namespace engine {

/// A TrueType face at one size. A letter that the face lacks is drawn from a stand-in face of the system's that has it
/// (one for each script that the game's own fonts leave out, emoji among them), opened at the same size once a text
/// needs it; the face's own line height and baseline hold for every letter. A stand-in for a script written right to
/// left, or whose letters join, shapes each piece of text in its letters as one.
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
    /// Letters in one face, and where they start, in pixels from the line's left.
    struct Piece {
        _TTF_Font* face;
        std::string text;
        int left;
    };

    TrueTypeFont(_TTF_Font* font, int size);
    /// The line, sanitized, cut where the face that has its letters changes; one piece when this face has them all.
    std::vector<Piece> layOut(std::string_view line) const;
    /// Pixels.
    int widthOf(const std::vector<Piece>& pieces) const;

    _TTF_Font* m_font;
    int m_size;
    /// The widths of the lines measured last: labels lay out the same few texts again and again, and each measure
    /// shapes the whole line.
    mutable std::map<std::string, float, std::less<>> m_widths;
    bool m_isBold;
};

}  // namespace engine
