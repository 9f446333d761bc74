/*
 * Breaks a text into labels and places them in a rectangle. `setText` rebuilds the lines when
 * wrapping is on, then applies the remembered alignment across and down. Alignment and colour act
 * on the lines held at that moment, but only alignment is remembered for later ones.
 */
#include "game/src/components/widgets/TextBox.h"

#include <sstream>

#include "engine/src/core/Log.h"
#include "engine/src/widgets/Label.h"

namespace plumeo {
namespace {

constexpr float kLinePitch = 1.1f;  // line heights

}  // namespace

TextBox::TextBox(engine::Point position, float width, float height, std::string fontName, float fontSize)
    : m_fontName(std::move(fontName)), m_fontSize(fontSize), m_rect{position, {width, height}} {}

TextBox::TextBox(engine::Point position, float width, float height) : TextBox(position, width, height, "Arial", 12) {
    autoResize(true);
    autoNewline(false);
}

TextBox::~TextBox() {
    engine::logDebug("TextBox::~TextBox > Destruction begin !");
    m_lines.clear();
    engine::logDebug("TextBox::~TextBox > Destruction finish !");
}

void TextBox::setText(const std::string& text) {
    m_text = text;
    if (m_wrapsWords) buildLines();
    alignHorizontally(m_alignment.x);
    alignVertically(m_alignment.y);
}

void TextBox::addLineTTF(engine::Label* line) {
    // The line is held but neither made a child nor placed here. The next alignment or `setText`
    // positions it.
    m_lines.emplace_back(line);
    m_text += line->getText();
}

void TextBox::colorize(engine::Color color) {
    for (engine::Label* line : m_lines) line->setColor(color);
}

void TextBox::buildLines() {
    // Removes every child, including any added from outside.
    removeAllChildren();
    m_lines.clear();

    std::istringstream words(m_text);
    for (std::string word; std::getline(words, word, ' ');) {
        if (!m_lines.empty()) {
            engine::Label* line = m_lines.back();
            const std::string accepted = line->getText();
            line->setText(accepted + ' ' + word);
            // The word is tried on the line first and taken back if the line is now as wide as the
            // box or wider. In a box 100 wide, a line that grows from 60 to 90 keeps the word, and
            // one that reaches 100 gives it up to a new line. An empty line, left by a leading
            // space, takes the next word whatever its width.
            if (accepted.empty() || line->getContentSize().width < m_rect.size.width) continue;
            line->setText(accepted);
        }
        auto* line = engine::make<engine::Label>(word, m_fontName, m_fontSize);
        line->setColor(engine::kBlack);
        addChild(line);
        m_lines.emplace_back(line);
    }
}

void TextBox::alignHorizontally(float fraction) {
    m_alignment.x = fraction;
    for (engine::Label* line : m_lines) {
        line->setAnchorPoint({fraction, line->getAnchorPoint().y});
        line->setPositionX(m_rect.minX() + fraction * m_rect.size.width);
    }
}

void TextBox::alignVertically(float fraction) {
    m_alignment.y = fraction;
    float textHeight = 0;
    for (const engine::Label* line : m_lines) textHeight += kLinePitch * line->getContentSize().height;

    float top = m_rect.minY() + textHeight + fraction * (m_rect.size.height - textHeight);
    for (engine::Label* line : m_lines) {
        line->setAnchorPoint({line->getAnchorPoint().x, 1});
        line->setPositionY(top);
        top -= kLinePitch * line->getContentSize().height;
    }
}

}  // namespace plumeo
