#include "engine/src/widgets/Label.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/src/render/Texture.h"
#include "engine/src/scene/Quads.h"

namespace engine {
namespace {

/// How far a text may shrink to fit its box.
constexpr float kSmallestShare = 0.4f;
constexpr float kMaxSharpness = 3;

/// Adds one paragraph to `lines`, broken at spaces; a word that is too wide stands alone.
void wrap(const std::string& paragraph, const TrueTypeFont& font, float width, std::vector<std::string>& lines) {
    std::size_t start = 0;
    std::size_t lastBreak = std::string::npos;
    for (std::size_t end = 0; width > 0 && end <= paragraph.size(); ++end) {
        if (end < paragraph.size() && paragraph[end] != ' ') continue;
        if (lastBreak != std::string::npos && font.measure(paragraph.substr(start, end - start)) > width) {
            lines.push_back(paragraph.substr(start, lastBreak - start));
            start = lastBreak + 1;
        }
        lastBreak = end;
    }
    lines.push_back(paragraph.substr(start));
}

/// The pictures of one text in one face at one size, and of its ring.
struct TextPictures {
    Ref<Texture> letters;
    Ref<Texture> ring;
};

/// What a text's pictures depend on; the face is that of the size drawn.
using TextKey = std::tuple<const TrueTypeFont*, std::vector<std::string>, TextAlignment, int>;

/// The pictures that labels show, shared by all the labels of the same text, as the rows of a list are: each is
/// rendered and uploaded once. An entry goes as soon as no label holds its pictures any more.
std::map<TextKey, TextPictures>& sharedPictures() {
    static auto& pictures = *new std::map<TextKey, TextPictures>;
    return pictures;
}

const TextPictures& picturesOf(const TrueTypeFont& font, const std::vector<std::string>& lines, TextAlignment alignment,
                               int outline) {
    std::map<TextKey, TextPictures>& pictures = sharedPictures();
    std::erase_if(pictures, [](const auto& entry) {
        const auto isLeft = [](const Ref<Texture>& texture) { return !texture || texture->getReferenceCount() == 1; };
        return isLeft(entry.second.letters) && isLeft(entry.second.ring);
    });
    const auto [entry, isNew] = pictures.try_emplace({&font, lines, alignment, outline});
    if (isNew) {
        entry->second.letters = Texture::create(font.render(lines, alignment));
        if (entry->second.letters && outline > 0) {
            entry->second.ring = Texture::create(font.render(lines, alignment, outline));
        }
    }
    return entry->second;
}

/// How far above the bottom a text stands that leaves `slack` of the height unused.
float raise(VerticalAlignment alignment, float slack) {
    return alignment == VerticalAlignment::Top ? slack : alignment == VerticalAlignment::Center ? slack / 2 : 0;
}

}  // namespace

TextNode::TextNode(std::string text) : m_text(std::move(text)) {
    setAnchorPoint({0.5f, 0.5f});
}

void TextNode::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void TextNode::setAlignment(TextAlignment alignment) {
    m_alignment = alignment;
    layOut();
}

std::vector<std::string> TextNode::getParagraphs() const {
    std::vector<std::string> paragraphs;
    std::istringstream stream(m_text);
    for (std::string paragraph; std::getline(stream, paragraph);) paragraphs.push_back(paragraph);
    return paragraphs;
}

Label::Label(std::string text, std::string fontName, float fontSize)
    : TextNode(std::move(text)), m_fontName(std::move(fontName)), m_fontSize(fontSize) {
    Label::layOut();
}

void Label::setFontName(const std::string& fontName) {
    m_fontName = fontName;
    layOut();
}

void Label::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    layOut();
}

void Label::setOutline(Color color, float width) {
    m_outlineColor = color;
    m_outlineWidth = width;
    layOut();
}

void Label::layOut() {
    m_texture = nullptr;
    m_outlineTexture = nullptr;
    m_sharpness = 0;

    const auto overflows = [this](Size block) {
        return (m_dimensions.width > 0 && block.width > m_dimensions.width) ||
               (m_dimensions.height > 0 && block.height > m_dimensions.height);
    };
    m_fittedFontSize = std::max(1, static_cast<int>(std::lround(m_fontSize)));
    Size block = breakLines(m_fittedFontSize);
    while (overflows(block) && m_fittedFontSize > std::max(1.f, m_fontSize * kSmallestShare)) {
        block = breakLines(--m_fittedFontSize);
    }
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : block.width,
                    m_dimensions.height > 0 ? m_dimensions.height : block.height});
}

Size Label::breakLines(int fontSize) {
    m_lines.clear();
    const TrueTypeFont* font = getText().empty() ? nullptr : TrueTypeFont::get(m_fontName, fontSize);
    if (!font) return {};

    for (const std::string& paragraph : getParagraphs()) wrap(paragraph, *font, m_dimensions.width, m_lines);
    Size block = {0, m_lines.size() * font->getLineHeight()};
    for (const std::string& line : m_lines) block.width = std::max(block.width, font->measure(line));
    return block;
}

void Label::rasterise(float sharpness) {
    m_sharpness = sharpness;
    const TrueTypeFont* font = TrueTypeFont::get(m_fontName, m_fittedFontSize * sharpness);
    const int outline = static_cast<int>(std::lround(m_outlineWidth * sharpness));
    // Let go of the old pictures first, so that their entry can go.
    m_texture = nullptr;
    m_outlineTexture = nullptr;
    if (!font) return;
    const TextPictures& pictures = picturesOf(*font, m_lines, getAlignment(), outline);
    m_texture = pictures.letters;
    m_outlineTexture = pictures.ring;
}

void Label::draw(const DrawState& state) {
    if (m_lines.empty()) return;

    // A label that is shown enlarged is rasterised that much finer, in steps, and never made coarser again.
    const float magnification = state.toView.axisX.length();
    const float sharpness = std::clamp(std::ceil(magnification * 2 - 0.4f) / 2, 1.f, kMaxSharpness);
    if (sharpness > m_sharpness) rasterise(sharpness);
    if (!m_texture) return;

    const Size box = getContentSize();
    const Size size = m_texture->getSize() * (1 / m_sharpness);
    const Point corner = {alignedOffset(getAlignment(), box.width - size.width),
                          raise(m_verticalAlignment, box.height - size.height)};
    // Text between two pixels would blur.
    Transform toView = state.toView;
    const Point inView = toView.apply(corner);
    toView.origin = {std::round(inView.x), std::round(inView.y)};
    const ColorA tint = getTint(state);
    if (m_outlineTexture) {
        const Size ringed = m_outlineTexture->getSize() * (1 / m_sharpness);
        const Point margin = {(ringed.width - size.width) / 2, (ringed.height - size.height) / 2};
        drawTextureRect(toView, {{-margin.x, -margin.y}, ringed}, *m_outlineTexture, {{}, m_outlineTexture->getSize()},
                        withAlpha(m_outlineColor, tint.a));
    }
    drawTextureRect(toView, {{}, size}, *m_texture, {{}, m_texture->getSize()}, tint);
}

}  // namespace engine
