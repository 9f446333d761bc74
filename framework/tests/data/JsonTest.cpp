/*
 * Holds the JSON readers and writers to one behaviour: the tolerant reader behind json::parse is
 * the reference, and the compact tree, the cloud replies and the masking of logs must agree with
 * it. The comparisons go through written text, so the order of names, the spelling of numbers and
 * the escapes all count. The last tests cover the parser that builds engine containers, which has
 * rules of its own for what it keeps and drops.
 */
#include <gmock/gmock.h>

#include "engine/src/core/Values.h"
#include "framework/src/data/CompactJson.h"
#include "framework/src/data/Json.h"
#include "framework/src/engine-extensions/data/json/QVJsonParser.h"
#include "framework/src/network/cloud/QVCloudLog.h"
#include "framework/src/network/cloud/QVCloudReply.h"
#include "framework/tests/support/EdgeNumbers.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using JsonReading = FrameworkTest;

TEST_F(JsonReading, ANameWithANulNeverTakesThePlaceOfAnother) {
    const Json::Value root = jsonOf(R"({"list": [{"coins": 7, "coins\u0000": 0}]})");
    // Goes through the writer and back. A name cut at its zero byte would return as a second
    // "coins" and replace the 7 with 0.
    EXPECT_EQ(jsonOf(json::styled(root))["list"][0]["coins"], 7);
}

TEST_F(JsonReading, AWrongKindOrRangeCountsAsAbsent) {
    const Json::Value root = jsonOf(R"({"seven": 7, "minus": -1, "big": 3000000000, "half": 0.5, "vast": 1e300,
                                        "text": "7", "flag": true, "list": [1], "nothing": null})");
    // A number converts only when the wanted type can hold it: 3000000000 is too big for an int
    // and fits an unsigned, and 0.5 is no int but a valid float.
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
    // For containers absence is a null value, not an empty optional, so lookups can be chained
    // without a check.
    EXPECT_TRUE(json::object(root, "list").isNull());
    EXPECT_TRUE(json::array(root, "text").isNull());
    EXPECT_FALSE(json::get<int>(root["list"], "seven"));
}

TEST_F(JsonReading, JunkAndEndlessNestingParseToNothing) {
    // The last text would need one level per bracket; the parser has to give up before the stack
    // does.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(100000, '[')}) {
        EXPECT_FALSE(json::parse(text));
    }
}

/// The compact tree reads the service's replies in the place of `Json::Value`: whatever it accepts, it must write as
/// the other reader and writer do, for callers that held their text before, and give the same tree to those that take
/// one.
TEST_F(JsonReading, TheCompactTreeReadsAndWritesAsTheOtherReaderAndWriter) {
    // Used for depths on both sides of 1000, where accepting and refusing meet; one level more or
    // less in either reader shows up.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string texts[] = {
        R"({"b": 1, "a": {"z": null, "y": [true, false]}, "ab": "", "B": 2})",
        R"({"n": 1, "n": 2, "in": {"k": "first", "k": {"last": 1}}})",
        R"([0, -0, -0.0, 7, -7, 2.50, 1e3, 1E-3, 0.1, 1e-300, 1.7976931348623157e308, 4.9e-324])",
        R"([2147483647, 2147483648, -2147483649, 9223372036854775807, -9223372036854775808, 18446744073709551615,
            18446744073709551616, -9223372036854775809, 123456789012345678901234567890])",
        R"(["é", "\u00e9\"\\\/\b\f\n\r\t", "\ud83d\ude00", "a\u0000b\u0000", "\u0000", "\u001f\u007f", "\u2028"])",
        R"({"k\u0000": 1, "k": 2, "\u00e9": 3, "e": 4})",
        "/* before */ {\"a\": 1} // after",
        "{\"a\": 1} and then junk",
        nested(999),
        nested(1000),
        std::string(1000, '[') + '1' + std::string(1000, ']'),
        std::string(999, '[') + "1" + std::string(999, ']'),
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
        // The texts do not say which of them are valid. The reference decides, and the compact
        // reader must refuse exactly the same ones.
        ASSERT_EQ(tree.has_value(), reference.has_value());
        if (reference) {
            EXPECT_EQ(compact::write(*tree), json::compact(*reference));
            EXPECT_EQ(compact::toJson(*tree), *reference);
        }
    }
}

