#include "framework/src/utils/Sha1.h"

#include <openssl/sha.h>

#include "framework/src/utils/Strings.h"

namespace qv {

std::array<uint32_t, 5> sha1(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());

    std::array<uint32_t, 5> words{};
    for (size_t i = 0; i < digest.size(); ++i) words[i / 4] = words[i / 4] << 8 | digest[i];
    return words;
}

std::string sha1Hex(std::string_view bytes) {
    std::string digits;
    for (const uint32_t word : sha1(bytes)) digits += createWithFormat("%08x", word);
    return digits;
}

}  // namespace qv
