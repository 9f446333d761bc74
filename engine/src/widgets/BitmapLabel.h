#pragma once

#include "engine/src/widgets/Label.h"

namespace engine {

/// Text in a bitmap font: cheap to change every frame.
class BitmapLabel : public TextNode {
public:
    explicit BitmapLabel(std::string text = {}, std::string fontPath = {});

    void setFontPath(const std::string& fontPath);

protected:
    void layOut() override;
    void draw(const DrawState& state) override;

private:
    struct PlacedGlyph {
        Rect rect;
        Rect source;
    };

    std::string m_fontPath;
    Ref<Texture> m_texture;
    std::vector<PlacedGlyph> m_glyphs;
};

}  // namespace engine
