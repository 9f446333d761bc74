#include "engine/src/render/TrueTypeFont.h"

#include <SDL_ttf.h>
#include <utf8proc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/render/Surface.h"

namespace engine {
namespace {

constexpr const char* kDefaultFile = "data/font/Arial.ttf";
constexpr float kMaxPixelSize = 1024;

std::optional<std::filesystem::path> findFontFile(const std::string& name) {
    const auto file = Files::shared().find(name == "Arial Rounded MT Bold" ? "data/font/ArialRoundedMTBold.ttf" : name);
    return file ? file : Files::shared().find(kDefaultFile);
}

/// Opening a font takes hundreds of small reads, so all its sizes share one copy of the file in memory.
TTF_Font* openFont(const std::filesystem::path& file, int size) {
    static auto& contents = *new std::map<std::filesystem::path, std::string>;

    const auto [entry, isNew] = contents.try_emplace(file);
    std::string& bytes = entry->second;
    if (isNew) bytes = readFile(file).value_or("");
    if (bytes.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1, size);
}

/// A face of the system's that has the letters of scripts that the game's fonts lack. `script` is the four-letter
/// name that shaping needs for letters that join or reorder; null where the guess from the letters will do.
struct StandIn {
    const char* regular;
    const char* bold;
    const char* script;
    bool isRightToLeft;
};

/// Tried in this order for a letter that a face lacks; where Debian installs them.
constexpr StandIn kStandIns[] = {
    {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", nullptr,
     false},
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", "Arab", true},
    {"/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf", "Hebr", true},
    {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", "Deva", false},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
     nullptr, false},
    {"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
     "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf", nullptr, false},
};

/// The sizes in pixels that the open stand-ins are set to. Each is opened once, for the letters of a script at every
/// size take megabytes, and set to the size of the text that it serves.
std::map<TTF_Font*, int>& standInSizes() {
    static auto& sizes = *new std::map<TTF_Font*, int>;
    return sizes;
}

/// The stand-in, opened the first time it is asked for; null when its file is not there. The faces last as long as
/// the process, like the game's own.
TTF_Font* standIn(size_t index, bool bold, int size) {
    static auto& faces = *new std::map<std::pair<size_t, bool>, TTF_Font*>;

    const auto [entry, isNew] = faces.try_emplace({index, bold}, nullptr);
    if (!isNew) return entry->second;
    const StandIn& face = kStandIns[index];
    const char* file = bold ? face.bold : face.regular;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;

    TTF_Font* font = TTF_OpenFontIndex(file, size, 0);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (face.script) TTF_SetFontScriptName(font, face.script);
    if (face.isRightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    standInSizes()[font] = size;
    entry->second = font;
    return font;
}

/// `face` at `size`: a stand-in is set to it, a face of the game's own already has it.
TTF_Font* atSize(TTF_Font* face, int size) {
    const auto standIn = standInSizes().find(face);
    if (standIn != standInSizes().end() && standIn->second != size) {
        TTF_SetFontSize(face, size);
        standIn->second = size;
    }
    return face;
}

/// The first stand-in that has `letter`; null, logged once, when none has it.
TTF_Font* standInFor(char32_t letter, bool bold, int size) {
    for (size_t index = 0; index < std::size(kStandIns); ++index) {
        TTF_Font* face = standIn(index, bold, size);
        if (face && TTF_GlyphIsProvided32(face, letter)) return face;
    }
    static std::once_flag logged;
    std::call_once(logged, [letter] {
        logError("No font has the letter U+%04X, nor others that the game's fonts lack; they show as boxes",
                 static_cast<unsigned>(letter));
    });
    return nullptr;
}

/// Marks, joiners, spaces and punctuation stay in the face of the letters before them, so that a word of a script
/// that reads right to left, and a name of several such words, is shaped as one.
bool followsItsNeighbour(char32_t character) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_MC:
        case UTF8PROC_CATEGORY_ME:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_SK:
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_PC:
        case UTF8PROC_CATEGORY_PD:
        case UTF8PROC_CATEGORY_PO:
            return true;
        default:
            return false;
    }
}

bool isBold(TTF_Font* face) {
    const char* style = TTF_FontFaceStyleName(face);
    return style && std::string_view(style).find("Bold") != std::string_view::npos;
}

int widthIn(TTF_Font* face, const std::string& text, int size) {
    int width = 0;
    TTF_SizeUTF8(atSize(face, size), text.c_str(), &width, nullptr);
    return width;
}

/// So that a hostile name cannot ask for a picture of gigabytes.
constexpr size_t kMaxLineBytes = 2048;
/// How many lines, of at most `kMaxLineBytes` each, a face remembers the width of.
constexpr size_t kRememberedWidths = 64;

}  // namespace

