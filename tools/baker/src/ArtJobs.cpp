/*
 * Plans how drawings become files, for every asset set. Drawings in the pictures folder become one
 * texture each, and those of any other folder share an atlas, made of a property list and a
 * texture. Planning renders nothing: a job carries its output paths, the SVG text it depends on
 * and a function that makes the contents. That function must return its contents in the order of
 * the outputs.
 */
#include "tools/baker/src/ArtJobs.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>

#include "tools/baker/src/ArtSources.h"
#include "tools/baker/src/Packing.h"

namespace baker {
namespace {

constexpr std::string_view kSizeMark = "{size}";

// A property list pairs a key with the element that follows it, so the two are appended together.
// The caller fills the returned element.
pugi::xml_node addEntry(pugi::xml_node dict, const char* key, const char* type) {
    dict.append_child("key").text() = key;
    return dict.append_child(type);
}

/// The property list and the texture.
std::vector<std::string> makeAtlas(const std::vector<Drawing>& drawings, double scale, const fs::path& textureName) {
    std::vector<Image> images;
    std::vector<Rect> sources;  // each whole picture, measured from its trimmed part
    for (const Drawing& drawing : drawings) {
        // Trimming saves room in the texture, and `sources` remembers what was cut. A picture of
        // 100 by 80 whose visible part starts at (10, 5) is kept as {-10, -5, 100, 80} and written
        // as left 10, top 5 and a source size of 100 by 80.
        const Image whole = drawing.render(scale);
        const Rect visible = whole.visibleBounds();
        images.push_back(whole.cropped(visible));
        images.back().bleedColours();
        sources.push_back({-visible.x, -visible.y, whole.width(), whole.height()});
    }
    const PackedImages packed = pack(images);

    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node root = plist.append_child("dict");
    addEntry(root, "texture", "string").text() = textureName.c_str();
    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    // `drawings`, `sources` and the packed places share one index, so none of them may be
    // reordered alone.
    for (size_t i = 0; i < drawings.size(); ++i) {
        const pugi::xml_node frame = addEntry(frames, drawings[i].name.c_str(), "dict");
        const Rect& place = packed.places[i];
        const Rect& source = sources[i];
        const std::pair<const char*, int> fields[] = {
            {"x", place.x},      {"y", place.y},     {"width", place.width},        {"height", place.height},
            {"left", -source.x}, {"top", -source.y}, {"sourceWidth", source.width}, {"sourceHeight", source.height}};
        for (const auto& [key, value] : fields) addEntry(frame, key, "integer").text() = value;
    }
    std::ostringstream text;
    document.save(text, " ");
    return {text.str(), packed.texture.toPng()};
}

Job atlasJob(const std::string& name, const std::vector<Drawing>& drawings, const AssetSet& set) {
    const fs::path texture = set.folder() / (name + ".png");
    // The list comes before the texture, as in what `makeAtlas` returns.
    Job job{.outputs = {set.folder() / (name + ".plist"), texture}};
    for (const Drawing& drawing : drawings) job.inputs += drawing.svg;
    // Captures copies, since the job is run after `artJobs` and its local atlases are gone.
    job.make = [=] { return makeAtlas(drawings, set.scale, texture.filename()); };
    return job;
}

Job pictureJob(const fs::path& path, const Drawing& drawing, double scale) {
    return {{path}, drawing.svg, [=] {
                Image image = drawing.render(scale);
                image.bleedColours();
                return std::vector{image.toPng()};
            }};
}

}  // namespace

std::vector<Job> artJobs(const std::vector<Drawing>& drawings) {
    // Ordered by folder name, which keeps the order of the atlas jobs the same whatever order the
    // drawings come in.
    std::map<std::string, std::vector<Drawing>> atlases;
    std::vector<Drawing> pictures;
    // Just one side of the conditional is evaluated, so the pictures folder never gains an empty
    // atlas.
    for (const Drawing& drawing : drawings)
        (drawing.folder == kPicturesFolder ? pictures : atlases[drawing.folder]).push_back(drawing);

    std::vector<Job> jobs;
    for (const AssetSet& set : kAssetSets) {
        for (const auto& [name, frames] : atlases) jobs.push_back(atlasJob(name, frames, set));
        for (const Drawing& picture : pictures) {
            // A fresh copy for each set, because the mark is replaced in place.
            std::string path = picture.name;
            // A name without the mark goes below the set's folder. One with it is a path of its
            // own, where the set's size takes the mark's place: `icons/{size}/a.png` becomes
            // `icons/big/a.png` for a size of `big`. Sets outside the framework skip it.
            if (const size_t mark = path.find(kSizeMark); mark == path.npos)
                jobs.push_back(pictureJob(set.folder() / path, picture, set.scale));
            else if (set.inFramework)
                jobs.push_back(pictureJob(path.replace(mark, kSizeMark.size(), set.size), picture, set.scale));
        }
    }
    return jobs;
}

}  // namespace baker
