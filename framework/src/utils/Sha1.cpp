#include "framework/src/utils/Sha1.h"

#include <bit>
#include <cstring>

#include "framework/src/utils/Strings.h"

namespace qv {
namespace {

constexpr size_t kBlockSize = 64;
/// The bytes at the end of the last block that hold the message's length in bits.
constexpr size_t kLengthSize = 8;
constexpr std::array<uint32_t, 5> kInitialWords = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};

/// The round function and constant of each group of twenty steps.
uint32_t mix(int step, uint32_t b, uint32_t c, uint32_t d) {
    if (step < 20) return ((b & c) | (~b & d)) + 0x5a827999;
    if (step < 40) return (b ^ c ^ d) + 0x6ed9eba1;
    if (step < 60) return ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdc;
    return (b ^ c ^ d) + 0xca62c1d6;
}

void compress(std::array<uint32_t, 5>& words, const unsigned char* block) {
    std::array<uint32_t, 80> schedule{};
    for (size_t i = 0; i < 16; ++i) {
        schedule[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 |
                      uint32_t{block[4 * i + 2]} << 8 | uint32_t{block[4 * i + 3]};
    }
    for (size_t i = 16; i < schedule.size(); ++i) {
        schedule[i] = std::rotl(schedule[i - 3] ^ schedule[i - 8] ^ schedule[i - 14] ^ schedule[i - 16], 1);
    }

    auto [a, b, c, d, e] = words;
    for (int step = 0; step < 80; ++step) {
        const uint32_t next = std::rotl(a, 5) + mix(step, b, c, d) + e + schedule[step];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = next;
    }
    words[0] += a;
    words[1] += b;
    words[2] += c;
    words[3] += d;
    words[4] += e;
}

}  // namespace

std::array<uint32_t, 5> sha1(std::string_view bytes) {
    std::array<uint32_t, 5> words = kInitialWords;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t whole = bytes.size() / kBlockSize * kBlockSize;
    for (size_t offset = 0; offset < whole; offset += kBlockSize) compress(words, data + offset);

    // The rest, a one bit, zeros, and the length in bits as a big-endian 64-bit number: one block, or two when the
    // rest leaves no room for the length.
    std::array<unsigned char, 2 * kBlockSize> tail{};
    const size_t rest = bytes.size() - whole;
    if (rest > 0) std::memcpy(tail.data(), data + whole, rest);
    tail[rest] = 0x80;
    const size_t tailSize = rest + 1 + kLengthSize <= kBlockSize ? kBlockSize : 2 * kBlockSize;
    const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
    for (size_t i = 0; i < kLengthSize; ++i) tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (size_t offset = 0; offset < tailSize; offset += kBlockSize) compress(words, tail.data() + offset);
    return words;
}

std::string sha1Hex(std::string_view bytes) {
    std::string digits;
    for (const uint32_t word : sha1(bytes)) digits += createWithFormat("%08x", word);
    return digits;
}

}  // namespace qv
