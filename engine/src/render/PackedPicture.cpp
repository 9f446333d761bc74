/*
 * Converts between pictures of eight bits a channel and 16-bit words, with rounding to the nearest
 * level both ways. Packing goes through tables built at compile time from the two layouts, and
 * unpacking computes from the same layouts. A whole picture is packed by the constructor, which
 * picks the format itself; `decodePng` is told the format in advance and packs through `RowPacker`
 * as rows arrive. Both `suits` and the row packer count with `Coverage`, so their verdicts agree.
 */
#include "engine/src/render/PackedPicture.h"

#include <algorithm>
#include <array>

#include "engine/src/render/Picture.h"

namespace engine {
namespace {

// The lowest bit of the channel in the word, and its width; no bits means that the format lacks
// the channel.
struct Channel {
    int shift;
    int bits;
};

struct Layout {
    Channel red, green, blue, alpha;
};

constexpr Layout kRgba4444 = {{12, 4}, {8, 4}, {4, 4}, {0, 4}};
constexpr Layout kRgb565 = {{11, 5}, {5, 6}, {0, 5}, {0, 0}};

constexpr const Layout& layoutOf(PackedPicture::Format format) {
    return format == PackedPicture::Format::Rgb565 ? kRgb565 : kRgba4444;
}

/// A channel of no bits packs to nothing.
constexpr uint16_t packChannel(uint8_t value, Channel channel) {
    const int top = (1 << channel.bits) - 1;
    // Adding 127, half of 255, rounds to the nearest level: in four bits 100 gives 1627 / 255 = 6,
    // where plain division would give 5. The division comes before the shift.
    return static_cast<uint16_t>((value * top + 127) / 255 << channel.shift);
}

/// What each level of each channel adds to a word, so that packing a pixel takes four lookups.
struct Tables {
    std::array<uint16_t, 256> red, green, blue, alpha;
};

constexpr Tables makeTables(const Layout& layout) {
    Tables tables{};
    for (int value = 0; value < 256; ++value) {
        const auto level = static_cast<uint8_t>(value);
        tables.red[value] = packChannel(level, layout.red);
        tables.green[value] = packChannel(level, layout.green);
        tables.blue[value] = packChannel(level, layout.blue);
        tables.alpha[value] = packChannel(level, layout.alpha);
    }
    return tables;
}

constexpr Tables kRgba4444Tables = makeTables(kRgba4444);
constexpr Tables kRgb565Tables = makeTables(kRgb565);

// The channels of a layout share no bits, so `|` puts them together without a carry.
uint16_t packPixel(const Tables& tables, ColorA pixel) {
    return static_cast<uint16_t>(tables.red[pixel.r] | tables.green[pixel.g] | tables.blue[pixel.b] |
                                 tables.alpha[pixel.a]);
}

/// A channel of no bits is opaque.
constexpr uint8_t unpackChannel(uint16_t word, Channel channel) {
    // This also keeps the division below from dividing by a `top` of 0.
    if (channel.bits == 0) return 255;
    const int top = (1 << channel.bits) - 1;
    // Half of `top` rounds to nearest: level 6 of 15 gives (1530 + 7) / 15 = 102.
    return static_cast<uint8_t>((((word >> channel.shift) & top) * 255 + top / 2) / top);
}

/// What `PackedPicture::suits` counts of the pixels, and whether they all are opaque.
struct Coverage {
    static constexpr size_t kMostSeenThrough = 4;  ///< One in this many pixels that can be seen.

    size_t seen = 0;
    size_t seenThrough = 0;
    bool isOpaque = true;

    // A wholly clear pixel is in neither count, but it does end `isOpaque`.
    void add(ColorA pixel) {
        seen += pixel.a > 0;
        seenThrough += pixel.a > 0 && pixel.a < 255;
        isOpaque = isOpaque && pixel.a == 255;
    }
    // With 100 pixels seen, 25 partly clear ones still suit and 26 do not. A picture with nothing
    // to see suits, as 0 <= 0.
    bool suitsPacking() const { return seenThrough * kMostSeenThrough <= seen; }
};

/// Packs each row as it is decoded, and counts what `PackedPicture::suits` counts.
class RowPacker final : public PictureRows {
public:
    explicit RowPacker(PackedPicture::Format format)
        : m_tables(format == PackedPicture::Format::Rgb565 ? kRgb565Tables : kRgba4444Tables) {}

