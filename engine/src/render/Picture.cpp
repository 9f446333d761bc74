#include "engine/src/render/Picture.h"

// SDL_image.h, first, declares the FILE that libjpeg's header names without including it.
#include <SDL_image.h>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "engine/src/files/ByteReader.h"
#include "engine/src/files/Files.h"
#include "engine/src/render/Surface.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

constexpr int kJpegQuality = 92;

static_assert(sizeof(ColorA) == 4, "Pixels are handed to SDL as they lie");

/// Why a decoder gives up: it only ever leaves through `std::longjmp`, the one way out of the C libraries' callbacks.
struct Escape {
    std::jmp_buf jump;
};

[[noreturn]] void escape(Escape& from) {
    std::longjmp(from.jump, 1);
}

/// What a decoder must stop at, wherever it is in the bytes.
struct Bounds {
    uint32_t maxSide;
    const std::stop_token& stop;
};

/// libjpeg's reader, whose progress monitor sees every scan as it reaches it and every row as it decodes it: the bound
/// on scans holds wherever the markers are, whatever stands between them.
struct JpegReader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    Escape escape;
    const Bounds& bounds;

    explicit JpegReader(const Bounds& limits) : bounds(limits) {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr common) { engine::escape(of(common).escape); };
        // A warning is damage that libjpeg would paint over. Only running out of bytes is refused: the rest of the
        // picture would be grey, and the last rows' data runs to the end marker, so a file that lacks it is cut.
        errors.emit_message = [](j_common_ptr common, int level) {
            if (level < 0 && common->err->msg_code == JWRN_JPEG_EOF) engine::escape(of(common).escape);
        };
        progress.progress_monitor = [](j_common_ptr common) {
            const JpegReader& reader = of(common);
            if (reader.info.input_scan_number > static_cast<int>(Picture::kMaxScans) ||
                reader.bounds.stop.stop_requested()) {
                engine::escape(of(common).escape);
            }
        };
        jpeg_create_decompress(&info);
        info.progress = &progress;
        info.client_data = this;
    }
    ~JpegReader() { jpeg_destroy_decompress(&info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    static JpegReader& of(j_common_ptr common) { return *static_cast<JpegReader*>(common->client_data); }
};

/// Inks as Adobe writes them, inverted: each channel of the colour is the paper left by its ink and by the black.
void convertInvertedCmyk(Picture& picture) {
    constexpr unsigned kFull = 255;
    for (ColorA& pixel : picture.getPixels()) {
        const unsigned black = pixel.a;
        pixel = {static_cast<uint8_t>(pixel.r * black / kFull), static_cast<uint8_t>(pixel.g * black / kFull),
                 static_cast<uint8_t>(pixel.b * black / kFull), static_cast<uint8_t>(kFull)};
    }
}

/// Leaves through `reader.escape` on damage or past a bound. Nothing here may need a destructor.
bool readJpeg(JpegReader& reader, std::string_view bytes, Picture& picture) {
    jpeg_decompress_struct& info = reader.info;
    if (setjmp(reader.escape.jump) != 0) return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (std::max(info.image_width, info.image_height) > reader.bounds.maxSide) return false;
    const bool isCmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
    if (!jpeg_start_decompress(&info) || info.output_components != 4) return false;
    picture = Picture(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    while (info.output_scanline < info.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(&picture.at(0, static_cast<int>(info.output_scanline)));
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&info);
    if (isCmyk) convertInvertedCmyk(picture);
    return true;
}

std::optional<Picture> decodeJpeg(std::string_view bytes, const Bounds& bounds) {
    JpegReader reader(bounds);
    Picture picture;
    if (!readJpeg(reader, bytes, picture)) return std::nullopt;
    return picture;
}

/// libpng's reader of a stream, which takes the rows as they come and reads no more of the compressed data once the
/// last has: whatever follows the pixels costs no more than its bytes.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Escape escape;
    const Bounds& bounds;
    Picture picture;
    bool isComplete = false;

    explicit PngReader(const Bounds& limits) : bounds(limits) {
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, this,
            [](png_structp png, png_const_charp) {
                engine::escape(static_cast<PngReader*>(png_get_error_ptr(png))->escape);
            },
            [](png_structp, png_const_charp) {});
        if (png) info = png_create_info_struct(png);
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    static PngReader& of(png_structp png) { return *static_cast<PngReader*>(png_get_progressive_ptr(png)); }
};

/// Leaves through `reader.escape` on damage or past a bound. Nothing here may need a destructor.
bool readPng(PngReader& reader, std::string_view bytes) {
    if (!reader.info) return false;
    if (setjmp(reader.escape.jump) != 0) return false;
    const auto onHeader = [](png_structp png, png_infop info) {
        PngReader& self = PngReader::of(png);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        if (std::max(width, height) > self.bounds.maxSide) escape(self.escape);
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != width * sizeof(ColorA)) escape(self.escape);
        self.picture = Picture(static_cast<int>(width), static_cast<int>(height));
    };
    const auto onRow = [](png_structp png, png_bytep row, png_uint_32 number, int) {
        PngReader& self = PngReader::of(png);
        if (self.bounds.stop.stop_requested()) escape(self.escape);
        if (!row || number >= static_cast<png_uint_32>(self.picture.getHeight())) return;
        png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&self.picture.at(0, static_cast<int>(number))),
                                    row);
    };
    const auto onEnd = [](png_structp png, png_infop) { PngReader::of(png).isComplete = true; };
    png_set_progressive_read_fn(reader.png, &reader, onHeader, onRow, onEnd);
    png_process_data(reader.png, reader.info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())),
                     bytes.size());
    return reader.isComplete;
}

std::optional<Picture> decodePng(std::string_view bytes, const Bounds& bounds) {
    PngReader reader(bounds);
    if (!readPng(reader, bytes)) return std::nullopt;
    return std::move(reader.picture);
}

/// The longer side that a TIFF claims, or 0, so that a few bytes cannot ask for gigabytes.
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

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::optional<Picture> decodeTiff(std::string_view bytes, const Bounds& bounds) {
    const uint32_t side = readTiffSide(bytes);
    if (side == 0 || side > bounds.maxSide) return std::nullopt;
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(IMG_LoadTIF_RW(stream.get()));
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

    Picture picture(surface->w, surface->h);
    // Rows of four-byte pixels have no padding.
    std::copy_n(static_cast<const ColorA*>(surface->pixels), picture.getPixels().size(), picture.getPixels().begin());
    return picture;
}

struct Format {
    std::string_view signature;
    std::optional<Picture> (*decode)(std::string_view, const Bounds&);
};

constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1a\n", decodePng},
    {"\xff\xd8\xff", decodeJpeg},
    {"II*\0"sv, decodeTiff},
    {"MM\0*"sv, decodeTiff},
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

std::optional<Picture> Picture::decode(std::string_view bytes, int maxSide, const std::stop_token& stop) {
    const auto format = std::ranges::find_if(kFormats, [&](const Format& f) { return bytes.starts_with(f.signature); });
    if (format == std::end(kFormats)) return std::nullopt;
    return format->decode(bytes, {.maxSide = static_cast<uint32_t>(std::clamp(maxSide, 0, kMaxSide)), .stop = stop});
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
