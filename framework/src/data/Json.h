#pragma once

#include <json/json.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Tolerant reading of JSON that comes from the player's disk or from the network. The JSON library throws on a wrong
/// kind, a number out of range and deep nesting; here all of those count as absent, and nothing throws.
namespace qv::json {

/// Nothing when `text` is not JSON, and then `errors`, if given, says why.
std::optional<Json::Value> parse(std::string_view text, std::string* errors = nullptr);

/// Indented, with members in key order and a final line feed.
std::string styled(const Json::Value& value);
/// On one line, with no final line feed.
std::string compact(const Json::Value& value);

/// The null value when `parent` is not an object or has no such member.
const Json::Value& member(const Json::Value& parent, std::string_view key);
/// The member if it is an object, else the null value, which reads as empty.
const Json::Value& object(const Json::Value& parent, std::string_view key);
/// The member if it is an array, else the null value, which iterates as empty.
const Json::Value& array(const Json::Value& parent, std::string_view key);

/// Makes `value` an empty object unless it is an object already, so that members can be set on it.
Json::Value& makeObject(Json::Value& value);

/// An object of these members: `objectOf({{"id", 7}, {"name", "Robin"}})`.
inline Json::Value objectOf(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result = Json::objectValue;
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

/// Nothing unless `value` is of T's kind and in its range. T is bool, int, unsigned, int64_t, uint64_t, float, double
/// or std::string. Any number reads as a real; only a whole one reads as an integer.
template <class T>
std::optional<T> as(const Json::Value& value);

template <class T>
std::optional<T> get(const Json::Value& parent, std::string_view key) {
    return as<T>(member(parent, key));
}

/// Stores the member in `field` and answers true; leaves `field` alone when the member counts as absent.
template <class T>
bool read(const Json::Value& parent, std::string_view key, T& field) {
    std::optional<T> value = get<T>(parent, key);
    if (value) field = std::move(*value);
    return value.has_value();
}

}  // namespace qv::json