    bool begin(int width, int height) override {
        m_width = width;
        // The product is taken in `size_t`, beyond the range of `int`. Words of rows that never
        // come stay 0.
        m_pixels.assign(static_cast<size_t>(width) * height, 0);
        return true;
    }

    // `y` must lie within the height given to `begin`, since it is not checked here. The row is
    // cut to the width, so a longer one cannot run into the next.
    void take(int y, std::span<const ColorA> row) override {
        uint16_t* word = m_pixels.data() + static_cast<size_t>(y) * m_width;
        for (const ColorA pixel : row.first(std::min(row.size(), static_cast<size_t>(m_width)))) {
            m_coverage.add(pixel);
            *word++ = packPixel(m_tables, pixel);
        }
    }

    PackedPicture::Fit getFit() const { return {.suits = m_coverage.suitsPacking(), .isOpaque = m_coverage.isOpaque}; }
    int getWidth() const { return m_width; }
    // Empties the packer, so it can be called once; the fit and the width stay readable.
    std::vector<uint16_t> takePixels() { return std::move(m_pixels); }

private:
    const Tables& m_tables;
    int m_width = 0;
    std::vector<uint16_t> m_pixels;
    Coverage m_coverage;
};

}  // namespace

bool PackedPicture::suits(const Picture& picture) {
    Coverage coverage;
    for (const ColorA pixel : picture.getPixels()) coverage.add(pixel);
    return coverage.suitsPacking();
}

// `Rgb565` has no room for opacity, so a single pixel below 255 selects `Rgba4444`. An empty
// picture counts as opaque.
PackedPicture::PackedPicture(const Picture& picture)
    : m_width(picture.getWidth()),
      m_height(picture.getHeight()),
      m_format(std::ranges::all_of(picture.getPixels(), [](ColorA pixel) { return pixel.a == 255; })
                   ? Format::Rgb565
                   : Format::Rgba4444) {
    const Tables& tables = m_format == Format::Rgb565 ? kRgb565Tables : kRgba4444Tables;
    m_pixels.resize(picture.getPixels().size());
    std::ranges::transform(picture.getPixels(), m_pixels.begin(),
                           [&](ColorA pixel) { return packPixel(tables, pixel); });
}

PackedPicture::PackedPicture(int width, int height, Format format, std::vector<uint16_t> pixels)
    : m_width(width), m_height(height), m_format(format), m_pixels(std::move(pixels)) {}

std::optional<PackedPicture> PackedPicture::decodePng(std::string_view bytes, Format format, Fit& fit, int maxSide,
                                                      const std::stop_token& stop) {
    RowPacker rows(format);
    // On a refusal `fit` keeps what the caller had in it, and the rows packed so far are dropped.
    if (!Picture::decodePngRows(bytes, rows, maxSide, stop)) return std::nullopt;
    fit = rows.getFit();
    const int width = rows.getWidth();
    // Has to come before the division that finds the height; 12 words at a width of 4 make 3 rows.
    if (width <= 0) return std::nullopt;
    std::vector<uint16_t> pixels = rows.takePixels();
    const auto height = static_cast<int>(pixels.size() / static_cast<size_t>(width));
    return PackedPicture(width, height, format, std::move(pixels));
}

// Does not restore what rounding lost: 100 packed to four bits comes back as 102, which would pack
// to the same level again.
Picture PackedPicture::unpack() const {
    const Layout& layout = layoutOf(m_format);
    Picture picture(m_width, m_height);
    std::ranges::transform(m_pixels, picture.getPixels().begin(), [&](uint16_t word) {
        return ColorA{unpackChannel(word, layout.red), unpackChannel(word, layout.green),
                      unpackChannel(word, layout.blue), unpackChannel(word, layout.alpha)};
    });
    return picture;
}

}  // namespace engine
