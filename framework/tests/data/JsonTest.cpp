#include <gmock/gmock.h>

#include "engine/src/core/Values.h"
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
