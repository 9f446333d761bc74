/*
 * Reads attributes of one XML element as typed values. The getters for numbers, points, colours
 * and choices hand a parser to parse, which tells an absent attribute from a malformed one and
 * logs the latter with the file and element. Lengths are resolved against the element's Space on
 * the way, so callers receive plain points.
 */
#include "engine/src/layout/LayoutElement.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

#include "engine/src/core/Log.h"

namespace engine {
namespace {

/// Takes one character off the front of `text`, if it is that one.
bool take(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

/// A sum of numbers, each counted in `unit`s or, with a percent sign, in hundredths of `whole`.
std::optional<float> parseLength(std::string_view text, float unit, float whole) {
    // With a unit of 2 and a whole of 300, "100%-40" gives 300 - 80 = 220.
    float sum = 0;
    do {
        // from_chars accepts a leading minus but no plus, so the plus is taken off here. Only one
        // space or plus may stand before a number.
        take(text, ' ') || take(text, '+');
        float term = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), term);
        // An empty text ends here too, as does a trailing space or plus, since a number must
        // follow.
        if (error != std::errc()) return std::nullopt;
        text.remove_prefix(end - text.data());
        sum += take(text, '%') ? term * whole / 100 : term * unit;
    } while (!text.empty());
    return sum;
}

std::optional<Point> parsePoint(std::string_view text, const LayoutElement::Space& space) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;

    const auto x = parseLength(text.substr(0, comma), space.unit, space.parentSize.width);
    const auto y = parseLength(text.substr(comma + 1), space.unit, space.parentSize.height);
    return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

std::optional<ColorA> parseColor(std::string_view text) {
    if (!take(text, '#') || (text.size() != 6 && text.size() != 8)) return std::nullopt;

    std::uint32_t bits = 0;
    // Parsing must reach the end of the text, which rejects a stray character among the digits.
    // Eight hex digits just fill the 32 bits, so nothing overflows.
    if (std::from_chars(text.data(), text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) return {};
    // Without an alpha the colour is opaque: ff8000 becomes ff8000ff.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return ColorA{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

// The deduced return type requires this definition to stand before the getters that call it.
template <class Parser>
auto LayoutElement::parse(const char* name, Parser parser) const {
    const auto text = getText(name);
    const auto value = text ? parser(*text) : std::nullopt;
    if (text && !value) reportError(std::string("malformed ") + name + "=\"" + *text + "\"");
    return value;
}

std::optional<std::string> LayoutElement::getText(const char* name) const {
    const pugi::xml_attribute attribute = m_xml.attribute(name);
    // An attribute that is present but empty gives an empty string, not nothing.
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

std::optional<float> LayoutElement::getNumber(const char* name) const {
    // With a whole of 1, a percentage reads as a fraction: "50%" is 0.5.
    return parse(name, [](std::string_view text) { return parseLength(text, 1, 1); });
}

std::optional<bool> LayoutElement::getFlag(const char* name) const {
    // The order matters: index 1 has to be "true".
    const auto choice = getChoice(name, {"false", "true"});
    return choice ? std::optional(*choice == 1) : std::nullopt;
}

std::optional<Point> LayoutElement::getPair(const char* name) const {
    return parse(name, [](std::string_view text) { return parsePoint(text, {{1, 1}, 1}); });
}

std::optional<Point> LayoutElement::getPoint(const char* name) const {
    return parse(name, [this](std::string_view text) { return parsePoint(text, m_space); });
}

std::optional<Size> LayoutElement::getSize(const char* name) const {
    const auto point = getPoint(name);
    return point ? std::optional(Size{point->x, point->y}) : std::nullopt;
}

std::optional<ColorA> LayoutElement::getColor(const char* name) const {
    return parse(name, parseColor);
}

std::optional<int> LayoutElement::getChoice(const char* name, std::initializer_list<std::string_view> choices) const {
    return parse(name, [choices](std::string_view text) {
        // The match is exact, including case and spaces.
        const auto choice = std::ranges::find(choices, text);
        return choice == choices.end() ? std::nullopt : std::optional<int>(choice - choices.begin());
    });
}

void LayoutElement::reportError(const std::string& problem) const {
    logError("%s: <%s>: %s", m_path.c_str(), m_xml.name(), problem.c_str());
}

}  // namespace engine
