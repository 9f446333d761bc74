/*
 * Turns the ad server's JSON into typed fields, with a fallback for whatever is absent or
 * malformed. Numbers, times and colours that arrive as text go through toNumber, which accepts a
 * text only as a whole, so the readers need just one default each.
 */
#include "framework/src/network/adserver/QVAdServerDescription.h"

#include <charconv>

#include "framework/src/data/Json.h"

namespace qv {
namespace {

std::optional<std::string> textOf(const Json::Value& source, const char* key) {
    return json::get<std::string>(source, key);
}

/// Nothing unless the whole of `text` is one number in T's range.
template <class T, class... Base>
std::optional<T> toNumber(std::string_view text, Base... base) {
    // from_chars stops at the first character it cannot use, hence the check against the end: "30"
    // gives 30, while "30s", an empty text and a number too large for T give nothing.
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

unsigned readRefresh(const Json::Value& source) {
    const auto digits = textOf(source, "refresh");
    // The refresh may be text or a number. Once it is text, only the text counts, so "abc" gives
    // 0, which means no further fetch.
    return (digits ? toNumber<unsigned>(*digits) : json::get<unsigned>(source, "refresh")).value_or(0);
}

float readSeconds(const Json::Value& source, const char* key) {
    const float seconds = toNumber<float>(textOf(source, key).value_or("")).value_or(0);
    // from_chars also reads "inf" and "nan" as floats, so these are turned into 0 here, as
    // negative times are.
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

engine::Color readColor(const Json::Value& source, const char* key, engine::Color fallback) {
    const std::string digits = textOf(source, key).value_or("");
    // The '#' is optional, and it is skipped only when present, so an empty text is never cut
    // beyond its end.
    const auto rgb = toNumber<unsigned>(std::string_view(digits).substr(digits.starts_with('#') ? 1 : 0), 16);
    if (!rgb) return fallback;
    // The cast keeps the lowest eight bits: for "#FF8000", the shifts by 16, 8 and 0 give 255, 128
    // and 0.
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(*rgb >> shift); };
    return {channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<QVAdServerDescription> QVAdServerDescription::parse(std::string_view bytes, std::string* errors) {
    auto source = json::parse(bytes, errors);
    if (!source) return std::nullopt;
    return QVAdServerDescription(std::move(*source));
}

// Members are initialised in the order of their declaration, so json must stay the first one: all
// the others are read from it, after source has been moved away.
QVAdServerDescription::QVAdServerDescription(Json::Value source)
    : json(std::move(source)),
      type(textOf(json, "type")),
      refresh(readRefresh(json)),
      image(textOf(json, "image")),
      pixel(textOf(json, "pixel")),
      clickCount(textOf(json, "clickcount")),
      campaignId(textOf(json, "cid")),
      url(textOf(json, "url")),
      clickUrl(textOf(json, "clickurl")),
      slot(json::get<int>(json, "slot").value_or(0)),
      text(textOf(json, "text").value_or("")),
      backgroundColor(readColor(json, "bgcolor", engine::kWhite)),
      textColor(readColor(json, "textcolor", engine::kBlack)),
      minTime(readSeconds(json, "minTime")),
      maxTime(readSeconds(json, "maxTime")) {}

}  // namespace qv
