#include <gmock/gmock.h>

#include "engine/src/core/Values.h"
#include "framework/src/data/CompactJson.h"
#include "framework/src/data/Json.h"
#include "framework/src/engine-extensions/data/json/QVJsonParser.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using JsonReading = FrameworkTest;

TEST_F(JsonReading, ANameWithANulNeverTakesThePlaceOfAnother) {
    const Json::Value root = jsonOf(R"({"list": [{"coins": 7, "coins\u0000": 0}]})");
    EXPECT_EQ(jsonOf(json::styled(root))["list"][0]["coins"], 7);
}

TEST_F(JsonReading, AWrongKindOrRangeCountsAsAbsent) {
    const Json::Value root = jsonOf(R"({"seven": 7, "minus": -1, "big": 3000000000, "half": 0.5, "vast": 1e300,
                                        "text": "7", "flag": true, "list": [1], "nothing": null})");
    EXPECT_EQ(json::get<int>(root, "seven"), 7);
    EXPECT_EQ(json::get<float>(root, "seven"), 7.f);
    EXPECT_EQ(json::get<unsigned>(root, "big"), 3000000000u);
    for (const char* key : {"big", "half", "vast", "text", "flag", "list", "nothing", "missing"}) {
        EXPECT_FALSE(json::get<int>(root, key)) << key;
    }
    for (const char* key : {"vast", "text", "flag", "nothing"}) EXPECT_FALSE(json::get<float>(root, key)) << key;
    EXPECT_FALSE(json::get<uint64_t>(root, "minus"));
    EXPECT_FALSE(json::get<std::string>(root, "seven"));
    EXPECT_FALSE(json::get<bool>(root, "seven"));
    EXPECT_TRUE(json::object(root, "list").isNull());
    EXPECT_TRUE(json::array(root, "text").isNull());
    EXPECT_FALSE(json::get<int>(root["list"], "seven"));
}

TEST_F(JsonReading, JunkAndEndlessNestingParseToNothing) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(100000, '[')}) {
        EXPECT_FALSE(json::parse(text));
    }
}

/// The compact tree reads the service's replies in the place of `Json::Value`: whatever it accepts, it must write as
/// the other reader and writer do, for callers that held their text before.
TEST_F(JsonReading, TheCompactTreeReadsAndWritesAsTheOtherReaderAndWriter) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string texts[] = {
        R"({"b": 1, "a": {"z": null, "y": [true, false]}, "ab": "", "B": 2})",
        R"({"n": 1, "n": 2, "in": {"k": "first", "k": {"last": 1}}})",
        R"([0, -0, -0.0, 7, -7, 2.50, 1e3, 1E-3, 0.1, 1e-300, 1.7976931348623157e308, 4.9e-324])",
        R"([2147483647, 2147483648, -2147483649, 9223372036854775807, -9223372036854775808, 18446744073709551615,
            18446744073709551616, 123456789012345678901234567890])",
        R"(["é", "\u00e9\"\\\/\b\f\n\r\t", "\ud83d\ude00", "a\u0000b\u0000", "\u0000", "\u001f\u007f", "\u2028"])",
        R"({"k\u0000": 1, "k": 2, "\u00e9": 3, "e": 4})",
        "/* before */ {\"a\": 1} // after",
        "{\"a\": 1} and then junk",
        nested(999),
        "{\"deep\": " + nested(1100) + "}",
        "",
        "{\"a\":",
        "[1, 2,]",
        "[1e400]",
        std::string(100000, '['),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        const std::optional<Json::Value> reference = json::parse(text);
        const std::optional<rapidjson::Document> tree = compact::parse(text);
        ASSERT_EQ(tree.has_value(), reference.has_value());
        if (reference) {
            EXPECT_EQ(compact::write(*tree), json::compact(*reference));
        }
    }
}

TEST_F(JsonReading, TheCompactTreeTakesTheLastOfARepeatedNameAndOnlyItsKind) {
    const std::optional<rapidjson::Document> tree =
        compact::parse(R"({"n": "x", "n": 120.0, "s": 1, "s": "text", "o": {"o": 5}, "o": [], "big": 3e9, "e": 1.2e2,
                          "half": 0.5})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(compact::getInt(&*tree, "n"), 120);
    EXPECT_EQ(compact::getInt(&*tree, "e"), 120);
    EXPECT_EQ(compact::getString(&*tree, "s"), "text");
    EXPECT_FALSE(compact::getString(&*tree, "n"));
    EXPECT_FALSE(compact::object(&*tree, "o"));
    EXPECT_TRUE(compact::array(&*tree, "o"));
    for (const char* key : {"big", "half", "s", "missing"}) EXPECT_FALSE(compact::getInt(&*tree, key)) << key;
    EXPECT_FALSE(compact::getInt(nullptr, "n"));
}

TEST_F(JsonReading, AWriteWithALimitStopsAtTheFirstValuePastIt) {
    const std::optional<rapidjson::Document> tree =
        compact::parse(R"({"c": {"d": 4}, "a": [1, 22, 333], "b": "text"})");
    ASSERT_TRUE(tree);
    const std::string whole = compact::write(*tree);
    // The limit counts what the text held before.
    for (const auto& [limit, written] : std::vector<std::pair<size_t, std::string>>{
             {0, "{"}, {5, R"({"a":[)"}, {9, R"({"a":[1,22)"}, {whole.size() + 1, whole}}) {
        std::string text = "x";
        compact::append(*tree, text, limit);
        EXPECT_EQ(text, "x" + written) << limit;
    }
}

TEST_F(JsonReading, EveryScalarBecomesAnEngineString) {
    const auto root = QVJsonParser::parseFile(
        writeFile("values.json", R"({"list": [9.81, -1, 3000000000, null, 5000000000, 1e-7, true, "x"], "in": {"e": []},
                                     "gone": null})"));
    const auto* dictionary = dynamic_cast<engine::Dictionary*>(root.get());
    ASSERT_TRUE(dictionary);

    std::vector<std::string> texts;
    for (const auto& element : *dictionary->get<engine::Array>("list")) {
        texts.push_back(dynamic_cast<engine::String&>(*element).getValue());
    }
    EXPECT_THAT(texts, testing::ElementsAre("9.810000", "-1", "3000000000", "0.000000", "true", "x"));
    EXPECT_EQ(dictionary->get<engine::Dictionary>("in")->get<engine::Array>("e")->size(), 0u);
    EXPECT_EQ(dictionary->size(), 2u);
}

TEST_F(JsonReading, TheContainerParserGivesNoRootForJunkOrAMissingFile) {
    char cut[] = "[1, 2";
    char whole[] = "[1, 2]";
    EXPECT_FALSE(QVJsonParser::ParseInsitu(cut));
    EXPECT_TRUE(QVJsonParser::ParseInsitu(whole));
    EXPECT_FALSE(QVJsonParser::parse("null"));
    EXPECT_FALSE(QVJsonParser::parseFile("no-such-file.json"));
}

TEST_F(JsonReading, TheContainerParserGivesNoRootForEndlessNesting) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(QVJsonParser::parse(nested(100)));
    for (const std::string& text : {nested(100000), std::string(100000, '['), "{\"a\": " + nested(5000) + "}"}) {
        EXPECT_FALSE(QVJsonParser::parse(text));
    }
}

}  // namespace
}  // namespace qv
