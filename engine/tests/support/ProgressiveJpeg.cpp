#include "engine/tests/support/ProgressiveJpeg.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

namespace {

constexpr int kBlockSide = 8;
constexpr int kQuantisers = 64;

/// Bits written high first, the last byte padded with ones as the format asks.
class BitWriter {
public:
    void write(uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) push((value >> bit) & 1);
    }
    std::string finish() {
        while (m_count != 0) push(1);
        return m_bytes;
    }

private:
    void push(uint32_t bit) {
        m_byte = static_cast<uint8_t>(m_byte << 1 | bit);
        if (++m_count < 8) return;
        m_bytes += static_cast<char>(m_byte);
        // A data byte of all ones would read as a marker.
        if (m_byte == 0xff) m_bytes += '\0';
        m_byte = 0;
        m_count = 0;
    }

    std::string m_bytes;
    uint8_t m_byte = 0;
    int m_count = 0;
};

std::string segment(uint8_t marker, std::initializer_list<int> fields, const std::string& tail = "") {
    const auto length = static_cast<int>(2 + fields.size() + tail.size());
    std::string bytes = {'\xff', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)};
    for (const int field : fields) bytes += static_cast<char>(field);
    return bytes + tail;
}

/// A Huffman table of one symbol, whose code is a single zero bit.
std::string oneSymbolTable(int tableClass, int symbol) {
    std::string counts(16, '\0');
    counts[0] = 1;
    return segment(0xc4, {tableClass << 4}, counts + static_cast<char>(symbol));
}

std::string scan(int first, int last, int approximation, const std::string& data) {
    return segment(0xda, {1, 1, 0x00, first, last, approximation}) + data;
}

}  // namespace

std::string makeProgressiveJpeg(int side, int refinementScans) {
    const int blocks = ((side + kBlockSide - 1) / kBlockSide) * ((side + kBlockSide - 1) / kBlockSide);
    // An end-of-band run over every block: symbol r·16 then r bits, for a run of 2^r plus those bits.
    const int runBits = std::bit_width(static_cast<unsigned>(blocks)) - 1;
    BitWriter run;
    run.write(0, 1);
    run.write(static_cast<uint32_t>(blocks - (1 << runBits)), runBits);
    const std::string runData = run.finish();
    BitWriter zeroes;
    for (int block = 0; block < blocks; ++block) zeroes.write(0, 1);

    std::string bytes = "\xff\xd8";
    bytes += segment(0xdb, {0}, std::string(kQuantisers, '\x01'));
    bytes += segment(0xc2, {8, side >> 8, side & 0xff, side >> 8, side & 0xff, 1, 1, 0x11, 0});
    bytes += oneSymbolTable(0, 0) + oneSymbolTable(1, runBits << 4);
    bytes += scan(0, 0, 0x00, zeroes.finish());
    bytes += scan(1, 63, 0x01, runData);
    for (int index = 0; index < refinementScans; ++index) bytes += scan(1, 63, 0x10, runData);
    return bytes + "\xff\xd9";
}

std::string hideScans(std::string jpeg) {
    constexpr std::string_view kScanMarker = "\xff\xda";
    const std::size_t first = jpeg.find(kScanMarker);
    if (first == std::string::npos) return jpeg;
    jpeg.insert(first, 1, '\0');
    const std::size_t second = jpeg.find(kScanMarker, first + 1 + kScanMarker.size());
    if (second != std::string::npos) jpeg.insert(second, "\xff\x01");
    return jpeg;
}

}  // namespace engine
