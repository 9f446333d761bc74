#include "engine/src/render/Picture.h"

// libjpeg's header names FILE without declaring it.
#include <cstdio>
//
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <csetjmp>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/src/core/Log.h"
#include "engine/src/core/SharedLibrary.h"
#include "engine/src/files/ByteReader.h"
#include "engine/src/files/Files.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

constexpr int kJpegQuality = 92;

static_assert(sizeof(ColorA) == 4, "Pixels are handed to the codecs as they lie");

/// Why a decoder gives up: it only ever leaves through `std::longjmp`, the one way out of the C libraries' callbacks.
struct Escape {
    std::jmp_buf jump;
};

[[noreturn]] void escape(Escape& from) {
    std::longjmp(from.jump, 1);
}

/// libpng's error handler, given the `Escape` as its pointer; its warnings are left unsaid.
[[noreturn]] void escapeFromPng(png_structp png, png_const_charp) {
    escape(*static_cast<Escape*>(png_get_error_ptr(png)));
}

void ignorePngWarning(png_structp, png_const_charp) {}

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
    /// Where the rows go, when not into `picture`.
    PictureRows* rows = nullptr;
    Picture picture;
    bool isComplete = false;

    explicit PngReader(const Bounds& limits) : bounds(limits) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &escape, escapeFromPng, ignorePngWarning);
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
        if (!self.rows) {
            self.picture = Picture(static_cast<int>(width), static_cast<int>(height));
        } else if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
                   !self.rows->begin(static_cast<int>(width), static_cast<int>(height))) {
            escape(self.escape);
        }
    };
    const auto onRow = [](png_structp png, png_bytep row, png_uint_32 number, int) {
        PngReader& self = PngReader::of(png);
        if (self.bounds.stop.stop_requested()) escape(self.escape);
        if (self.rows) {
            const auto width = png_get_image_width(png, self.info);
            if (row && number < png_get_image_height(png, self.info)) {
                self.rows->take(static_cast<int>(number), {reinterpret_cast<const ColorA*>(row), width});
            }
            return;
        }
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

/// The bytes of a TIFF as libtiff reads them: no read or seek goes past their end.
struct TiffSource {
    std::string_view bytes;
    toff_t offset = 0;

    static TiffSource& of(thandle_t handle) { return *static_cast<TiffSource*>(handle); }
};

tmsize_t readTiffBytes(thandle_t handle, void* into, tmsize_t size) {
    TiffSource& source = TiffSource::of(handle);
    if (size < 0 || source.offset > source.bytes.size()) return 0;
    const size_t count = std::min<size_t>(static_cast<size_t>(size), source.bytes.size() - source.offset);
    std::memcpy(into, source.bytes.data() + source.offset, count);
    source.offset += count;
    return static_cast<tmsize_t>(count);
}

toff_t seekTiffBytes(thandle_t handle, toff_t offset, int whence) {
    TiffSource& source = TiffSource::of(handle);
    const toff_t base = whence == SEEK_CUR ? source.offset : whence == SEEK_END ? source.bytes.size() : 0;
    // An offset from the current place or the end may be negative, carried in the unsigned type.
    const toff_t target = base + offset;
    if ((whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) || target > source.bytes.size()) {
        return static_cast<toff_t>(-1);
    }
    source.offset = target;
    return target;
}

/// The functions of libtiff that a decoding calls. The game's own pictures are no TIFFs, so the library is mapped at
/// the first one rather than at the start.
struct LibTiff {
    decltype(&TIFFSetErrorHandler) setErrorHandler;
    decltype(&TIFFSetWarningHandler) setWarningHandler;
    decltype(&TIFFOpenOptionsAlloc) openOptionsAlloc;
    decltype(&TIFFOpenOptionsFree) openOptionsFree;
    decltype(&TIFFOpenOptionsSetMaxSingleMemAlloc) openOptionsSetMaxSingleMemAlloc;
    decltype(&TIFFOpenOptionsSetErrorHandlerExtR) openOptionsSetErrorHandlerExtR;
    decltype(&TIFFOpenOptionsSetWarningHandlerExtR) openOptionsSetWarningHandlerExtR;
    decltype(&TIFFClientOpenExt) clientOpenExt;
    decltype(&TIFFClose) close;
    decltype(&TIFFGetField) getField;
    decltype(&TIFFReadRGBAImageOriented) readRGBAImageOriented;
};

std::optional<LibTiff> loadLibTiff() {
    static const SharedLibrary library(PLUMEO_TIFF_LIBRARY);
    LibTiff tiff{};
    if (!library.hasAll({
            library.find(tiff.setErrorHandler, "TIFFSetErrorHandler"),
            library.find(tiff.setWarningHandler, "TIFFSetWarningHandler"),
            library.find(tiff.openOptionsAlloc, "TIFFOpenOptionsAlloc"),
            library.find(tiff.openOptionsFree, "TIFFOpenOptionsFree"),
            library.find(tiff.openOptionsSetMaxSingleMemAlloc, "TIFFOpenOptionsSetMaxSingleMemAlloc"),
            library.find(tiff.openOptionsSetErrorHandlerExtR, "TIFFOpenOptionsSetErrorHandlerExtR"),
            library.find(tiff.openOptionsSetWarningHandlerExtR, "TIFFOpenOptionsSetWarningHandlerExtR"),
            library.find(tiff.clientOpenExt, "TIFFClientOpenExt"),
            library.find(tiff.close, "TIFFClose"),
            library.find(tiff.getField, "TIFFGetField"),
            library.find(tiff.readRGBAImageOriented, "TIFFReadRGBAImageOriented"),
        })) {
        return std::nullopt;
    }
    return tiff;
}

/// Null, and logged once, when the library or one of its functions is missing. From any thread.
const LibTiff* findLibTiff() {
    static const std::optional<LibTiff> tiff = loadLibTiff();
    return tiff ? &*tiff : nullptr;
}

/// libtiff's complaints about outside bytes are no news for the player: they go to the debug log.
void logTiffComplaint(const char* module, const char* format, va_list arguments) {
    if (!isDebugLogged()) return;
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    log(LogLevel::Debug, "tiff", std::string(module ? module : "") + ": " + line);
}

int logTiffComplaintOf(TIFF*, void*, const char* module, const char* format, va_list arguments) {
    logTiffComplaint(module, format, arguments);
    return 1;
}

/// The handlers of a file's own options hear nearly everything; these, shared by every thread, hear the rest, which
/// would otherwise go to stderr.
void quietTiffHandlers(const LibTiff& libtiff) {
    static std::once_flag once;
    std::call_once(once, [&] {
        libtiff.setErrorHandler(logTiffComplaint);
        libtiff.setWarningHandler(logTiffComplaint);
    });
}

using TiffOptions = std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)>;
using Tiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

