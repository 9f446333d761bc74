#include "engine/src/render/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>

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

/// Well-formed, and short enough that a hostile name cannot ask for a picture of gigabytes.
std::string sanitize(std::string_view line) {
    constexpr size_t kMaxLineBytes = 2048;
    return encodeUtf8(decodeUtf8(line.substr(0, kMaxLineBytes)));
}

}  // namespace

TrueTypeFont* TrueTypeFont::get(const std::string& nameOrPath, float pixelSize) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<TrueTypeFont>> fonts;

    const int size = pixelSize >= 1 ? static_cast<int>(std::lround(std::min(pixelSize, kMaxPixelSize))) : 1;
    const auto [entry, isNew] = fonts.try_emplace({nameOrPath, size});
    if (isNew) {
        const auto file = findFontFile(nameOrPath);
        if (TTF_Font* font = file ? openFont(*file, size) : nullptr) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            entry->second.reset(new TrueTypeFont(font));
        } else {
            logError("The font %s is missing or damaged", nameOrPath.c_str());
        }
    }
    return entry->second.get();
}

TrueTypeFont::~TrueTypeFont() {
    TTF_CloseFont(m_font);
}

float TrueTypeFont::measure(std::string_view line) const {
    int width = 0;
    TTF_SizeUTF8(m_font, sanitize(line).c_str(), &width, nullptr);
    return static_cast<float>(width);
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

    TTF_SetFontOutline(m_font, margin);
    for (int index = 0, top = 0; index < std::ssize(lines) && top < picture.getHeight(); ++index, top += lineHeight) {
        // From black to white, a shaded rendering's palette index is the coverage itself.
        const Surface coverage(
            TTF_RenderUTF8_Shaded(m_font, sanitize(lines[index]).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!coverage) continue;
        const int columns = std::min(coverage->w, picture.getWidth());
        const int rows = std::min({coverage->h, lineHeight + 2 * margin, picture.getHeight() - top});
        const int left = static_cast<int>(alignedOffset(alignment, static_cast<float>(picture.getWidth() - columns)));
        for (int y = 0; y < rows; ++y) {
            const auto* source = static_cast<const uint8_t*>(coverage->pixels) + y * coverage->pitch;
            ColorA* target = &picture.at(left, top + y);
            // The outlines of neighbouring lines overlap.
            for (int x = 0; x < columns; ++x) target[x].a = std::max(target[x].a, source[x]);
        }
    }
    TTF_SetFontOutline(m_font, 0);
    return picture;
}

}  // namespace engine
