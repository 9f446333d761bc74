/*
 * Builds a PNG in memory whose compressed data inflates to far more than its picture needs. The
 * real rows are deflated first; then a single piece of deflated zeros, made once, is appended
 * again and again, while the checksum is carried along without inflating anything. The stream is
 * closed by hand, and the chunks are written around it last.
 */
#include "engine/tests/support/RunOnPng.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace engine {

namespace {

constexpr unsigned char kGrey = 128;
constexpr std::size_t kRgb = 3;
/// Bytes of zeros that one piece of the run-on stream inflates to.
constexpr std::size_t kPieceBytes = 1 << 20;

// Highest byte first, as PNG and the zlib trailer want it: 300 becomes 00 00 01 2C.
void appendNumber(std::string& bytes, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift);
}

// The length counts the data alone, while the checksum covers the type as well.
void appendChunk(std::string& png, const std::string& type, const std::string& data) {
    appendNumber(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    png += body;
    appendNumber(png, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

/// What `input` deflates to, ended with a full flush: the output is whole bytes and refers to nothing before it.
std::string deflateFlushed(z_stream& stream, const std::string& input) {
    // The spare 64 bytes leave room for the flush, which a single call finishes only if the output
    // does not fill up.
    std::string output(deflateBound(&stream, input.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FULL_FLUSH);
    output.resize(output.size() - stream.avail_out);
    return output;
}

}  // namespace

std::string makeRunOnPng(int side, std::size_t trailingBytes) {
    const auto width = static_cast<std::size_t>(side);
    std::string rows;
    // Each row starts with its filter byte, 0 for none.
    for (int row = 0; row < side; ++row) rows += '\0' + std::string(width * kRgb, static_cast<char>(kGrey));

    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string data = deflateFlushed(stream, rows);
    const std::string piece = deflateFlushed(stream, std::string(kPieceBytes, '\0'));
    deflateEnd(&stream);

    const std::uint32_t pieceSum = adler32(1, reinterpret_cast<const Bytef*>(std::string(kPieceBytes, '\0').data()),
                                           static_cast<uInt>(kPieceBytes));
    uLong sum = adler32(1, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uInt>(rows.size()));
    // Whole pieces only, so the last may run past `trailingBytes`; with 0 none is added.
    for (std::size_t written = 0; written < trailingBytes; written += piece.size()) {
        data += piece;
        // Joins two sums, given the length of the second part, as if the bytes had been summed in
        // one go.
        sum = adler32_combine(sum, pieceSum, static_cast<z_off_t>(kPieceBytes));
    }
    // An empty last block, then the checksum of everything inflated.
    data += std::string("\x03\x00", 2);
    appendNumber(data, static_cast<std::uint32_t>(sum));

    std::string header;
    appendNumber(header, static_cast<std::uint32_t>(side));
    appendNumber(header, static_cast<std::uint32_t>(side));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter method, not interlaced.
    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace engine
