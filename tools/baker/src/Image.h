#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace baker {

struct Pixel {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    bool operator==(const Pixel&) const = default;
};

/// In pixels, from the top left.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Straight-alpha pixels, top row first.
class Image {
public:
    Image(int width, int height);
    /// What `paint` draws on a transparent canvas.
    static Image painted(int width, int height, const std::function<void(cairo_t*)>& paint);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Pixel& at(int x, int y) { return m_pixels[size_t(y) * m_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[size_t(y) * m_width + x]; }

    /// What is visible, with one transparent pixel around it where there is room, so that edges filter smoothly.
    Rect visibleBounds() const;
    Image cropped(const Rect& area) const;
    /// Gives transparent pixels the colour of their visible neighbours, so that filtering makes no dark fringe.
    void bleedColours();
    /// Copies `source` to (x, y) and repeats its edge pixels `extrusion` times outwards.
    void paste(const Image& source, int x, int y, int extrusion);
    std::string toPng() const;

private:
    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

}  // namespace baker
