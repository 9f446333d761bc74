#pragma once

#include <string>
#include <vector>

#include "engine/src/scene/Layer.h"

namespace engine {
class Label;
}

namespace plumeo {

/// Sets a text in a rectangle as lines of labels, broken at spaces. It starts centred both ways.
class TextBox : public engine::Layer {
public:
    /// `position` is the rectangle's lower left corner, in the box's own coordinates.
    TextBox(engine::Point position, float width, float height, std::string fontName, float fontSize);
    /// A box that makes no lines itself, for those given to `addLineTTF`.
    TextBox(engine::Point position, float width, float height);
    ~TextBox() override;

    const std::string& getText() const { return m_text; }
    /// Replaces the lines with black ones. A word too wide for the box stands alone on its line.
    void setText(const std::string& text);
    const std::vector<engine::Ref<engine::Label>>& getLines() const { return m_lines; }
    void addLineTTF(engine::Label* line);

    void alignmentHorizontalLeft() { alignHorizontally(0); }
    void alignmentHorizontalCenter() { alignHorizontally(0.5f); }
    void alignmentHorizontalRight() { alignHorizontally(1); }
    void alignmentVerticalUp() { alignVertically(1); }
    void alignmentVerticalCenter() { alignVertically(0.5f); }
    void alignmentVerticalDown() { alignVertically(0); }

    /// Colours the present lines, so it follows `setText`.
    void colorize(engine::Color color);
    void colorize(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { colorize({red, green, blue}); }

    /// Only remembered: the box keeps its size.
    void autoResize(bool resizes) { m_autoResizes = resizes; }
    /// While off, `setText` leaves the lines as they are.
    void autoNewline(bool wraps) { m_wrapsWords = wraps; }

private:
    void buildLines();
    void alignHorizontally(float fraction);
    void alignVertically(float fraction);

    std::vector<engine::Ref<engine::Label>> m_lines;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize;
    engine::Rect m_rect;
    /// Where the text sits in the rectangle, from (0, 0) at the lower left to (1, 1) at the upper right.
    engine::Point m_alignment = {0.5f, 0.5f};
    bool m_autoResizes = false;
    bool m_wrapsWords = true;
};

}  // namespace plumeo