/// TIFFReadRGBAImage gives colours multiplied by their alpha; a picture holds them straight.
void unpremultiply(Picture& picture) {
    constexpr unsigned kFull = 255;
    for (ColorA& pixel : picture.getPixels()) {
        const unsigned alpha = pixel.a;
        if (alpha == 0 || alpha == kFull) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>(std::min(kFull, (*channel * kFull + alpha / 2) / alpha));
        }
    }
}

std::optional<Picture> decodeTiff(std::string_view bytes, const Bounds& bounds) {
    // The sides are read from the bytes before libtiff sees them, so that a few bytes cannot ask for gigabytes.
    const uint32_t side = readTiffSide(bytes);
    if (side == 0 || side > bounds.maxSide) return std::nullopt;
    const LibTiff* libtiff = findLibTiff();
    if (!libtiff) return std::nullopt;

    // Each of libtiff's own buffers, such as a strip or a tile, is kept within the size of a square of the longer
    // side at sixteen bits a channel, or its bookkeeping's for a small picture.
    constexpr tmsize_t kBytesPerWidePixel = 8;
    constexpr tmsize_t kLeastAllowance = tmsize_t{1} << 20;
    const TiffOptions options(libtiff->openOptionsAlloc(), libtiff->openOptionsFree);
    if (!options) return std::nullopt;
    libtiff->openOptionsSetMaxSingleMemAlloc(
        options.get(), std::max(kLeastAllowance, tmsize_t{side} * tmsize_t{side} * kBytesPerWidePixel));
    libtiff->openOptionsSetErrorHandlerExtR(options.get(), logTiffComplaintOf, nullptr);
    libtiff->openOptionsSetWarningHandlerExtR(options.get(), logTiffComplaintOf, nullptr);
    quietTiffHandlers(*libtiff);

    TiffSource source{.bytes = bytes};
    const Tiff tiff(
        libtiff->clientOpenExt(
            "picture", "rm", &source, readTiffBytes, [](thandle_t, void*, tmsize_t) -> tmsize_t { return 0; },
            seekTiffBytes, [](thandle_t) { return 0; },
            [](thandle_t handle) -> toff_t { return TiffSource::of(handle).bytes.size(); },
            [](thandle_t, void**, toff_t*) { return 0; }, [](thandle_t, void*, toff_t) {}, options.get()),
        libtiff->close);
    if (!tiff) return std::nullopt;
    uint32_t width = 0;
    uint32_t height = 0;
    if (libtiff->getField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) != 1 ||
        libtiff->getField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) != 1 || width == 0 || height == 0 ||
        std::max(width, height) > bounds.maxSide || bounds.stop.stop_requested()) {
        return std::nullopt;
    }

    // libtiff writes each pixel as one word, red in its lowest byte, in place of the pixel.
    Picture picture(static_cast<int>(width), static_cast<int>(height));
    auto* words = reinterpret_cast<uint32_t*>(picture.getPixels().data());
    if (libtiff->readRGBAImageOriented(tiff.get(), width, height, words, ORIENTATION_TOPLEFT, 1) != 1 ||
        bounds.stop.stop_requested()) {
        return std::nullopt;
    }
    for (ColorA& pixel : picture.getPixels()) {
        uint32_t word = 0;
        std::memcpy(&word, &pixel, sizeof word);
        pixel = {static_cast<uint8_t>(TIFFGetR(word)), static_cast<uint8_t>(TIFFGetG(word)),
                 static_cast<uint8_t>(TIFFGetB(word)), static_cast<uint8_t>(TIFFGetA(word))};
    }
    unpremultiply(picture);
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

