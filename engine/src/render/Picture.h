#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stop_token>
#include <string_view>
#include <vector>

#include "engine/src/core/Geometry.h"

namespace engine {

/// Takes a picture's rows as a decoder gives them, top first, so that the picture need never be held whole.
class PictureRows {
public:
    virtual ~PictureRows() = default;
    /// Before the first row. False refuses the picture.
    virtual bool begin(int width, int height) = 0;
    virtual void take(int y, std::span<const ColorA> row) = 0;
};

/// A bitmap in memory: straight-alpha RGBA, rows from the top. An empty picture has no width and no height.
class Picture {
public:
    /// Pixels. A file that claims a longer side is refused before it is decoded.
    static constexpr int kMaxSide = 8192;
    /// Of a JPEG. Each scan of a progressive file costs a pass over the whole picture, so that a small file of many
    /// would hold the decoder for minutes; encoders write about ten. The decoder counts them as it reads them.
    static constexpr uint32_t kMaxScans = 100;

    enum class Encoding { Png, Jpeg };

    Picture() = default;
    Picture(int width, int height, ColorA fill = {0, 0, 0, 0});

    /// Decodes PNG, JPEG or TIFF, told apart by the first bytes. Anything else, damaged or cut bytes, a file that
    /// claims a side longer than `maxSide` pixels, or a JPEG of more than `kMaxScans` scans, gives nothing, as does a
    /// `stop` requested during the decoding. The work is a few passes over the pixels and one over the bytes: a PNG's
    /// compressed data is read no further than its last row, whatever runs on after it.
    static std::optional<Picture> decode(std::string_view bytes, int maxSide = kMaxSide,
                                         const std::stop_token& stop = {});
    /// Whether the bytes begin as a PNG's.
    static bool isPng(std::string_view bytes);
    /// Decodes a PNG as `decode` does, handing each row on as it comes. False, with no row or with some, where `decode`
    /// gives nothing, and for an interlaced PNG, whose rows come in passes: `decode` takes those.
    static bool decodePngRows(std::string_view bytes, PictureRows& rows, int maxSide = kMaxSide,
                              const std::stop_token& stop = {});
    /// Reads and decodes a file, found as `Files::find` finds it.
    static std::optional<Picture> load(const std::filesystem::path& path);
    /// The bytes of a file; nothing for an empty picture.
    std::optional<std::string> encode(Encoding encoding) const;
    /// Writes JPEG (".jpg", ".jpeg") or PNG (".png"), atomically. False for another extension or an empty picture.
    bool save(const std::filesystem::path& path) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    bool isEmpty() const { return m_pixels.empty(); }

    /// The pixel `x` from the left and `y` from the top.
    ColorA& at(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const ColorA& at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    std::span<ColorA> getPixels() { return m_pixels; }
    std::span<const ColorA> getPixels() const { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<ColorA> m_pixels;
};

}  // namespace engine
