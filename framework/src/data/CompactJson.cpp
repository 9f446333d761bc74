#include "framework/src/data/CompactJson.h"

#include <json/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qv::compact {

namespace {

constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag |
                                 rapidjson::kParseCommentsFlag | rapidjson::kParseFullPrecisionFlag;

const Value* ofType(const Value* value, rapidjson::Type type) {
    return value && value->GetType() == type ? value : nullptr;
}

/// Quoted and escaped as the compact writer does it, non-ASCII characters and NULs included. The writer's own
/// function stops at a NUL, so the text goes to it a piece at a time.
void writeText(std::string_view text, std::string& out) {
    out += '"';
    for (size_t start = 0;;) {
        const size_t nul = std::min(text.find('\0', start), text.size());
        const std::string quoted = Json::valueToQuotedString(std::string(text.substr(start, nul - start)).c_str());
        out.append(quoted, 1, quoted.size() - 2);
        if (nul == text.size()) break;
        out += "\\u0000";
        start = nul + 1;
    }
    out += '"';
}

void writeNumber(const Value& number, std::string& out) {
    if (number.IsInt64()) {
        out += Json::valueToString(static_cast<Json::LargestInt>(number.GetInt64()));
    } else if (number.IsUint64()) {
        out += Json::valueToString(static_cast<Json::LargestUInt>(number.GetUint64()));
    } else {
        out += Json::valueToString(number.GetDouble());
    }
}

/// Stops at the next value once `out` holds `limit` bytes.
void writeTo(const Value& value, std::string& out, std::size_t limit);

/// In name order, each name once with its last member, as a parsed `Json::Value` holds them.
void writeObject(const Value& object, std::string& out, std::size_t limit) {
    std::vector<const Value::Member*> members;
    members.reserve(object.MemberCount());
    for (const auto& each : object.GetObject()) members.push_back(&each);
    std::ranges::stable_sort(members, {}, [](const Value::Member* each) { return textOf(each->name); });
    out += '{';
    bool isFirst = true;
    for (size_t index = 0; index < members.size(); ++index) {
        const bool isRepeated =
            index + 1 < members.size() && textOf(members[index]->name) == textOf(members[index + 1]->name);
        if (isRepeated) continue;
        if (out.size() >= limit) return;
        if (!isFirst) out += ',';
        isFirst = false;
        writeText(textOf(members[index]->name), out);
        out += ':';
        writeTo(members[index]->value, out, limit);
    }
    out += '}';
}

void writeTo(const Value& value, std::string& out, std::size_t limit) {
    switch (value.GetType()) {
        case rapidjson::kNullType:
            out += "null";
            break;
        case rapidjson::kFalseType:
            out += "false";
            break;
        case rapidjson::kTrueType:
            out += "true";
            break;
        case rapidjson::kStringType:
            writeText(textOf(value), out);
            break;
        case rapidjson::kNumberType:
            writeNumber(value, out);
            break;
        case rapidjson::kArrayType: {
            out += '[';
            bool isFirst = true;
            for (const Value& element : value.GetArray()) {
                if (out.size() >= limit) return;
                if (!isFirst) out += ',';
                isFirst = false;
                writeTo(element, out, limit);
            }
            out += ']';
            break;
        }
        case rapidjson::kObjectType:
            writeObject(value, out, limit);
            break;
    }
}

}  // namespace

std::optional<rapidjson::Document> parse(std::string_view text) {
    rapidjson::Document document;
    document.Parse<kParseFlags>(text.data(), text.size());
    if (document.HasParseError() || isNestedDeeperThan(document, kDeepestNesting)) return std::nullopt;
    return document;
}

bool isNestedDeeperThan(const Value& value, int levels) {
    if (!value.IsArray() && !value.IsObject()) return false;
    if (levels == 0) return true;
    if (value.IsArray()) {
        return std::ranges::any_of(value.GetArray(),
                                   [levels](const Value& element) { return isNestedDeeperThan(element, levels - 1); });
    }
    return std::ranges::any_of(value.GetObject(),
                               [levels](const auto& each) { return isNestedDeeperThan(each.value, levels - 1); });
}

const Value* member(const Value& parent, std::string_view key) {
    if (!parent.IsObject()) return nullptr;
    const Value* found = nullptr;
    for (const auto& each : parent.GetObject()) {
        if (textOf(each.name) == key) found = &each.value;
    }
    return found;
}

const Value* object(const Value* parent, std::string_view key) {
    return parent ? ofType(member(*parent, key), rapidjson::kObjectType) : nullptr;
}

const Value* array(const Value* parent, std::string_view key) {
    return parent ? ofType(member(*parent, key), rapidjson::kArrayType) : nullptr;
}

std::optional<std::string> getString(const Value* parent, std::string_view key) {
    const Value* text = parent ? ofType(member(*parent, key), rapidjson::kStringType) : nullptr;
    return text ? std::optional<std::string>(textOf(*text)) : std::nullopt;
}

std::optional<int> getInt(const Value* parent, std::string_view key) {
    const Value* number = parent ? ofType(member(*parent, key), rapidjson::kNumberType) : nullptr;
    if (!number) return std::nullopt;
    if (number->IsInt()) return number->GetInt();
    if (!number->IsDouble()) return std::nullopt;
    const double value = number->GetDouble();
    const bool isWhole = value == std::trunc(value) && value >= std::numeric_limits<int>::min() &&
                         value <= std::numeric_limits<int>::max();
    return isWhole ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

std::string_view textOf(const Value& string) {
    return {string.GetString(), string.GetStringLength()};
}

std::string write(const Value& value) {
    std::string text;
    writeTo(value, text, std::string::npos);
    return text;
}

void append(const Value& value, std::string& out, std::size_t limit) {
    writeTo(value, out, limit);
}

}  // namespace qv::compact