/// A reply to one call that takes its result as text, as the callbacks of the connector's calls do.
QVCloudReply readForOneCall(std::string_view body) {
    // The type of the callback's parameter selects the reader, so this one makes the answer carry
    // a std::string.
    const QVCloudCall call("method", Json::objectValue, [](const std::string&) {});
    return QVCloudReply::read(body, {call.getCallback().getReader()});
}

// The result has lost its type, so the cast holds only for replies read by readForOneCall, whose
// callback takes a string. An answer without a result gives an empty text.
std::string textOf(const QVCloudReply::Answer& answer) {
    return answer.result ? *static_cast<const std::string*>(answer.result.get()) : std::string();
}

TEST_F(JsonReading, ANumberBeyondADoubleReadsAsTheNearestOneOrRefusesTheWholeReply) {
    const std::string secrets[] = {"abc"};
    for (const auto& [number, reading] : kEdgeNumbers) {
        SCOPED_TRACE(number);
        const std::string reply = R"({"token":"abc","n":)" + std::string(number) + "}";
        const QVCloudReply read = readForOneCall(reply);
        // An empty reading in the table marks a number that makes the whole reply unreadable.
        ASSERT_EQ(read.isObject, !reading.empty());
        if (reading.empty()) {
            EXPECT_TRUE(read.answers.empty());
            // A reply that cannot be parsed is masked in its raw text, so names keep their order
            // and the number its spelling.
            EXPECT_EQ(maskSecretsInJson(reply, secrets), R"({"token":"***","n":)" + std::string(number) + "}");
        } else {
            // Written from the tree, the names come sorted, "n" before "token", whatever their
            // order in the reply.
            const std::string written = R"({"n":)" + std::string(reading) + R"(,"token":"abc"})";
            ASSERT_EQ(read.answers.size(), 1u);
            // The text for a callback ends in a newline; the masked text for the log does not.
            EXPECT_EQ(textOf(read.answers[0]), written + '\n');
            EXPECT_EQ(maskSecretsInJson(reply, secrets), R"({"n":)" + std::string(reading) + R"(,"token":"***"})");
        }
    }
}

/// What no writer produces but a service copy or a friend's name may hold. Each callback receives the text that it
/// received when `json::parse` read every reply.
TEST_F(JsonReading, WhatTheTolerantReaderReadItStillReadsAndWritesAsBefore) {
    const struct {
        std::string text;
        std::string written;
    } kCases[] = {
        {R"({"v": 01})", R"({"v":1})"},
        {R"({"v": [1., -01.5e+3]})", R"({"v":[1.0,-1500.0]})"},
        {R"({"v": -})", R"({"v":0})"},
        {"{\"v\": \"a\tb\x01\x1f\"}", R"({"v":"a\tb\u0001\u001f"})"},
        {R"({"v": "\ud800\u0041"})", R"({"v":"\ud800\udc41"})"},
        {"{\"v\": \"\xC3\\u0000\"}", R"({"v":"\u00c0"})"},
        {R"({/* a */ "v": [1 /* b */], "w": // c
            2})",
         R"({"v":[1],"w":2})"},
        {"01", "1"},
    };
    for (const auto& [text, written] : kCases) {
        SCOPED_TRACE(text);
        const std::optional<rapidjson::Document> tree = compact::parse(text);
        ASSERT_TRUE(tree);
        EXPECT_EQ(compact::write(*tree), written);
        EXPECT_EQ(json::compact(jsonOf(text)), written);
        // A reply has to be an object, so the bare number "01" is checked against the two readers
        // only.
        if (tree->IsObject()) {
            const QVCloudReply read = readForOneCall(text);
            ASSERT_EQ(read.answers.size(), 1u);
            EXPECT_EQ(textOf(read.answers[0]), written + '\n');
            EXPECT_EQ(maskSecretsInJson(text), written);
        }
    }
    // Where the other reader refuses, so does the compact one.
    for (const char* text : {R"({"v": [/* a */]})", R"({"v": "\ud800"})", R"({"v": 1e})"}) {
        EXPECT_FALSE(json::parse(text)) << text;
        EXPECT_FALSE(compact::parse(text)) << text;
    }
}

