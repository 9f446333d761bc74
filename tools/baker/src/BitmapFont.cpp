/*
 * Bakes a fixed set of characters from one font into a page of glyph pictures and the text that
 * describes it. A face wraps the parsed font at one line height and yields outlined glyphs with
 * their offsets and advances. The glyphs are packed into one texture, and their places, metrics
 * and kerning are then written out. The characters, glyphs, images and packed places share one
 * index, so their order must stay the same throughout.
 */
#include "tools/baker/src/BitmapFont.h"

#include "tools/baker/src/Packing.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <cmath>
#include <sstream>

namespace baker {
namespace {

// As shares of the line height. Six digits of the largest font fit left of the distance's unit.
constexpr double kEmSize = 0.7;
constexpr double kBaseline = 0.75;
constexpr double kOutline = 0.06;
constexpr double kFattening = 0.012;
// Extra space in each advance, which makes room for part of the outline.
constexpr double kTracking = 0.04;

std::u32string characters() {
    std::u32string all = U"Œœ€‘’“”„–…";
    for (char32_t code = U' '; code <= U'ÿ'; ++code) {
        // Leaves out the control codes from U+007F to U+009F. The characters listed above lie
        // beyond this range, so none is added twice.
        if (code <= U'~' || code >= U'\u00a0') all += code;
    }
    return all;
}

bool isDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

struct Glyph {
    Image image;
    int left, top;  ///< pixels from the pen and from the top of the line
    int advance;
};

// The font info keeps a pointer into `bytes`, so the string must outlive the face.
class Face {
public:
    Face(const std::string& bytes, int lineHeight) : m_lineHeight(lineHeight) {
        if (!stbtt_InitFont(&m_font, reinterpret_cast<const unsigned char*>(bytes.data()), 0))
            throw std::runtime_error("cannot read the font");
        m_scale = stbtt_ScaleForMappingEmToPixels(&m_font, float(kEmSize * lineHeight));
    }

    int baseline() const { return int(std::lround(kBaseline * m_lineHeight)); }

    int kerning(char32_t first, char32_t second) const {
        // Kerning would shift digits by differing amounts and undo their equal widths.
        if (isDigit(first) || isDigit(second)) return 0;
        // Rounds towards zero, so a pair that should close up by 0.8 pixels gets no kerning.
        return int(m_scale * float(stbtt_GetCodepointKernAdvance(&m_font, int(first), int(second))));
    }

    Glyph glyph(char32_t code) const {
        // Both spaces get the same picture and advance, even if the font lacks the second.
        if (code == U'\u00a0') code = U' ';
        int left, top, right, bottom;
        // The box is in pixels with y downwards from the baseline, so `top` is negative for
        // letters that stand on it.
        stbtt_GetCodepointBitmapBox(&m_font, int(code), m_scale, m_scale, &left, &top, &right, &bottom);
        // Room for the strokes on each side, plus a pixel for soft edges. A line height of 32
        // gives 0.072 * 32 = 2.3, rounded up to 3, so the margin is 4.
        const int margin = int(std::ceil((kOutline + kFattening) * m_lineHeight)) + 1;
        Image image = Image::painted(right - left + 2 * margin, bottom - top + 2 * margin, [&](cairo_t* canvas) {
            cairo_translate(canvas, margin - left, margin - top);
            paint(canvas, code);
        });
        image.bleedColours();
        // A digit takes the advance of 0 and is centred in it. If 0 is 18 pixels wide and 1 is 10,
        // at a line height of 32 both advance by 18 + 1.28, rounded to 19, and the 1 moves right
        // by 9.28 / 2, rounded to 5.
        const double advance = width(isDigit(code) ? U'0' : code) + kTracking * m_lineHeight;
        const int centring = int(std::lround((advance - width(code)) / 2));
        return {image, left - margin + centring, baseline() + top - margin, int(std::lround(advance))};
    }

private:
    double width(char32_t code) const {
        int advance;
        stbtt_GetCodepointHMetrics(&m_font, int(code), &advance, nullptr);
        return advance * double(m_scale);
    }

