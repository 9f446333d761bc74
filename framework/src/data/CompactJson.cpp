#include "framework/src/data/CompactJson.h"

#include <json/writer.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "framework/src/data/Json.h"

namespace qv::compact {

namespace {

/// No comments: where they may stand, the tolerant reader has rules of its own, which it applies on its second look.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseNumbersAsStringsFlag;

/// A number as `json::parse` reads it, given the text of one in the form that JSON defines: a whole number within
/// the range of its sign as an integer, any other as the nearest double, and one beyond a double's range not at all.
bool readNumber(std::string_view text, rapidjson::Document& tree) {
    const bool isNegative = text.starts_with('-');
    const std::string_view digits = text.substr(isNegative ? 1 : 0);
    if (digits.find_first_of(".eE") == std::string_view::npos) {
        const uint64_t most = isNegative ? uint64_t{1} << 63 : std::numeric_limits<uint64_t>::max();
        uint64_t magnitude = 0;
        bool fits = true;
        for (const char digit : digits) {
            const auto value = static_cast<uint64_t>(digit - '0');
            fits = magnitude <= (most - value) / 10;
            if (!fits) break;
            magnitude = magnitude * 10 + value;
        }
        if (fits && !isNegative) return tree.Uint64(magnitude);
        // The most negative integer has no positive counterpart to negate.
        if (fits && magnitude == most) return tree.Int64(std::numeric_limits<int64_t>::min());
        if (fits) return tree.Int64(-static_cast<int64_t>(magnitude));
    }
    // Whatever locale the process has set, a point is the decimal separator here.
    static const locale_t kClassic = newlocale(LC_ALL_MASK, "C", nullptr);
    const double value = strtod_l(std::string(text).c_str(), nullptr, kClassic);
    return std::isfinite(value) && tree.Double(value);
}

/// Builds the tree from the strict reader's events, and refuses, so that the tolerant reader takes over, wherever the
/// two could part: each number is read by the tolerant reader's rules, a value may stand inside no more than
/// `kDeepestNesting` - 1 arrays and objects, as there, and the root is an array or an object, since the strict reader
/// stops a number at the root where the tolerant one reads on (01).
class TreeBuilder {
public:
    explicit TreeBuilder(rapidjson::Document& tree) : m_tree(tree) {}

    bool Null() { return isValueAllowed() && m_tree.Null(); }
    bool Bool(bool value) { return isValueAllowed() && m_tree.Bool(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return isValueAllowed() && readNumber({text, length}, m_tree);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return isValueAllowed() && m_tree.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return m_tree.Key(text, length, copy); }
    bool StartObject() { return open() && m_tree.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        --m_depth;
        return m_tree.EndObject(members);
    }
    bool StartArray() { return open() && m_tree.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --m_depth;
        return m_tree.EndArray(elements);
    }
    // Never called: numbers come as text.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }

private:
    bool isValueAllowed() const { return m_depth > 0 && m_depth < kDeepestNesting; }
    bool open() {
        if (m_depth > 0 && !isValueAllowed()) return false;
        ++m_depth;
        return true;
    }

    rapidjson::Document& m_tree;
    /// Arrays and objects open around the next value.
    int m_depth = 0;
};

std::optional<rapidjson::Document> parseStrictly(std::string_view text) {
    rapidjson::Document tree;
    bool isParsed = false;
    const auto generate = [text, &isParsed](rapidjson::Document& target) {
        // Read as bytes: the library's stream of UTF-8 would drop the bytes of a byte order mark from the start.
        rapidjson::MemoryStream bytes(text.data(), text.size());
        TreeBuilder builder(target);
        isParsed = !rapidjson::Reader().Parse<kParseFlags>(bytes, builder).IsError();
        return isParsed;
    };
    tree.Populate(generate);
    return isParsed ? std::optional(std::move(tree)) : std::nullopt;
}

void copyInto(const Json::Value& from, Value& to, rapidjson::Document::AllocatorType& memory) {
    switch (from.type()) {
        case Json::nullValue:
            to.SetNull();
            break;
        case Json::intValue:
            to.SetInt64(from.asLargestInt());
            break;
        case Json::uintValue:
            to.SetUint64(from.asLargestUInt());
            break;
        case Json::realValue:
            to.SetDouble(from.asDouble());
            break;
        case Json::booleanValue:
            to.SetBool(from.asBool());
            break;
        case Json::stringValue: {
            const char* begin = nullptr;
            const char* end = nullptr;
            from.getString(&begin, &end);
            to.SetString(begin, static_cast<rapidjson::SizeType>(end - begin), memory);
            break;
        }
        case Json::arrayValue:
            to.SetArray().Reserve(from.size(), memory);
            for (const Json::Value& element : from) {
                Value copy;
                copyInto(element, copy, memory);
                to.PushBack(copy, memory);
            }
            break;
        case Json::objectValue:
            to.SetObject();
            for (auto member = from.begin(); member != from.end(); ++member) {
                const char* end = nullptr;
                const char* name = member.memberName(&end);
                Value key(name, static_cast<rapidjson::SizeType>(end - name), memory);
                Value copy;
                copyInto(*member, copy, memory);
                to.AddMember(key, copy, memory);
            }
            break;
    }
}

/// What the tolerant reader reads, as a tree: only for the rare text that the strict one refuses.
std::optional<rapidjson::Document> parseTolerantly(std::string_view text) {
    const std::optional<Json::Value> parsed = json::parse(text);
    if (!parsed) return std::nullopt;
    rapidjson::Document tree;
    copyInto(*parsed, tree, tree.GetAllocator());
    return tree;
}

const Value* ofType(const Value* value, rapidjson::Type type) {
    return value && value->GetType() == type ? value : nullptr;
}

/// Quoted and escaped by the compact writer itself, which reads any byte after a lead byte, NUL included, as part of
/// its character.
void writeText(std::string_view text, std::string& out) {
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    out += writer.write(Json::Value(text.data(), text.data() + text.size()));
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
    if (std::optional<rapidjson::Document> tree = parseStrictly(text)) return tree;
    return parseTolerantly(text);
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

Json::Value toJson(const Value& value) {
    switch (value.GetType()) {
        case rapidjson::kNullType:
            return Json::nullValue;
        case rapidjson::kFalseType:
        case rapidjson::kTrueType:
            return value.GetBool();
        case rapidjson::kStringType: {
            const std::string_view text = textOf(value);
            return {text.data(), text.data() + text.size()};
        }
        case rapidjson::kNumberType:
            // As the other reader types whole numbers: signed when negative or within an int, else unsigned.
            if (value.IsInt()) return value.GetInt();
            if (value.IsInt64() && value.GetInt64() < 0) return static_cast<Json::LargestInt>(value.GetInt64());
            if (value.IsUint64()) return static_cast<Json::LargestUInt>(value.GetUint64());
            return value.GetDouble();
        case rapidjson::kArrayType: {
            Json::Value array = Json::arrayValue;
            for (const Value& element : value.GetArray()) array.append(toJson(element));
            return array;
        }
        case rapidjson::kObjectType: {
            Json::Value object = Json::objectValue;
            for (const auto& each : value.GetObject()) object[std::string(textOf(each.name))] = toJson(each.value);
            return object;
        }
    }
    return Json::nullValue;
}

void append(const Value& value, std::string& out, std::size_t limit) {
    writeTo(value, out, limit);
}

}  // namespace qv::compact
