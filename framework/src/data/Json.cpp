/*
 * Parses, searches and writes `Json::Value` trees so that input of the wrong kind reads as absent.
 * The lookups copy nothing: each answers a reference into the parent's tree or to the library's
 * shared null value. They can therefore be chained, since a miss at one step is a miss at the
 * next, but the parent must outlive the reference.
 */
#include "framework/src/data/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace qv::json {
namespace {

const Json::Value& ofType(const Json::Value& value, Json::ValueType type) {
    return value.type() == type ? value : Json::Value::nullSingleton();
}

/// The styled writer cuts a name at its first NUL, and the member would then be read back in the place of another.
void dropNamesWithNul(Json::Value& value) {
    if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            // The one-argument form would cut the name too.
            if (name.find('\0') != name.npos) value.removeMember(name, nullptr);
        }
    }
    // A scalar iterates as empty, which ends the recursion.
    for (Json::Value& child : value) dropNamesWithNul(child);
}

}  // namespace

std::optional<Json::Value> parse(std::string_view text, std::string* errors) {
    try {
        Json::Value value;
        Json::Reader reader;
        if (reader.parse(text.data(), text.data() + text.size(), value)) return value;
        if (errors) *errors = reader.getFormattedErrorMessages();
    } catch (const Json::Exception& exception) {
        // Nested deeper than the reader allows.
        if (errors) *errors = exception.what();
    }
    return std::nullopt;
}

std::string styled(const Json::Value& value) {
    // The names are dropped from a copy, so the caller's tree keeps them.
    Json::Value writable = value;
    dropNamesWithNul(writable);
    return Json::StyledWriter().write(writable);
}

std::string compact(const Json::Value& value) {
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return writer.write(value);
}

const Json::Value& member(const Json::Value& parent, std::string_view key) {
    // Passing both ends of the key lets it hold a NUL or lack a terminator.
    const Json::Value* found = parent.isObject() ? parent.find(key.data(), key.data() + key.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& object(const Json::Value& parent, std::string_view key) {
    return ofType(member(parent, key), Json::objectValue);
}

const Json::Value& array(const Json::Value& parent, std::string_view key) {
    return ofType(member(parent, key), Json::arrayValue);
}

Json::Value& makeObject(Json::Value& value) {
    if (!value.isObject()) value = Json::Value(Json::objectValue);
    return value;
}

template <class T>
std::optional<T> as(const Json::Value& value) {
    if constexpr (std::is_floating_point_v<T>) {
        // The range is checked as a double, before narrowing: 1e39 is a valid double but lies past
        // a float's largest value, about 3.4e38, so it reads as a float to nothing.
        if (value.isNumeric() && std::abs(value.asDouble()) <= std::numeric_limits<T>::max()) return value.as<T>();
    } else {
        if (value.is<T>()) return value.as<T>();
    }
    return std::nullopt;
}

// The template's body is visible only here, so a further T needs its own line or its callers will
// not link.
template std::optional<bool> as(const Json::Value&);
template std::optional<int> as(const Json::Value&);
template std::optional<unsigned> as(const Json::Value&);
template std::optional<int64_t> as(const Json::Value&);
template std::optional<uint64_t> as(const Json::Value&);
template std::optional<float> as(const Json::Value&);
template std::optional<double> as(const Json::Value&);
template std::optional<std::string> as(const Json::Value&);

}  // namespace qv::json