    void trace(cairo_t* canvas, char32_t code) const {
        stbtt_vertex* vertices = nullptr;
        const int count = stbtt_GetCodepointShape(&m_font, int(code), &vertices);
        cairo_save(canvas);
        // Font units have y upwards, hence the negative scale.
        cairo_scale(canvas, m_scale, -m_scale);
        for (int i = 0; i < count; ++i) {
            const stbtt_vertex& to = vertices[i];
            if (to.type == STBTT_vmove) {
                cairo_move_to(canvas, to.x, to.y);
            } else if (to.type == STBTT_vline) {
                cairo_line_to(canvas, to.x, to.y);
            } else if (to.type == STBTT_vcubic) {
                cairo_curve_to(canvas, to.cx, to.cy, to.cx1, to.cy1, to.x, to.y);
            } else {
                // Cairo has no quadratic curves, so this builds the equal cubic, with its control
                // points two thirds of the way from each end to the quadratic one. From 0 to 6
                // with the control at 3, they are 2 and 4. A contour opens with a move, so there
                // is a vertex before this one.
                const stbtt_vertex& from = vertices[i - 1];
                cairo_curve_to(canvas, (from.x + 2 * to.cx) / 3.0, (from.y + 2 * to.cy) / 3.0, (to.x + 2 * to.cx) / 3.0,
                               (to.y + 2 * to.cy) / 3.0, to.x, to.y);
            }
        }
        // The path survives the restore, while the scale goes, so paint() can give line widths in
        // pixels.
        cairo_restore(canvas);
        stbtt_FreeShape(&m_font, vertices);
    }

    // Lays the wide ink stroke down first, then a thin white stroke and the white fill over it.
    // The order matters, as the ink also covers the inside of the letter.
    void paint(cairo_t* canvas, char32_t code) const {
        trace(canvas, code);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(canvas, 0x2b / 255.0, 0x24 / 255.0, 0x40 / 255.0);
        // Half of a stroke falls inside the path, hence the doubling. At a line height of 100 the
        // ink reaches 7.2 pixels out and the white 1.2, which leaves 6 of outline.
        cairo_set_line_width(canvas, 2 * (kOutline + kFattening) * m_lineHeight);
        cairo_stroke_preserve(canvas);
        cairo_set_source_rgb(canvas, 1, 1, 1);
        cairo_set_line_width(canvas, 2 * kFattening * m_lineHeight);
        cairo_stroke_preserve(canvas);
        cairo_fill(canvas);
    }

    stbtt_fontinfo m_font{};
    int m_lineHeight;
    float m_scale;
};

}  // namespace

BitmapFont makeBitmapFont(const std::string& faceBytes, int lineHeight, const std::string& pageName) {
    const Face face(faceBytes, lineHeight);
    const std::u32string codes = characters();
    std::vector<Glyph> glyphs;
    std::vector<Image> images;
    for (const char32_t code : codes) images.push_back(glyphs.emplace_back(face.glyph(code)).image);
    PackedImages packed = pack(images);

    std::ostringstream text;
    text << "common lineHeight=" << lineHeight << " base=" << face.baseline() << " scaleW=" << packed.texture.width()
         << " scaleH=" << packed.texture.height() << " pages=1\n"
         << "page id=0 file=\"" << pageName << "\"\n";
    for (size_t i = 0; i < codes.size(); ++i) {
        const Rect& place = packed.places[i];
        text << "char id=" << int(codes[i]) << " x=" << place.x << " y=" << place.y << " width=" << place.width
             << " height=" << place.height << " xoffset=" << glyphs[i].left << " yoffset=" << glyphs[i].top
             << " xadvance=" << glyphs[i].advance << " page=0\n";
    }
    // Pairs are ordered, so both directions are looked up. Those that round to nothing are left
    // out.
    for (const char32_t first : codes) {
        for (const char32_t second : codes) {
            if (const int amount = face.kerning(first, second))
                text << "kerning first=" << int(first) << " second=" << int(second) << " amount=" << amount << '\n';
        }
    }
    return {text.str(), std::move(packed.texture)};
}

}  // namespace baker