/// libpng's writer, appending to `bytes`. Its errors leave through `escape`.
struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Escape escape;
    std::string bytes;

    PngWriter() {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &escape, escapeFromPng, ignorePngWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
};

/// Leaves through `writer.escape` on failure. Nothing here may need a destructor.
bool writePng(PngWriter& writer, const Picture& picture) {
    if (!writer.info) return false;
    if (setjmp(writer.escape.jump) != 0) return false;
    const auto append = [](png_structp png, png_bytep data, size_t size) {
        auto& self = *static_cast<PngWriter*>(png_get_io_ptr(png));
        bool isFull = false;
        try {
            self.bytes.append(reinterpret_cast<const char*>(data), size);
        } catch (const std::bad_alloc&) {
            isFull = true;
        }
        if (isFull) png_error(png, "out of memory");
    };
    png_set_write_fn(writer.png, &writer, append, [](png_structp) {});
    png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(picture.getWidth()),
                 static_cast<png_uint_32>(picture.getHeight()), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png, writer.info);
    for (int y = 0; y < picture.getHeight(); ++y) {
        png_write_row(writer.png, reinterpret_cast<png_const_bytep>(&picture.at(0, y)));
    }
    png_write_end(writer.png, nullptr);
    return true;
}

/// libjpeg's writer into a buffer of its own. Its errors leave through `escape`, never out of the process.
struct JpegWriter {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    Escape escape;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;

    JpegWriter() {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr common) {
            engine::escape(static_cast<JpegWriter*>(common->client_data)->escape);
        };
        errors.output_message = [](j_common_ptr) {};
        jpeg_create_compress(&info);
        info.client_data = this;
    }
    ~JpegWriter() {
        jpeg_destroy_compress(&info);
        std::free(buffer);
    }
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;
};

/// Leaves through `writer.escape` on failure. Nothing here may need a destructor. The alpha is left out.
bool writeJpeg(JpegWriter& writer, const Picture& picture) {
    jpeg_compress_struct& info = writer.info;
    if (setjmp(writer.escape.jump) != 0) return false;
    jpeg_mem_dest(&info, &writer.buffer, &writer.size);
    info.image_width = static_cast<JDIMENSION>(picture.getWidth());
    info.image_height = static_cast<JDIMENSION>(picture.getHeight());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the rows, whatever its signature says.
        auto* row =
            reinterpret_cast<JSAMPLE*>(const_cast<ColorA*>(&picture.at(0, static_cast<int>(info.next_scanline))));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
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

bool Picture::isPng(std::string_view bytes) {
    return bytes.starts_with(kFormats[0].signature);
}

bool Picture::decodePngRows(std::string_view bytes, PictureRows& rows, int maxSide, const std::stop_token& stop) {
    if (!isPng(bytes)) return false;
    const Bounds bounds = {.maxSide = static_cast<uint32_t>(std::clamp(maxSide, 0, kMaxSide)), .stop = stop};
    PngReader reader(bounds);
    reader.rows = &rows;
    return readPng(reader, bytes);
}

std::optional<Picture> Picture::load(const std::filesystem::path& path) {
    const auto bytes = Files::shared().read(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<std::string> Picture::encode(Encoding encoding) const {
    if (isEmpty()) return std::nullopt;
    if (encoding == Encoding::Png) {
        PngWriter writer;
        if (!writePng(writer, *this)) return std::nullopt;
        return std::move(writer.bytes);
    }
    JpegWriter writer;
    if (!writeJpeg(writer, *this)) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(writer.buffer), writer.size);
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
