/*
 * Tests the way from SVG drawings to pictures and atlases, using real files in the folder of the
 * Workshop fixture. The tests write small drawings, load them with loadDrawings or turn them into
 * jobs, and then look at single pixels, plist entries, output paths or error messages. Jobs are
 * made directly, without an oven, so the results are read from memory.
 */
#include <png.h>
#include <pugixml.hpp>

#include "tools/baker/src/ArtJobs.h"
#include "tools/baker/src/ArtSources.h"
#include "tools/baker/tests/Workshop.h"

namespace baker {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// No format is requested, so the pixels arrive in the PNG's own, which has to match the four bytes
// of a Pixel. The row stride of 0 means that rows follow each other without gaps.
Image decode(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    Image image(int(png.width), int(png.height));
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, &image.at(0, 0), 0, nullptr));
    return image;
}

class ArtTest : public Workshop {
protected:
    void draw(const std::string& file, const std::string& content) {
        writeFile(m_folder / file, "<svg>\n" + content + "</svg>");
    }

    std::vector<Job> jobs() const { return artJobs(loadDrawings(m_folder)); }
};

TEST_F(ArtTest, APictureBorrowsShapesAndStylesFromOtherFiles) {
    writeFile(m_folder / "shared/style.css", ".red { fill: red }");
    draw("shared/paints.svg", R"(<linearGradient id="sea"><stop stop-color="blue"/></linearGradient>)");
    // The pair refers to a dot that is defined only after it, and the style to a gradient in
    // another file, so references must be resolved across all files and regardless of order.
    draw("shared/shapes.svg", R"svg(<style>.wet { fill: url(#sea) }</style>
        <g id="pair"><use href="#dot" class="red"/><use href="#dot" x="1" class="wet"/></g>
        <rect id="dot" width="1" height="1"/>)svg");
    draw("game/a.svg", R"(<svg data-frame="a.png" x="50" width="3" height="1"><use href="#pair"/></svg>)");

    const Image image = loadDrawings(m_folder).at(0).render(1);

    // The frame's own x of 50 must not shift the picture. The first dot fills pixel 0, the second
    // is moved to pixel 1, and pixel 2 stays empty.
    EXPECT_EQ(image.at(0, 0), kRed);
    EXPECT_EQ(image.at(1, 0), kBlue);
    EXPECT_EQ(image.at(2, 0).alpha, 0);
}

TEST_F(ArtTest, FaultsAreReportedWithTheirFileAndLine) {
    draw("game/a.svg", R"(<svg id="one" data-frame="a.png" width="1" height="1"/>)");
    // The first two cases clash with a.svg, which stays in place while b.svg is overwritten for
    // each case. The last checks only the position, as the rest of the message comes from the XML
    // parser.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<g id="one"/>)", "b.svg:2: id \"one\" is also at"},
        {R"(<svg data-frame="a.png" width="1" height="1"/>)", "b.svg:2: frame \"a.png\" is also at"},
        {R"(<svg data-frame="b" width="1" height="1"><use href="#two"/></svg>)", "b.svg:2: nothing has the id \"two\""},
        {R"(<svg data-frame="b" width="1"/>)", "b.svg:2: a frame must be"},
        {"<g>", "b.svg:2: "},
    };
    for (const auto& [content, message] : cases) {
        draw("game/b.svg", content);
        EXPECT_THAT([&] { loadDrawings(m_folder); }, failsWith(message));
    }
}

TEST_F(ArtTest, AnAtlasTrimsMarginsAndLeavesNeitherSeamsNorFringes) {
    draw("game/a.svg", R"(
        <svg data-frame="dot" width="80" height="160"><rect x="16" y="40" width="8" height="16" fill="red"/></svg>
        <svg data-frame="tile" width="30" height="30"><rect width="30" height="30" fill="blue"/></svg>)");
    // The index depends on the order in which artJobs lists the sets; the assertion below stops
    // the test if another job is there.
    const Job medium = jobs().at(2);
    ASSERT_EQ(medium.outputs.at(0), "exports/resources-medium/game.plist");
    const std::vector<std::string> files = medium.make();
    pugi::xml_document plist;
    ASSERT_TRUE(plist.load_string(files[0].c_str()));
    const auto field = [&](const std::string& frame, const std::string& key) {
        // Finds the key with the frame's name, steps to the element after it, and looks up the
        // inner key there. The number is in the element that follows; a missing one reads as -1,
        // which no expected value equals.
        const std::string path = "//key[.='" + frame + "']/following-sibling::*[1]/key[.='" + key + "']";
        return plist.select_node(path.c_str()).node().next_sibling().text().as_int(-1);
    };
    const Image texture = decode(files[1]);

    // The medium set scales by 30 / 80 = 0.375, so the red rectangle lands at 6, 15 with a size of
    // 3 x 6. Trimming leaves one clear pixel around it, hence 5, 14 and 5 x 8.
    const std::pair<const char*, int> dot[] = {{"left", 5},   {"top", 14},         {"width", 5},
                                               {"height", 8}, {"sourceWidth", 30}, {"sourceHeight", 60}};
    for (const auto& [key, value] : dot) EXPECT_EQ(field("dot", key), value) << key;
    EXPECT_EQ(texture.at(field("dot", "x") + 1, field("dot", "y") + 1), kRed);
    // The clear margin still carries the red of its neighbour, so that smoothing at the edge does
    // not mix in black.
    EXPECT_EQ(texture.at(field("dot", "x"), field("dot", "y")), (Pixel{255, 0, 0, 0}));

    // The tile is 11.25 pixels wide, and must still be solid up to its edge and beyond.
    for (int y = -1; y <= field("tile", "height"); ++y) {
        // Running from -1 up to and including the size also covers a ring one pixel wide outside
        // the tile.
        for (int x = -1; x <= field("tile", "width"); ++x)
            ASSERT_EQ(texture.at(field("tile", "x") + x, field("tile", "y") + y), kBlue) << x << ", " << y;
    }
}

TEST_F(ArtTest, LoosePicturesGoToEverySetOrToTheFrameworksSizeFolders) {
    // Nothing is drawn in either frame, yet the full width is expected below: loose pictures are
    // not trimmed.
    draw("pictures/a.svg", R"(<svg data-frame="splash/a.png" width="80" height="8"/>
                              <svg data-frame="data/{size}/b.png" width="80" height="8"/>)");
    std::map<std::string, int> widths;
    for (const Job& job : jobs()) widths[job.outputs.at(0)] = decode(job.make().at(0)).width();

    // Comparing whole maps also catches surplus outputs, such as a medium file for the {size}
    // path, which has only three folders.
    EXPECT_EQ(widths, (std::map<std::string, int>{{"exports/resources-small/splash/a.png", 20},
                                                  {"exports/resources-medium/splash/a.png", 30},
                                                  {"exports/resources-large/splash/a.png", 40},
                                                  {"exports/resources-xlarge/splash/a.png", 80},
                                                  {"data/small/b.png", 20},
                                                  {"data/large/b.png", 40},
                                                  {"data/xlarge/b.png", 80}}));
}

}  // namespace
}  // namespace baker
