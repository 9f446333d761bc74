/*
 * Turns SVG and CSS sources into drawings that each stand alone as one SVG document. The loader
 * first parses the whole folder and indexes ids and frame names across files, and only then builds
 * the drawings, because a frame may refer to a shape in a file that is read after its own.
 * References are followed until nothing new turns up, and what they reach is copied into the
 * frame's `defs`. Both stages put their faults in one set, which is thrown as a single message
 * before a drawing is handed out.
 */
#include "tools/baker/src/ArtSources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace baker {
namespace {

// Keeps the text beside the parsed document because the parser reports positions as offsets into
// that text.
struct SourceFile {
    SourceFile(fs::path path, std::string text) : path(std::move(path)), text(std::move(text)) {}

    fs::path path;
    std::string text;
    pugi::xml_document document;

    std::string placeOf(ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
        return path.string() + ":" + std::to_string(1 + std::count(text.begin(), end, '\n'));
    }
};

// Owns nothing: both the pointer and the node handle are good only while the loader's file list
// lives.
struct Element {
    const SourceFile* file;
    pugi::xml_node node;

    std::string place() const { return file->placeOf(node.offset_debug()); }
};

// Visits a parent before its children, beginning with `node` itself, and passes over text and
// comments.
template <typename Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

/// The ids that `text` names as `url(#id)`.
std::vector<std::string> urlsIn(std::string_view text) {
    std::vector<std::string> ids;
    for (size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
        // In `url('#sky')` the hash is at 5 and the closing quote at 9, so 9 - 5 - 1 = 3 letters
        // are taken: "sky". Without a closing mark the rest of the text is taken.
        const size_t hash = text.find_first_not_of("'\" ", at + 4);
        if (hash != text.npos && text[hash] == '#')
            ids.emplace_back(text.substr(hash + 1, text.find_first_of("'\" )", hash) - hash - 1));
    }
    return ids;
}

// The child value is what finds references inside the CSS of a `<style>`. Matching the end of the
// name covers both `href` and `xlink:href`, and a value without a leading `#`, such as an embedded
// picture, is passed over. An id may come back more than once.
std::vector<std::string> referencesOf(pugi::xml_node node) {
    std::vector<std::string> ids = urlsIn(node.child_value());
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
            ids.emplace_back(value.substr(1));
        for (std::string& id : urlsIn(value)) ids.push_back(std::move(id));
    }
    return ids;
}

// Nodes compare by identity, not by content, so equal shapes in two places stay distinct.
bool contains(const std::vector<Element>& elements, pugi::xml_node node) {
    return std::ranges::find(elements, node, &Element::node) != elements.end();
}

// Climbs until the document, which has no parent. The node itself does not count.
bool containsAncestor(const std::vector<Element>& elements, pugi::xml_node node) {
    return node.parent() && (contains(elements, node.parent()) || containsAncestor(elements, node.parent()));
}

class Loader {
public:
    explicit Loader(const fs::path& folder) : m_folder(folder) {
        for (const fs::path& path : listFiles(folder, ".css")) {
            SourceFile& file = m_files.emplace_back(path, readFile(path));
            // A stylesheet is wrapped in a `<style>` of its own document, so that gather() can
            // scan and copy it like an element of an SVG.
            file.document.append_child("style").text() = file.text.c_str();
            m_sharedStyles.push_back({&file, file.document.first_child()});
        }
        for (const fs::path& path : listFiles(folder, ".svg")) read(path);
    }

    std::vector<Drawing> drawings() {
        std::vector<Drawing> drawings;
        // Building the drawings can add faults too, so this has to come before the report.
        for (const Element& frame : m_frames) drawings.push_back(makeDrawing(frame));
        std::string report;
        // The set drops repeats: a broken reference in a shape that ten frames share is reported
        // once.
        for (const std::string& fault : m_faults) report += (report.empty() ? "" : "\n") + fault;
        if (!report.empty()) throw std::runtime_error(report);
        return drawings;
    }

private:
    using Index = std::map<std::string, Element>;

    void read(const fs::path& path) {
        SourceFile& file = m_files.emplace_back(path, readFile(path));
        // Whitespace between elements is kept, since in SVG text it can be a visible space. The
        // parser works on its own copy, so `text` stays intact for placeOf().
        const auto parsed = file.document.load_string(file.text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!parsed) {
            // None of this file's ids are indexed after this, so references to them from other
            // files are reported as well.
            m_faults.insert(file.placeOf(parsed.offset) + ": " + parsed.description());
            return;
        }
        forEachElement(file.document.document_element(), [&](pugi::xml_node node) {
            if (const auto id = node.attribute("id")) define(m_ids, "id", id.value(), {&file, node});
            if (const auto name = node.attribute("data-frame")) {
                define(m_frameNames, "frame", name.value(), {&file, node});
                // A frame with a repeated name is listed too, but the fault recorded for it makes
                // drawings() throw.
                m_frames.push_back({&file, node});
            }
        });
    }

