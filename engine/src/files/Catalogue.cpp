/*
 * Looks up translations in a binary catalogue that is read on first use. The setters only mark the
 * loaded table as stale, and the next `translate` calls `load`, which replaces it. Loading is all
 * or nothing: a file that fails a check leaves the table empty.
 */
#include "engine/src/files/Catalogue.h"

#include "engine/src/core/Log.h"
#include "engine/src/files/ByteReader.h"
#include "engine/src/files/Files.h"

namespace engine {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr size_t kCountOffset = 8;
constexpr size_t kKeyTableOffset = 12;
constexpr size_t kTextTableOffset = 16;
constexpr size_t kRowSize = 8;  ///< A table's row is a string's length, then its offset.

std::string_view readString(ByteReader& reader, size_t tableOffset, size_t index) {
    // With a table at 28, index 2 has its row at 28 + 2 * 8 = 44: the length is read from 44 and
    // the string's offset from 48.
    const size_t row = reader.number(tableOffset, 4) + index * kRowSize;
    return reader.slice(reader.number(row + 4, 4), reader.number(row, 4));
}

}  // namespace

Catalogue& Catalogue::shared() {
    static Catalogue catalogue;
    return catalogue;
}

void Catalogue::setLocale(std::string locale) {
    m_locale = std::move(locale);
    m_isLoaded = false;
}

void Catalogue::setName(std::string name) {
    m_name = std::move(name);
    m_isLoaded = false;
}

void Catalogue::setLocation(std::string folder) {
    m_location = std::move(folder);
    m_isLoaded = false;
}

const char* Catalogue::translate(std::string_view key) {
    if (!m_isLoaded) load();
    const auto found = m_translations.find(key);
    return found == m_translations.end() ? nullptr : found->second.c_str();
}

void Catalogue::load() {
    // Set before anything can fail, so a missing file is tried and logged once, not at every
    // lookup.
    m_isLoaded = true;
    m_translations.clear();
    if (m_name.empty()) return;

    const auto path = std::filesystem::path(m_location) / m_locale / "LC_MESSAGES" / (m_name + ".mo");
    const std::string bytes = Files::shared().read(path).value_or("");
    // The magic number's highest byte is 0x95; finding it first means that the file is big-endian.
    ByteReader reader(bytes, bytes.starts_with('\x95'));
    const bool isCatalogue = reader.number(0, 4) == kMagic;
    const size_t count = isCatalogue ? reader.number(kCountOffset, 4) : 0;
    // The overrun check ends the loop early when a damaged count promises far more rows than the
    // file holds.
    for (size_t i = 0; i < count && !reader.hasOverrun(); ++i) {
        const std::string_view key = readString(reader, kKeyTableOffset, i);
        // The empty key holds the catalogue's own header.
        if (!key.empty()) m_translations.emplace(key, readString(reader, kTextTableOffset, i));
    }
    if (!isCatalogue || reader.hasOverrun()) {
        m_translations.clear();
        logError("The catalogue %s is missing or damaged", path.c_str());
    }
}

}  // namespace engine
