/*
 * Keeps pictures as straight-alpha pixels and converts them from Cairo's canvases and to PNG.
 * Painting runs a callback on a temporary Cairo surface and copies the result out, and the other
 * operations work on the pixels directly. Coordinates are not checked, so callers must stay inside
 * the image.
 */
#include "tools/baker/src/Image.h"

#include <png.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace baker {
namespace {

// Cairo stores colours multiplied by alpha. A channel of 64 at alpha 128 becomes (64 * 255 + 64) /
// 128 = 128, where adding half of alpha rounds to the nearest value. Alpha 0 has no colour to
// recover and would divide by zero.
Pixel unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) { return uint8_t((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

// Widening before the multiplication keeps a large area from overflowing an int. The pixels start
// out transparent black.
Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(size_t(width) * height) {}

Image Image::painted(int width, int height, const std::function<void(cairo_t*)>& paint) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    paint(canvas.get());
    // Cairo's errors stick to the context, so one check covers creating the surface and all the
    // painting.
    if (const cairo_status_t status = cairo_status(canvas.get()))
        throw std::runtime_error(std::string("cannot paint: ") + cairo_status_to_string(status));
    cairo_surface_flush(surface.get());

    Image image(width, height);
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Rows of four-byte pixels have no padding in Cairo, so the surface can be read as one run.
    std::transform(argb, argb + image.m_pixels.size(), image.m_pixels.begin(), unpremultiply);
    return image;
}

Rect Image::visibleBounds() const {
    int left = m_width, top = m_height, right = -1, bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Nothing is visible, and a single pixel stands in so that the area is not empty.
    if (right < 0) return {0, 0, 1, 1};
    // Visible columns 3 to 5 of 10 give left 2 and width 7 - 2 = 5, which is columns 2 to 6.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, m_width) - left, std::min(bottom + 2, m_height) - top};
}

Image Image::cropped(const Rect& area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    return part;
}

// Takes the colour of the most opaque pixel within reach, or black if there is none. Working in
// place is sound because filled pixels keep alpha 0 and so cannot be picked as a source
// themselves.
void Image::bleedColours() {
    constexpr int kReach = 2;  // pixels
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y).alpha != 0) continue;
            Pixel strongest;
            for (int v = std::max(y - kReach, 0); v <= std::min(y + kReach, m_height - 1); ++v) {
                for (int u = std::max(x - kReach, 0); u <= std::min(x + kReach, m_width - 1); ++u) {
                    if (at(u, v).alpha > strongest.alpha) strongest = at(u, v);
                }
            }
            at(x, y) = {strongest.red, strongest.green, strongest.blue, 0};
        }
    }
}

// With a width of 4 and an extrusion of 1, `u` runs from -1 to 4 and reads columns 0, 0, 1, 2, 3,
// 3. The target needs `extrusion` pixels of room on each side.
void Image::paste(const Image& source, int x, int y, int extrusion) {
    for (int v = -extrusion; v < source.m_height + extrusion; ++v) {
        for (int u = -extrusion; u < source.m_width + extrusion; ++u)
            at(x + u, y + v) = source.at(std::clamp(u, 0, source.m_width - 1), std::clamp(v, 0, source.m_height - 1));
    }
}

std::string Image::toPng() const {
    // "Fast" leaves the rows unfiltered, which flat colours compress well without and which is the quickest to decode.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(m_width),
                  .height = png_uint_32(m_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the encoded size, so one call is enough. The call then sets `size` to the
    // bytes really written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&png, bytes.get(), &size, 0, m_pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a picture: ") + png.message);
    return {bytes.get(), size};
}

}  // namespace baker