    void define(Index& index, const std::string& kind, const std::string& name, const Element& element) {
        // The index keeps the first definition, and the message gives both places.
        if (const auto [first, added] = index.emplace(name, element); !added)
            m_faults.insert(element.place() + ": " + kind + " \"" + name + "\" is also at " + first->second.place());
    }

    /// The frame, then the styles and shapes that it needs, directly or not.
    std::vector<Element> gather(const Element& frame) {
        std::vector<Element> needed{frame};
        needed.insert(needed.end(), m_sharedStyles.begin(), m_sharedStyles.end());
        const auto need = [&](const Element& element) {
            if (!contains(needed, element.node)) needed.push_back(element);
        };
        // The list grows while it is walked. If the frame uses a gradient that takes its stops
        // from another, the first pass adds one and a later pass the other. Since need() skips
        // what is already listed, circular references end.
        for (size_t next = 0; next < needed.size(); ++next) {
            // A copy, because need() may reallocate the vector.
            const Element element = needed[next];
            // A shape brings the styles at the top level of its own file, as their rules may apply
            // to it, and those are then scanned for references in turn.
            for (pugi::xml_node style : element.file->document.document_element().children("style"))
                need({element.file, style});
            forEachElement(element.node, [&](pugi::xml_node node) {
                for (const std::string& id : referencesOf(node)) {
                    if (const auto found = m_ids.find(id); found != m_ids.end())
                        need(found->second);
                    else
                        m_faults.insert(Element{element.file, node}.place() + ": nothing has the id \"" + id + "\"");
                }
            });
        }
        return needed;
    }

    std::string standaloneSvg(const Element& frame) {
        pugi::xml_document document;
        pugi::xml_node root = document.append_copy(frame.node);
        // What the frame already sets wins over a default.
        const auto setDefault = [&](const char* name, const char* value) {
            if (!root.attribute(name)) root.append_attribute(name) = value;
        };
        setDefault("xmlns", "http://www.w3.org/2000/svg");
        setDefault("xmlns:xlink", "http://www.w3.org/1999/xlink");
        // A nested frame loses its file's root when copied, so it takes over what it would have
        // inherited. The root's `viewBox` would impose the coordinates of the whole sheet, and its
        // `id` belongs to another element.
        for (pugi::xml_attribute inherited : frame.file->document.document_element().attributes()) {
            if (const std::string_view name = inherited.name(); name != "viewBox" && name != "id")
                setDefault(inherited.name(), inherited.value());
        }

        // Content of `defs` is not drawn in place, so the copied shapes show up just where the
        // frame refers to them.
        pugi::xml_node defs = root.prepend_child("defs");
        const std::vector<Element> needed = gather(frame);
        for (const Element& element : needed) {
            // Copying an element brings its descendants. If a group and a path inside it are both
            // needed, the group alone is copied, or the path's id would occur twice. Shapes inside
            // the frame are left out for the same reason.
            if (element.node != frame.node && !containsAncestor(needed, element.node)) defs.append_copy(element.node);
        }
        // Raw output adds no indentation, which could end up as spaces in text.
        std::ostringstream svg;
        document.save(svg, "", pugi::format_raw);
        return std::move(svg).str();
    }

    Drawing makeDrawing(const Element& frame) {
        Drawing drawing{.name = frame.node.attribute("data-frame").value(),
                        .folder = frame.file->path.parent_path().lexically_relative(m_folder).string(),
                        .file = frame.file->path,
                        .width = frame.node.attribute("width").as_double(),
                        .height = frame.node.attribute("height").as_double(),
                        .svg = standaloneSvg(frame)};
        // A missing or unreadable number comes out as 0, so this check catches it too.
        if (std::string_view(frame.node.name()) != "svg" || drawing.width <= 0 || drawing.height <= 0)
            m_faults.insert(frame.place() + ": a frame must be an <svg> with a width and a height");
        // A file directly in the art folder has the relative folder ".".
        if (drawing.folder == "shared" || drawing.folder == ".")
            m_faults.insert(frame.place() + ": a frame belongs in the folder of an atlas, or in pictures");
        return drawing;
    }

    fs::path m_folder;
    // A list, because elements point to its entries and these must not move as more files are
    // added.
    std::list<SourceFile> m_files;
    std::vector<Element> m_sharedStyles;
    std::vector<Element> m_frames;
    Index m_ids;
    // Serves to detect repeats. It is apart from the ids, so a frame may share its name with one.
    Index m_frameNames;
    std::set<std::string> m_faults;
};

}  // namespace

// The drawings hold copies of all they need and outlive the loader.
std::vector<Drawing> loadDrawings(const fs::path& artFolder) {
    return Loader(artFolder).drawings();
}

}  // namespace baker
