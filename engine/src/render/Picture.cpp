#include "engine/src/render/Picture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>

#include "engine/src/files/ByteReader.h"
#include "engine/src/files/Files.h"
#include "engine/src/render/Surface.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

constexpr int kJpegQuality = 92;

static_assert(sizeof(ColorA) == 4, "Pixels are handed to SDL as they lie");

// Each of these reads the longer side that a file claims, or 0, so that a few bytes cannot ask for gigabytes.

uint32_t readPngSide(std::string_view bytes) {
    ByteReader reader(bytes, true);
    return reader.slice(12, 4) == "IHDR" ? std::max(reader.number(16, 4), reader.number(20, 4)) : 0;
}

uint32_t readJpegSide(std::string_view bytes) {
    ByteReader reader(bytes, true);
    for (size_t segment = 2; reader.number(segment, 1) == 0xff;) {
        const uint32_t marker = reader.number(segment + 1, 1);
        const bool isFrameHeader = marker >> 4 == 0xc && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        const bool hasNoLength = marker < 0xc0 || (marker >= 0xd0 && marker <= 0xd9);
        if (isFrameHeader) return std::max(reader.number(segment + 5, 2), reader.number(segment + 7, 2));
        if (hasNoLength) break;
        segment += marker == 0xff ? 1 : 2 + reader.number(segment + 2, 2);
    }
    return 0;
}

uint32_t readTiffSide(std::string_view bytes) {
    constexpr uint32_t kSideTags[] = {256, 257, 322, 323};  // The width and height of the picture and of a tile.
    constexpr uint32_t kShortType = 3;
    constexpr uint32_t kLongType = 4;
    constexpr size_t kEntrySize = 12;

    ByteReader reader(bytes, bytes.starts_with('M'));
    const size_t directory = reader.number(4, 4);
    uint32_t side = 0;
    for (size_t i = 0; i < reader.number(directory, 2); ++i) {
        const size_t entry = directory + 2 + i * kEntrySize;
        if (std::ranges::count(kSideTags, reader.number(entry, 2)) == 0) continue;
        const uint32_t type = reader.number(entry + 2, 2);
        if (type != kShortType && type != kLongType) return 0;
        side = std::max(side, reader.number(entry + 8, type == kShortType ? 2 : 4));
    }
    return reader.hasOverrun() ? 0 : side;
}

/// The scans of a JPEG, counted up to `limit + 1` without decoding: the entropy-coded data of a scan runs to the next
/// marker that is neither a stuffed zero nor a restart.
uint32_t countJpegScans(std::string_view bytes, uint32_t limit) {
    constexpr uint32_t kStartOfScan = 0xda;
    constexpr uint32_t kEndOfImage = 0xd9;
    const auto isRestart = [](uint32_t marker) { return marker >= 0xd0 && marker <= 0xd7; };
    ByteReader reader(bytes, true);
    uint32_t scans = 0;
    for (size_t at = 2; scans <= limit && reader.number(at, 1) == 0xff;) {
        const uint32_t marker = reader.number(at + 1, 1);
        if (marker == 0xff) {  // A fill byte.
            ++at;
            continue;
        }
        if (marker == kEndOfImage || reader.hasOverrun()) break;
        if (isRestart(marker)) {
            at += 2;
            continue;
        }
        at += 2 + reader.number(at + 2, 2);
        if (marker != kStartOfScan) continue;
        ++scans;
        for (; at + 1 < bytes.size(); ++at) {
            const size_t next = bytes.find('\xff', at);
            if (next == std::string_view::npos || next + 1 >= bytes.size()) return scans;
            at = next;
            const auto following = static_cast<uint8_t>(bytes[at + 1]);
            if (following != 0 && !isRestart(following)) break;
        }
    }
    return scans;
}

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// Straight into the picture: all our art comes this way, and a second buffer would cost more than the decoding.
std::optional<Picture> decodePng(std::string_view bytes) {
    png_image png = {.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Picture picture(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, picture.getPixels().data(), 0, nullptr)) return std::nullopt;
    return picture;
}

template <SDL_Surface* (*load)(SDL_RWops*)>
std::optional<Picture> decodeWithSdl(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(load(stream.get()));
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

    Picture picture(surface->w, surface->h);
    // Rows of four-byte pixels have no padding.
    std::copy_n(static_cast<const ColorA*>(surface->pixels), picture.getPixels().size(), picture.getPixels().begin());
    return picture;
}

struct Format {
    std::string_view signature;
    uint32_t (*readSide)(std::string_view);
    uint32_t (*countScans)(std::string_view, uint32_t limit);  ///< Null for a format that has no passes.
    std::optional<Picture> (*decode)(std::string_view);
};

constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1a\n", readPngSide, nullptr, decodePng},
    {"\xff\xd8\xff", readJpegSide, countJpegScans, decodeWithSdl<IMG_LoadJPG_RW>},
    {"II*\0"sv, readTiffSide, nullptr, decodeWithSdl<IMG_LoadTIF_RW>},
    {"MM\0*"sv, readTiffSide, nullptr, decodeWithSdl<IMG_LoadTIF_RW>},
};

/// A stream that appends whatever is written to `bytes`.
Stream openStreamInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return {stream, SDL_RWclose};
}

}  // namespace

Picture::Picture(int width, int height, ColorA fill) {
    if (width <= 0 || height <= 0) return;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * height, fill);
}

std::optional<Picture> Picture::decode(std::string_view bytes, int maxSide) {
    const auto format = std::ranges::find_if(kFormats, [&](const Format& f) { return bytes.starts_with(f.signature); });
    if (format == std::end(kFormats)) return std::nullopt;
    const uint32_t side = format->readSide(bytes);
    if (side == 0 || side > static_cast<uint32_t>(std::clamp(maxSide, 0, kMaxSide))) return std::nullopt;
    if (format->countScans && format->countScans(bytes, kMaxScans) > kMaxScans) return std::nullopt;
    return format->decode(bytes);
}

std::optional<Picture> Picture::load(const std::filesystem::path& path) {
    const auto bytes = Files::shared().read(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<std::string> Picture::encode(Encoding encoding) const {
    // SDL only reads the pixels, whatever its signature says.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<ColorA*>(m_pixels.data()), m_width, m_height,
                                                             32, m_width * sizeof(ColorA), SDL_PIXELFORMAT_RGBA32));
    if (isEmpty() || !surface) return std::nullopt;
    std::string bytes;
    const Stream stream = openStreamInto(bytes);
    const int status = encoding == Encoding::Png ? IMG_SavePNG_RW(surface.get(), stream.get(), 0)
                                                 : IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality);
    if (status != 0) return std::nullopt;
    return bytes;
}

bool Picture::save(const std::filesystem::path& path) const {
    std::string extension = path.extension();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool isPng = extension == ".png";
    if (!isPng && extension != ".jpg" && extension != ".jpeg") return false;
    const auto bytes = encode(isPng ? Encoding::Png : Encoding::Jpeg);
    return bytes && writeFileAtomically(path, *bytes);
}

}  // namespace engine
