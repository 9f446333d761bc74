/*
 * Checks the lookup of texts in compiled gettext catalogues, which are built in memory and written
 * to the folder of a locale. Whole ones must translate in either byte order; damaged ones must
 * translate nothing and log one error.
 */
#include "engine/src/files/Catalogue.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

/// A compiled catalogue with its header entry and one translation, of "PLAY".
std::string compile(const std::string& text, bool isBigEndian = false) {
    const auto length = static_cast<uint32_t>(text.size());
    std::string bytes;
    // Two tables of two entries stand at bytes 28 and 44, an entry being a length and a position.
    // The 15 words take 60 bytes, so "PLAY" stands at 60 and the text at 64.
    for (const uint32_t word : {0x950412deu, 0u, 2u, 28u, 44u, 0u, 0u, 0u, 60u, 4u, 60u, 4u, 60u, length, 64u}) {
        // The lowest byte goes first, or last when big-endian.
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(word >> 8 * (isBigEndian ? 3 - i : i));
    }
    return bytes + "PLAY" + text;
}

class CatalogueTest : public EngineTest {
protected:
    void use(const std::string& locale, const std::string& bytes) {
        std::filesystem::create_directories(m_folder / locale / "LC_MESSAGES");
        writeFile(locale + "/LC_MESSAGES/texts.mo", bytes);
        m_catalogue.setLocale(locale);
        m_catalogue.setName("texts");
        m_catalogue.setLocation(m_folder);
    }

    Catalogue m_catalogue;
};

TEST_F(CatalogueTest, TranslatesInTheLocaleLastSet) {
    // Asked before a locale, name or location is set.
    EXPECT_EQ(m_catalogue.translate("PLAY"), nullptr);

    use("fr_FR", compile("Démarrer"));
    EXPECT_STREQ(m_catalogue.translate("PLAY"), "Démarrer");
    // The neighbours of the key must not match, and the empty key, which the header entry has,
    // gives no text either.
    for (const char* key : {"PLA", "PLAYS", ""}) EXPECT_EQ(m_catalogue.translate(key), nullptr) << key;

    use("de_DE", compile("Spielen", true));
    EXPECT_STREQ(m_catalogue.translate("PLAY"), "Spielen");
}

TEST_F(CatalogueTest, ADamagedCatalogueTranslatesNothingAndSaysSoOnce) {
    const std::string whole = compile("Jouer");
    std::vector<std::string> damaged;
    // Cuts the file at each length short of the whole, 69 of them for "Jouer": 60 + 4 + 5.
    for (size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));
    // Byte positions of the first word, the count, the two tables' positions, and the length and
    // position of the key and of its text. Filled with ones, they point far outside the file and
    // may overflow when added up.
    for (const size_t field : {0, 8, 12, 16, 36, 40, 52, 56}) {
        damaged.push_back(std::string(whole).replace(field, 4, "\xff\xff\xff\xff"));
    }
    for (const std::string& bytes : damaged) {
        // The same file is written anew under the same locale, so setting the catalogue up again
        // has to make it read the file again.
        use("fr_FR", bytes);
        EXPECT_EQ(m_catalogue.translate("PLAY"), nullptr);
        EXPECT_EQ(m_catalogue.translate("STOP"), nullptr);
    }
    // One line for each damaged file, though two texts were asked of it.
    EXPECT_EQ(m_errorLines.size(), damaged.size());
}

}  // namespace
}  // namespace engine
