/*
 * Builds pictures in memory, has Picture encode, save or decode them, and compares the sizes,
 * pixels and refusals that come back. TIFF bytes are put together by hand in the makeTiff
 * overloads; PNGs and JPEGs come from Picture's own encoder or, for unusual streams, from the
 * support helpers. Several tests decode an acceptable input beside a refused one, so that the
 * refusal can be laid to the one thing that differs between them.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/src/files/Files.h"
#include "engine/src/render/Picture.h"
#include "engine/tests/support/EngineTest.h"
#include "engine/tests/support/ProgressiveJpeg.h"
#include "engine/tests/support/RunOnPng.h"

namespace engine {
namespace {

using PictureTest = EngineTest;

constexpr ColorA kOrange = {250, 100, 10, 255};

/// An uncompressed TIFF of one strip, with `tags` (numbers and short values) and those of its strip unless given.
std::string makeTiff(std::map<int, int> tags, const std::string& pixels) {
    constexpr int kStripOffsets = 273;
    constexpr int kStripByteCounts = 279;
    // The pixels follow the 8-byte header, the entry count, 12 bytes for each entry and the 4-byte
    // link to a next directory. Neither strip tag is in the map when the size is read, so both are
    // added by hand: four tags give 8 + 2 + 12 * 6 + 4 = 86. An offset that the caller gave stays,
    // as emplace leaves an existing key alone.
    tags.emplace(kStripOffsets, 8 + 2 + 12 * (tags.size() + !tags.contains(kStripByteCounts) + 1) + 4);
    tags.emplace(kStripByteCounts, pixels.size());
    // Two equal bytes mark little-endian order, so a 32-bit number is written as its low half and
    // then its high half: 8, 0 is the directory's offset.
    std::vector<int> halfWords = {0x4949, 42, 8, 0, static_cast<int>(tags.size())};
    // An entry is tag, type 3 (a short), a count of one and the value, padded to four bytes. Only
    // 16 bits of a value are written. The map's order gives the ascending tags that the format
    // requires.
    for (const auto& [tag, value] : tags) halfWords.insert(halfWords.end(), {tag, 3, 1, 0, value, 0});
    halfWords.insert(halfWords.end(), {0, 0});
    std::string bytes;
    for (const int halfWord : halfWords) bytes += {static_cast<char>(halfWord), static_cast<char>(halfWord >> 8)};
    return bytes + pixels;
}

/// An uncompressed grey TIFF, one pixel high.
std::string makeTiff(int width, char grey) {
    return makeTiff({{256, width}, {257, 1}, {258, 8}, {262, 1}}, std::string(width, grey));
}

TEST_F(PictureTest, TheExtensionChoosesTheFormatAndTheBytesTellIt) {
    Picture picture(24, 16, kOrange);
    // Colours this faint under alpha 4 would round to zero if they were multiplied by it on the
    // way, so the exact comparison below shows that PNG keeps them as they are.
    picture.at(1, 0) = {1, 2, 3, 4};
    ASSERT_TRUE(picture.save(m_folder / "a.png"));
    ASSERT_TRUE(picture.save(m_folder / "a.JPG"));
    EXPECT_FALSE(picture.save(m_folder / "a.gif"));
    EXPECT_FALSE(Picture().save(m_folder / "empty.png"));

    const Picture png = Picture::load(m_folder / "a.png").value();
    EXPECT_THAT(png.getPixels(), testing::ElementsAreArray(picture.getPixels()));

    const std::string jpegBytes = readFile(m_folder / "a.JPG").value();
    EXPECT_TRUE(jpegBytes.starts_with("\xff\xd8"));
    const Picture jpeg = Picture::decode(jpegBytes).value();
    EXPECT_EQ(jpeg.getSize(), (Size{24, 16}));
    // JPEG is lossy, hence the tolerance, and the point lies well away from the odd pixel at (1,
    // 0).
    EXPECT_NEAR(jpeg.at(20, 12).r, kOrange.r, 4);
    EXPECT_NEAR(jpeg.at(20, 12).b, kOrange.b, 4);

    EXPECT_EQ(Picture::decode(makeTiff(3, 77)).value().at(2, 0), (ColorA{77, 77, 77, 255}));
}

TEST_F(PictureTest, RefusesOtherFormatsAndHugePictures) {
    // One pixel past the limit on one side and a single pixel on the other keeps the data small.
    // Encoding must accept this size, since value() is called on its result below; decoding is
    // what refuses it.
    const Picture wide(Picture::kMaxSide + 1, 1, kOrange);
    for (const std::string& bytes :
         {std::string(), std::string("<html>404</html>"), std::string("P6 1 1 255 abc"), makeTiff(wide.getWidth(), 0),
          wide.encode(Picture::Encoding::Png).value(), wide.encode(Picture::Encoding::Jpeg).value()}) {
        EXPECT_FALSE(Picture::decode(bytes)) << bytes.substr(0, 4);
    }
}

TEST_F(PictureTest, ATiffWhosePixelsLieBeyondItsBytesGivesNothing) {
    constexpr int kStripOffsets = 273;
    const std::map<int, int> grey = {{256, 4}, {257, 1}, {258, 8}, {262, 1}};
    // Shows that these tags decode when the pixels are in place, so the refusals below come from
    // the offset.
    ASSERT_TRUE(Picture::decode(makeTiff(grey, "abcd")));
    // The directory ends at 86, so the strip begins past the end, or two of its four pixels lie past it.
    const std::string bytesAfterTheDirectory = std::string(14, 'x') + "ab";
    // The file is 86 + 16 = 102 bytes long, so offset 100 leaves only "ab" for a row of four
    // pixels.
    for (const int offset : {4000, 100}) {
        std::map<int, int> tags = grey;
        tags[kStripOffsets] = offset;
        EXPECT_FALSE(Picture::decode(makeTiff(tags, bytesAfterTheDirectory))) << offset;
    }
}

TEST_F(PictureTest, ATiffsColoursComeStraightWhicheverAlphaItHolds) {
    constexpr int kExtraSamples = 338;
    // All three describe the colour 200, 100, 50. In the last, red is stored as 100 under alpha
    // 128, and 100 * 255 / 128 is about 199, which is why the checks allow a difference of 1.
    const struct {
        std::map<int, int> tags;
        std::string_view pixel;
    } cases[] = {
        {{{277, 3}}, "\xc8\x64\x32"},
        {{{277, 4}, {kExtraSamples, 2}}, "\xc8\x64\x32\x80"},  // Alpha apart from the colour,
        {{{277, 4}, {kExtraSamples, 1}}, "\x64\x32\x19\x80"},  // and the colour multiplied by it.
    };
    for (const auto& [extraTags, pixel] : cases) {
        std::map<int, int> tags = {{256, 1}, {257, 1}, {258, 8}, {262, 2}};
        tags.insert(extraTags.begin(), extraTags.end());
        const ColorA color = Picture::decode(makeTiff(tags, std::string(pixel))).value().at(0, 0);
        const int channels = static_cast<int>(pixel.size());
        EXPECT_NEAR(color.r, 200, 1) << channels;
        EXPECT_NEAR(color.g, 100, 1) << channels;
        EXPECT_NEAR(color.b, 50, 1) << channels;
        EXPECT_EQ(color.a, channels == 3 ? 255 : 128);
    }
}

TEST_F(PictureTest, ACallerMayRefuseSmallerPicturesBeforeTheyAreDecoded) {
    const Picture tall(3, 5, kOrange);
    // The longer side is 5 in all three, upright in the first two and lying in the TIFF, so a
    // limit of 5 admits its own value and 4 refuses by height as well as by width.
    for (const std::string& bytes :
         {tall.encode(Picture::Encoding::Png).value(), tall.encode(Picture::Encoding::Jpeg).value(), makeTiff(5, 0)}) {
        EXPECT_TRUE(Picture::decode(bytes, 5)) << bytes.substr(0, 4);
        EXPECT_FALSE(Picture::decode(bytes, 4)) << bytes.substr(0, 4);
    }
}

TEST_F(PictureTest, AJpegOfMoreScansThanAnEncoderWritesIsRefusedWhateverStandsBeforeThem) {
    // Two scans come before the refinements.
    for (const auto& form : {+[](std::string jpeg) { return jpeg; }, +hideScans}) {
        // With the two leading scans this makes exactly kMaxScans, the most that is accepted; the
        // last check of the loop adds one more.
        const auto within = Picture::decode(form(makeProgressiveJpeg(40, Picture::kMaxScans - 2)));
        ASSERT_TRUE(within);
        EXPECT_EQ(within->getSize(), (Size{40, 40}));
        // The scans carry no coefficient other than zero, which JPEG decodes to the middle level,
        // 128.
        EXPECT_EQ(within->at(39, 39), (ColorA{128, 128, 128, 255}));
        EXPECT_FALSE(Picture::decode(form(makeProgressiveJpeg(40, Picture::kMaxScans - 1))));
    }
}

TEST_F(PictureTest, ADecodingThatIsAskedToStopGivesNothing) {
    std::stop_source stop;
    // Asked before decoding starts, so the outcome does not hang on timing.
    stop.request_stop();
    const Picture picture(16, 16, kOrange);
    for (const std::string& bytes :
         {picture.encode(Picture::Encoding::Png).value(), picture.encode(Picture::Encoding::Jpeg).value()}) {
        EXPECT_TRUE(Picture::decode(bytes)) << bytes.substr(0, 4);
        EXPECT_FALSE(Picture::decode(bytes, Picture::kMaxSide, stop.get_token())) << bytes.substr(0, 4);
    }
}

TEST_F(PictureTest, AJpegWhoseBytesEndBeforeItsPixelsIsDamaged) {
    Picture noise(64, 64);
    // The red level jumps by 37 from pixel to pixel and wraps at 256 (pixel 7 gets 259 - 256 = 3),
    // which gives the encoder plenty of data to be cut.
    for (int i = 0; auto& pixel : noise.getPixels()) pixel = {static_cast<uint8_t>(i++ * 37), 90, 200, 255};
    const std::string jpeg = noise.encode(Picture::Encoding::Jpeg).value();
    EXPECT_EQ(Picture::decode(jpeg).value().getSize(), noise.getSize());
    // The last length takes away just the two bytes of the end marker, and even that counts as
    // damage.
    for (const std::size_t length : {std::size_t{140}, jpeg.size() / 2, jpeg.size() - 2}) {
        EXPECT_FALSE(Picture::decode(jpeg.substr(0, length))) << length;
    }
}

TEST_F(PictureTest, APngDecodesToItsPixelsHoweverLongItsStreamRunsOn) {
    const Picture picture = Picture::decode(makeRunOnPng(24, 64 * 1024)).value();
    EXPECT_EQ(picture.getSize(), (Size{24, 24}));
    EXPECT_EQ(picture.at(23, 23), (ColorA{128, 128, 128, 255}));
}

TEST_F(PictureTest, AFileCutAnywhereGivesItsTrueSizeOrNothing) {
    const Picture picture(8, 1, kOrange);
    for (const std::string& whole : {picture.encode(Picture::Encoding::Png).value(),
                                     picture.encode(Picture::Encoding::Jpeg).value(), makeTiff(8, 0)}) {
        for (size_t length = 0; length < whole.size(); ++length) {
            // A refusal falls back to the picture itself and passes; a decode that succeeds on a
            // cut file must still report 8 by 1.
            EXPECT_EQ(Picture::decode(whole.substr(0, length)).value_or(picture).getSize(), picture.getSize());
        }
    }
}

}  // namespace
}  // namespace engine
