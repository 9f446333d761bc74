#pragma once

#include <optional>
#include <string>

#include "engine/src/core/Geometry.h"

namespace pugi {
class xml_node;
}

namespace engine {

class LayoutReader;

/// One element of a layout file, as its loader sees it: typed attributes, with lengths turned into points.
/// An absent attribute reads as nothing; so does a malformed one, which is also logged.
class LayoutElement {
public:
    /// What lengths are measured against.
    struct Space {
        Size parentSize;
        /// Points of the parent's coordinates to a design pixel.
        float unit;
    };

    LayoutElement(const pugi::xml_node& xml, Space space, LayoutReader& reader, const std::string& path)
        : m_xml(xml), m_space(space), m_reader(reader), m_path(path) {}

    LayoutReader& getReader() const { return m_reader; }
    const Space& getSpace() const { return m_space; }

    std::optional<std::string> getText(const char* name) const;
    std::optional<float> getNumber(const char* name) const;
    std::optional<bool> getFlag(const char* name) const;
    /// Two plain numbers: "0.5,1".
    std::optional<Point> getPair(const char* name) const;
    /// Two lengths, each in design pixels, a percentage of the parent, or a sum of both: "50%,100%-40".
    std::optional<Point> getPoint(const char* name) const;
    std::optional<Size> getSize(const char* name) const;
    /// "#rrggbb" or "#rrggbbaa".
    std::optional<ColorA> getColor(const char* name) const;
    /// The index of the attribute's value among `choices`.
    std::optional<int> getChoice(const char* name, std::initializer_list<std::string_view> choices) const;

    void reportError(const std::string& problem) const;

private:
    template <class Parser>
    auto parse(const char* name, Parser parser) const;

    const pugi::xml_node& m_xml;
    Space m_space;
    LayoutReader& m_reader;
    const std::string& m_path;
};

}  // namespace engine