TEST_F(JsonReading, TheCompactTreeTakesTheLastOfARepeatedNameAndOnlyItsKind) {
    const std::optional<rapidjson::Document> tree =
        compact::parse(R"({"n": "x", "n": 120.0, "s": 1, "s": "text", "o": {"o": 5}, "o": [], "big": 3e9, "e": 1.2e2,
                          "half": 0.5})");
    ASSERT_TRUE(tree);
    // The last "n" wins over the text before it, and 120.0 counts as an int because it is whole.
    EXPECT_EQ(compact::getInt(&*tree, "n"), 120);
    EXPECT_EQ(compact::getInt(&*tree, "e"), 120);
    EXPECT_EQ(compact::getString(&*tree, "s"), "text");
    EXPECT_FALSE(compact::getString(&*tree, "n"));
    // The last "o" is a list. The earlier object must not be found in its place, though it has the
    // kind asked for.
    EXPECT_FALSE(compact::object(&*tree, "o"));
    EXPECT_TRUE(compact::array(&*tree, "o"));
    for (const char* key : {"big", "half", "s", "missing"}) EXPECT_FALSE(compact::getInt(&*tree, key)) << key;
    // A null parent gives nothing, so a lookup can follow one that failed.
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
        // With a limit of 9, the text has 8 characters after the 1 and 11 after the 22, so 333 is
        // not written. The last limit equals the "x" plus the whole text, which therefore just
        // fits.
        compact::append(*tree, text, limit);
        EXPECT_EQ(text, "x" + written) << limit;
    }
}

TEST_F(JsonReading, EveryScalarBecomesAnEngineString) {
    // Of the eight entries, null and 5000000000 are dropped, and 1e-7 becomes "0.000000" because
    // fractions are printed with six decimals.
    const auto root = QVJsonParser::parseFile(
        writeFile("values.json", R"({"list": [9.81, -1, 3000000000, null, 5000000000, 1e-7, true, "x"], "in": {"e": []},
                                     "gone": null})"));
    const auto* dictionary = dynamic_cast<engine::Dictionary*>(root.get());
    ASSERT_TRUE(dictionary);

    std::vector<std::string> texts;
    for (const auto& element : *dictionary->get<engine::Array>("list")) {
        // The cast to a reference throws for an element of another class, so this also checks that
        // each one is an engine string.
        texts.push_back(dynamic_cast<engine::String&>(*element).getValue());
    }
    EXPECT_THAT(texts, testing::ElementsAre("9.810000", "-1", "3000000000", "0.000000", "true", "x"));
    EXPECT_EQ(dictionary->get<engine::Dictionary>("in")->get<engine::Array>("e")->size(), 0u);
    // "gone" is null and leaves no entry, so only "list" and "in" remain.
    EXPECT_EQ(dictionary->size(), 2u);
}

TEST_F(JsonReading, TheContainerParserGivesNoRootForJunkOrAMissingFile) {
    // The parser works inside the buffer it is given, so these are writable arrays and not
    // literals.
    char cut[] = "[1, 2";
    char whole[] = "[1, 2]";
    EXPECT_FALSE(QVJsonParser::ParseInsitu(cut));
    EXPECT_TRUE(QVJsonParser::ParseInsitu(whole));
    // Valid JSON, but no container that could serve as a root.
    EXPECT_FALSE(QVJsonParser::parse("null"));
    EXPECT_FALSE(QVJsonParser::parseFile("no-such-file.json"));
}

TEST_F(JsonReading, TheContainerParserGivesNoRootForEndlessNesting) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(QVJsonParser::parse(nested(100)));
    // Closed and unclosed nesting must both be refused, also below an object, and without
    // exhausting the stack.
    for (const std::string& text : {nested(100000), std::string(100000, '['), "{\"a\": " + nested(5000) + "}"}) {
        EXPECT_FALSE(QVJsonParser::parse(text));
    }
}

}  // namespace
}  // namespace qv
