// Checks the hand-written tables and catalogues against each other.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/World.h"
#include "tests/support/Sources.h"

namespace {

using namespace sources;

using Catalogue = std::map<std::string, std::string>;

// The measure for the other languages, which are compared with it in both directions. That is why
// the test of the keys needs to look in this catalogue only.
constexpr const char* kReferenceLocale = "en_EN";

Catalogue readCatalogue(const std::string& locale) {
    Catalogue catalogue;
    std::string key;
    for (const std::string& line : split(readFile("assets/localization/" + locale + ".po"), '\n')) {
        // For `msgid "A"` the first quote is at 6 and the last at 8, so one character is taken
        // from 7. On a line without quotes npos + 1 wraps to 0 and the whole line is taken, which
        // does no harm because neither branch below uses such a line.
        const std::size_t start = line.find('"') + 1;
        const std::string quoted = line.substr(start, line.rfind('"') - start);
        if (line.starts_with("msgid ")) {
            key = quoted;
        } else if (line.starts_with("msgstr ") || line.starts_with('"')) {
            // Appends, because a long text continues on further lines that hold nothing but a
            // quoted piece. The key stays in force until the next msgid.
            catalogue[key] += quoted;
        }
    }
    // An entry without text is left out of the compiled catalogue, and the nameless one is the header.
    std::erase_if(catalogue, [](const auto& entry) { return entry.first.empty() || entry.second.empty(); });
    return catalogue;
}

std::multiset<std::string> placeholders(const std::string& text) {
    // The named form has to come first: otherwise "%distance%" would be cut down to "%d". The
    // second form takes "%d" as well as the numbered "%1$d". The result is a multiset, so a
    // translation may move its placeholders about but not drop or repeat one.
    static const std::regex pattern(R"((%[a-z]+%|%(\d\$)?[@dis]))");
    return findAll(text, pattern);
}

TEST(Content, EveryLanguageHasTheSameKeysAndPlaceholders) {
    const Catalogue reference = readCatalogue(kReferenceLocale);
    for (const char* locale : {"fr_FR", "it_IT", "de_DE", "es_ES"}) {
        Catalogue unmatched = readCatalogue(locale);
        for (const auto& [key, text] : reference) {
            // extract takes the matched entry out, so what remains after the loop is exactly what
            // the reference lacks. For a missing key the handle is empty, and the loop goes on to
            // report the others.
            if (const auto entry = unmatched.extract(key)) {
                EXPECT_EQ(placeholders(entry.mapped()), placeholders(text)) << locale << ": " << key;
            } else {
                ADD_FAILURE() << locale << " lacks " << key;
            }
        }
        EXPECT_THAT(unmatched, testing::IsEmpty()) << "only in " << locale;
    }
}

TEST(Content, EveryKeyNamedByATableOrTheCodeHasAText) {
    Catalogue catalogue = readCatalogue(kReferenceLocale);
    std::multiset<std::string> keys;
    for (const Row& item : readTable("items.csv")) {
        keys.insert({"ITEM_" + item.at(1) + "_TITLE", "ITEM_" + item.at(1) + "_DESCRIPTION"});
    }
    for (const Row& mission : readTable("missions.csv")) {
        // A fourth column of "1" selects the other wording: a mission X then uses X_ONEGAME and
        // X_ONEGAME_TITLE.
        const std::string key = mission.at(1) + (mission.at(4) == "1" ? "_ONEGAME" : "");
        keys.insert(key + "_TITLE");
        // The mission's own text must hold one "%d" and no other placeholder. A missing key gives
        // an empty text here and fails too, so only the title needs to join the list.
        EXPECT_THAT(placeholders(catalogue[key]), testing::ElementsAre("%d")) << key;
    }
    // Sees only keys written as a literal right after the parenthesis. Keys put together at run
    // time, like those of the items and missions, have to come from the tables above.
    const std::regex lookUp(R"re(\btranslate(?:Replacing)?\("(\w+)")re");
    keys.merge(findInFiles({"game/src"}, lookUp));
    for (const std::string& key : keys) {
        EXPECT_TRUE(catalogue.contains(key)) << key;
    }
}

TEST(Content, EveryShopRowOffersSomethingAndNoSlotIsShared) {
    constexpr int kRows = 32;
    constexpr int kLauncher = 4, kGroundObstacle = 5, kFlyingObstacle = 6;
    pugi::xml_document descriptions;
    ASSERT_TRUE(descriptions.load_string(readFile("assets/config/items.xml").c_str()));

    std::map<int, std::set<int>> slotsByLevel;
    for (const Row& item : readTable("items.csv")) {
        SCOPED_TRACE(item.at(1));
        ASSERT_GE(item.size(), 11u);
        const pugi::xml_node element =
            descriptions.first_child().find_child_by_attribute("Item", "id", item[1].c_str());
        // An item without a description gives a null element, whose attribute reads as an empty
        // string, so the comparison fails instead of crashing.
        EXPECT_EQ(element.attribute("num").value(), item[0]);
        const int type = element.attribute("type").as_int();
        if (type == kLauncher) {
            EXPECT_TRUE(item[2] == "0" && item[3] == "0") << "the shop buys a launcher without asking";
        }
        // Items at level 0 have no place in the shop's rows and are left out.
        if (const int level = std::stoi(item[4]); level > 0) {
            // Both kinds of obstacle are filed under 5, so a ground and a flying one at the same
            // level collide: the second insert returns false. The same happens to any two items of
            // one type at one level.
            EXPECT_TRUE(slotsByLevel[level].insert(type == kFlyingObstacle ? kGroundObstacle : type).second);
        }
    }
    // Every level from 1 to 32 must offer at least one item, or the shop would have an empty row.
    for (int level = 1; level <= kRows; ++level) {
        EXPECT_TRUE(slotsByLevel.contains(level)) << "level " << level;
    }
}

TEST(Content, EachShopRowNamesTheSlotThatItsDescriptionGivesIt) {
    using plumeo::ItemShop;
    // The game reads the slot from the description; the table's word is for whoever edits the table.
    const std::map<std::string, int> typeOfSlot = {
        {"back", ItemShop::TYPE_DOS},
        {"head", ItemShop::TYPE_TETE},
        {"feet", ItemShop::TYPE_PATTES},
        {"bottom", ItemShop::TYPE_FESSES},
        {"launcher", ItemShop::TYPE_VARA},
        {"ground obstacle", ItemShop::TYPE_COLLIDER},
        {"flying obstacle", ItemShop::TYPE_FLYING_COLLIDER},
        {"world", ItemShop::TYPE_WORLD},
    };
    pugi::xml_document descriptions;
    ASSERT_TRUE(descriptions.load_string(readFile("assets/config/items.xml").c_str()));

    std::set<std::string> slotsSeen;
    for (const Row& item : readTable("items.csv")) {
        SCOPED_TRACE(item.at(1));
        ASSERT_GE(item.size(), 6u);
        const auto slot = typeOfSlot.find(item[5]);
        ASSERT_NE(slot, typeOfSlot.end()) << "unknown slot " << item[5];
        const pugi::xml_node element =
            descriptions.first_child().find_child_by_attribute("Item", "id", item[1].c_str());
        ASSERT_TRUE(element) << "no description";
        // A missing type attribute reads as TYPE_UNKNOWN, which matches no slot in the map.
        EXPECT_EQ(element.attribute("type").as_int(ItemShop::TYPE_UNKNOWN), slot->second) << item[5];
        slotsSeen.insert(item[5]);
    }
    // Only words found in the map get this far, so equal sizes mean that the table uses every slot
    // at least once.
    EXPECT_EQ(slotsSeen.size(), typeOfSlot.size());
}

TEST(Content, EachWorldOfTheShopIsARowOfTheWorldsAndEachRowIsSold) {
    // A world item without a row would be played as Earth; a row without an item could never be chosen.
    std::set<std::string> sold;
    for (const Row& item : readTable("items.csv")) {
        if (item.at(5) == "world") sold.insert(item.at(1));
    }
    std::set<std::string> rows;
    for (const plumeo::WorldRow& world : plumeo::worlds()) {
        EXPECT_TRUE(rows.insert(std::string(world.name)).second) << world.name << " twice";
        EXPECT_EQ(plumeo::worldNamed(world.name), world.world) << world.name;
        // Compares addresses, so rowOf must return this very row. Two rows for the same world
        // would fail here even if their names differed.
        EXPECT_EQ(&plumeo::rowOf(world.world), &world) << world.name;
    }
    // Set equality covers both directions at once: a world sold without a row and a row that is
    // not sold.
    EXPECT_EQ(rows, sold);
}

}  // namespace