TrueTypeFont* TrueTypeFont::get(const std::string& nameOrPath, float pixelSize) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<TrueTypeFont>> fonts;

    const int size = pixelSize >= 1 ? static_cast<int>(std::lround(std::min(pixelSize, kMaxPixelSize))) : 1;
    const auto [entry, isNew] = fonts.try_emplace({nameOrPath, size});
    if (isNew) {
        const auto file = findFontFile(nameOrPath);
        if (TTF_Font* font = file ? openFont(*file, size) : nullptr) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            entry->second.reset(new TrueTypeFont(font, size));
        } else {
            logError("The font %s is missing or damaged", nameOrPath.c_str());
        }
    }
    return entry->second.get();
}

TrueTypeFont::TrueTypeFont(TTF_Font* font, int size) : m_font(font), m_size(size), m_isBold(isBold(font)) {}

TrueTypeFont::~TrueTypeFont() {
    TTF_CloseFont(m_font);
}

std::vector<TrueTypeFont::Piece> TrueTypeFont::layOut(std::string_view line) const {
    const std::u32string characters = decodeUtf8(line.substr(0, kMaxLineBytes));
    std::vector<Piece> pieces;
    std::u32string text;
    TTF_Font* face = m_font;
    const auto endPiece = [&] {
        if (!text.empty()) pieces.push_back({face, encodeUtf8(text), 0});
        text.clear();
    };
    for (const char32_t character : characters) {
        TTF_Font* next = face;
        if (!followsItsNeighbour(character) || !TTF_GlyphIsProvided32(face, character)) {
            next = TTF_GlyphIsProvided32(m_font, character) ? m_font : standInFor(character, m_isBold, m_size);
            if (!next) next = m_font;
        }
        if (next != face) endPiece();
        face = next;
        text += character;
    }
    endPiece();
    for (size_t index = 1; index < pieces.size(); ++index) {
        pieces[index].left = pieces[index - 1].left + widthIn(pieces[index - 1].face, pieces[index - 1].text, m_size);
    }
    return pieces;
}

int TrueTypeFont::widthOf(const std::vector<Piece>& pieces) const {
    return pieces.empty() ? 0 : pieces.back().left + widthIn(pieces.back().face, pieces.back().text, m_size);
}

float TrueTypeFont::measure(std::string_view line) const {
    if (const auto known = m_widths.find(line); known != m_widths.end()) return known->second;
    const auto width = static_cast<float>(widthOf(layOut(line)));
    if (line.size() > kMaxLineBytes) return width;
    if (m_widths.size() >= kRememberedWidths) m_widths.clear();
    m_widths.emplace(line, width);
    return width;
}

float TrueTypeFont::getLineHeight() const {
    return static_cast<float>(TTF_FontHeight(m_font));
}

Picture TrueTypeFont::render(const std::vector<std::string>& lines, TextAlignment alignment, int outline) const {
    const int lineHeight = TTF_FontHeight(m_font);
    const int margin = std::clamp(outline, 0, lineHeight);
    float width = 0;
    for (const std::string& line : lines) width = std::max(width, measure(line));
    // White under the transparent pixels too, or filtering would give the letters a dark fringe.
    Picture picture(std::min(static_cast<int>(width) + 2 * margin, Picture::kMaxSide),
                    std::min(static_cast<int>(lines.size()) * lineHeight + 2 * margin, Picture::kMaxSide),
                    withAlpha(kWhite, 0));

    const int baseline = TTF_FontAscent(m_font);
    for (int index = 0, top = 0; index < std::ssize(lines) && top < picture.getHeight(); ++index, top += lineHeight) {
        const std::vector<Piece> pieces = layOut(lines[index]);
        if (pieces.empty()) continue;
        const int lineWidth = widthOf(pieces) + 2 * margin;
        const int lineLeft =
            static_cast<int>(alignedOffset(alignment, static_cast<float>(std::max(0, picture.getWidth() - lineWidth))));
        for (const Piece& piece : pieces) {
            TTF_Font* face = atSize(piece.face, m_size);
            // Setting an outline empties the face's cache of glyphs, so the plain texts, nearly all, never set one.
            if (margin > 0) TTF_SetFontOutline(face, margin);
            // From black to white, a shaded rendering's palette index is the coverage itself.
            const Surface coverage(
                TTF_RenderUTF8_Shaded(face, piece.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
            if (margin > 0) TTF_SetFontOutline(face, 0);
            if (!coverage) continue;
            // Every face stands on this one's baseline, within its line.
            const int left = lineLeft + piece.left;
            const int raise = baseline - TTF_FontAscent(face);
            const int firstRow = std::max(0, -raise);
            const int lastRow =
                std::min({coverage->h, lineHeight + 2 * margin - raise, picture.getHeight() - top - raise});
            const int columns = std::min(coverage->w, picture.getWidth() - left);
            if (columns <= 0) continue;
            for (int y = firstRow; y < lastRow; ++y) {
                const auto* source = static_cast<const uint8_t*>(coverage->pixels) + y * coverage->pitch;
                ColorA* target = &picture.at(left, top + raise + y);
                // The outlines of neighbouring lines and pieces overlap.
                for (int x = 0; x < columns; ++x) target[x].a = std::max(target[x].a, source[x]);
            }
        }
    }
    return picture;
}

}  // namespace engine
