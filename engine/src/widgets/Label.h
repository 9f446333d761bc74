#pragma once

#include <string>
#include <vector>

#include "engine/src/render/TrueTypeFont.h"
#include "engine/src/scene/Node.h"

namespace engine {

class Texture;

enum class VerticalAlignment { Top, Center, Bottom };

/// A node that shows UTF-8 text in the node's colour, anchored at its centre.
class TextNode : public Node {
public:
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text);
    void setAlignment(TextAlignment alignment);

protected:
    explicit TextNode(std::string text);

    TextAlignment getAlignment() const { return m_alignment; }
    /// The text, cut at its line breaks.
    std::vector<std::string> getParagraphs() const;
    /// Breaks the text into lines and sets the content size.
    virtual void layOut() = 0;

private:
    std::string m_text;
    TextAlignment m_alignment = TextAlignment::Center;
};

/// Text in a TrueType font.
class Label : public TextNode {
public:
    explicit Label(std::string text = {}, std::string fontName = "Arial", float fontSize = 12);

    void setFontName(const std::string& fontName);
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float fontSize);
    /// The box that the text wraps in, which is also the content size; 0 leaves a side to follow the text.
    /// A text that would overflow the box is set in a smaller size.
    void setDimensions(Size dimensions);
    void setVerticalAlignment(VerticalAlignment alignment) { m_verticalAlignment = alignment; }
    /// Rings the letters with `color`, `width` points wide, which may reach that far out of the content size; the
    /// label's opacity applies to it too. A width of 0 takes it away.
    void setOutline(Color color, float width);
    const std::vector<std::string>& getLines() const { return m_lines; }

protected:
    void layOut() override;
    void draw(const DrawState& state) override;

private:
    /// Breaks the text for one font size and answers the size of the block.
    Size breakLines(int fontSize);
    void rasterise(float sharpness);

    std::string m_fontName;
    float m_fontSize;
    Size m_dimensions;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Top;

    std::vector<std::string> m_lines;
    int m_fittedFontSize = 0;
    /// Made at the first drawing after a change.
    Ref<Texture> m_texture;
    /// Texture pixels to a point; 0 while there is no texture.
    float m_sharpness = 0;
    Color m_outlineColor;
    /// Points.
    float m_outlineWidth = 0;
    Ref<Texture> m_outlineTexture;
};

}  // namespace engine
