#pragma once

#include <optional>
#include <string>

#include "engine/src/layout/LayoutElement.h"
#include "engine/src/layout/LoaderLibrary.h"

namespace engine {

/// Builds node trees from the XML layout files that `docs/LAYOUTS.md` describes.
class LayoutReader {
public:
    static constexpr const char* kExtension = ".xml";

    /// View points to a picture pixel.
    static float getResolutionScale() { return s_resolutionScale; }
    static void setResolutionScale(float scale) { s_resolutionScale = scale; }
    /// Picture pixels to a design pixel: the density of the asset set in use.
    static float getPixelScale() { return s_pixelScale; }
    static void setPixelScale(float scale) { s_pixelScale = scale; }

    explicit LayoutReader(const LoaderLibrary& library) : m_library(library) {}

    /// The root node of the file, or null and a log line. The extension may be left out.
    /// Members and selectors bind to the root, or to `owner` where the file says so.
    /// The root's percentages are of `parentSize`, by default the view's size.
    Node* read(const std::string& path, Object* owner = nullptr, std::optional<Size> parentSize = {});

private:
    struct Document;

    Node* readElement(const pugi::xml_node& xml, Node* parent, LayoutElement::Space space, Document& document);

    static inline float s_resolutionScale = 1;
    static inline float s_pixelScale = 1;

    const LoaderLibrary& m_library;
};

}  // namespace engine
