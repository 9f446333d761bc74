#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Reads the fields of a binary file that cannot be trusted. A read past the end gives zero or nothing, and is
/// remembered.
class ByteReader {
public:
    ByteReader(std::string_view bytes, bool isBigEndian) : m_bytes(bytes), m_isBigEndian(isBigEndian) {}

    std::string_view slice(size_t offset, size_t length) {
        if (offset <= m_bytes.size() && length <= m_bytes.size() - offset) return m_bytes.substr(offset, length);
        m_hasOverrun = true;
        return {};
    }

    /// An unsigned number of one to four bytes.
    uint32_t number(size_t offset, size_t length) {
        const std::string_view field = slice(offset, length);
        uint32_t value = 0;
        for (size_t i = 0; i < field.size(); ++i) {
            value = value << 8 | static_cast<uint8_t>(field[m_isBigEndian ? i : field.size() - 1 - i]);
        }
        return value;
    }

    bool hasOverrun() const { return m_hasOverrun; }

private:
    std::string_view m_bytes;
    bool m_isBigEndian;
    bool m_hasOverrun = false;
};

}  // namespace engine
