/*
 * Turns JSON text into engine containers in two steps: RapidJSON builds a whole document, then
 * `convert` walks it and copies each value out. `convertWhole` stands between them and turns away
 * a tree too deep to walk. Null stands for "no object" at each level, and the containers skip it.
 */
#include "framework/src/engine-extensions/data/json/QVJsonParser.h"

#include <rapidjson/document.h>

#include "engine/src/core/Values.h"
#include "engine/src/files/Files.h"
#include "framework/src/data/CompactJson.h"
#include "framework/src/utils/Strings.h"

namespace qv {
namespace {

using engine::makeRef;
using engine::Object;
using engine::Ref;
using engine::String;

Ref<Object> convert(const rapidjson::Value& value);

Ref<Object> convertObject(const rapidjson::Value& object) {
    const auto dictionary = makeRef<engine::Dictionary>();
    for (const auto& member : object.GetObject()) {
        if (const auto converted = convert(member.value))
            dictionary->set(std::string(compact::textOf(member.name)), converted);
    }
    return dictionary;
}

Ref<Object> convertArray(const rapidjson::Value& elements) {
    const auto array = makeRef<engine::Array>();
    for (const auto& element : elements.GetArray()) {
        // Skipping closes the gap, so indexes can shift: [1, null, 2] becomes the two strings "1"
        // and "2".
        if (const auto converted = convert(element)) array->add(converted);
    }
    return array;
}

Ref<Object> convertScalar(const rapidjson::Value& value) {
    if (value.IsInt()) return makeRef<String>(std::to_string(value.GetInt()));
    // Reached for 2147483648 to 4294967295. A wider integer such as 5000000000 passes none of
    // these tests, not even `IsDouble`, and falls through to null.
    if (value.IsUint()) return makeRef<String>(std::to_string(value.GetUint()));
    if (value.IsString()) return makeRef<String>(std::string(compact::textOf(value)));
    // Six decimals, whatever the text had: 1.5 becomes "1.500000".
    if (value.IsDouble()) return makeRef<String>(createWithFormat("%f", value.GetDouble()));
    if (value.IsBool()) return makeRef<String>(value.GetBool() ? "true" : "false");
    return nullptr;
}

Ref<Object> convert(const rapidjson::Value& value) {
    if (value.IsArray()) return convertArray(value);
    if (value.IsObject()) return convertObject(value);
    return convertScalar(value);
}

Ref<Object> convertWhole(const rapidjson::Value& root) {
    // The depth is checked first because `convert` recurses once for each level and could exhaust
    // the stack.
    return compact::isNestedDeeperThan(root, compact::kDeepestNesting) ? nullptr : convert(root);
}

}  // namespace

Ref<Object> QVJsonParser::parseFile(const std::string& fileName) {
    const auto text = engine::Files::shared().read(fileName);
    return text ? parse(*text) : nullptr;
}

// A text that does not parse leaves the document null, which converts to no object; so does one nested too deeply.

Ref<Object> QVJsonParser::parse(const std::string& text) {
    rapidjson::Document document;
    // The iterative flag keeps the parser itself from recursing, so a deep text gets as far as the
    // depth check.
    return convertWhole(document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()));
}

Ref<Object> QVJsonParser::ParseInsitu(char* buffer) {
    rapidjson::Document document;
    // The document's strings point into `buffer`; the conversion copies them, so the result does
    // not depend on it afterwards.
    return convertWhole(document.ParseInsitu<rapidjson::kParseIterativeFlag>(buffer));
}

}  // namespace qv
