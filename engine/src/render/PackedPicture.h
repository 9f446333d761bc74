#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string_view>
#include <vector>

#include "engine/src/core/Geometry.h"

namespace engine {

class Picture;

/// A picture at two bytes a pixel: the form in which the renderer keeps most pictures of files, which are most of
/// what the game holds in memory. Four bits a channel, or five, six and five bits of colour for a picture that lets
/// nothing through. Each channel goes to its nearest level, so that none moves by more than 8 levels in 255, nor by
/// more than 4 in an opaque picture: on the game's flat colours and crisp edges that does not show. Sixteen levels of
/// opacity would show in a veil, a glow or a haze, so a picture made mostly of those is not packed (`suits`). Pixels
/// are 16-bit words, red in the highest bits, rows from the top.
class PackedPicture {
public:
    enum class Format { Rgba4444, Rgb565 };

    /// Whether packing would not show: no more than a quarter of the pixels that can be seen are partly seen through.
    static bool suits(const Picture& picture);

    /// What a picture decoded straight into a format turned out to be.
    struct Fit {
        bool suits = false;     ///< As `suits` says of the picture at eight bits.
        bool isOpaque = false;  ///< No pixel lets anything through.
    };

    explicit PackedPicture(const Picture& picture);

    /// Decodes a PNG a row at a time straight into `format`, so that it is never held at four bytes a pixel. Where
    /// `fit` then finds that it suits packing and is opaque exactly when `format` is `Rgb565`, this is the very
    /// picture that packing its eight-bit form gives. Nothing where `Picture::decodePngRows` refuses it.
    static std::optional<PackedPicture> decodePng(std::string_view bytes, Format format, Fit& fit, int maxSide,
                                                  const std::stop_token& stop = {});

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    bool isEmpty() const { return m_pixels.empty(); }
    Format getFormat() const { return m_format; }
    /// Whether no pixel lets anything through, as in the picture it was made from.
    bool isOpaque() const { return m_format == Format::Rgb565; }
    std::span<const uint16_t> getPixels() const { return m_pixels; }

    /// Back to eight bits a channel, each level spread over the whole range, for a renderer that takes nothing else.
    Picture unpack() const;

private:
    PackedPicture(int width, int height, Format format, std::vector<uint16_t> pixels);

    int m_width;
    int m_height;
    Format m_format;
    std::vector<uint16_t> m_pixels;
};

}  // namespace engine
