/*
 * Checks the packing of pictures into 16-bit pixels, from the rounding of single channels up to
 * the threads that read files ahead. Small pictures made in memory give the expected result: they
 * are packed directly, and the same picture read back through PictureFetcher must agree with that
 * pixel for pixel. The later tests add the hard conditions, namely a fork while threads are
 * decoding, a file that changes its kind between readings, and an interlaced PNG.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/src/files/Files.h"
#include "engine/src/render/PackedPicture.h"
#include "engine/src/render/Picture.h"
#include "engine/src/render/PictureFetcher.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

/// Every level of one channel at a time, in four rows: red, green, blue, then opacity.
Picture makeRamps(bool isOpaque) {
    Picture picture(256, 4);
    for (int level = 0; level < 256; ++level) {
        const auto value = static_cast<uint8_t>(level);
        picture.at(level, 0) = {value, 0, 0, 255};
        picture.at(level, 1) = {0, value, 0, 255};
        picture.at(level, 2) = {0, 0, value, 255};
        // The first three rows are opaque, so this one alone decides whether the picture is, and
        // with it the format.
        picture.at(level, 3) = {value, value, value, isOpaque ? uint8_t{255} : value};
    }
    return picture;
}

// Pixels are paired by index, so `to` must have at least as many as `from`.
int getLargestChange(const Picture& from, const Picture& to) {
    int largest = 0;
    for (size_t i = 0; i < from.getPixels().size(); ++i) {
        const ColorA a = from.getPixels()[i];
        const ColorA b = to.getPixels()[i];
        for (const auto& [x, y] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}}) {
            largest = std::max(largest, std::abs(x - y));
        }
    }
    return largest;
}

TEST(PackedPictureTest, EachChannelGoesToItsNearestLevelAndTheEndsStay) {
    // The largest change is half a step between levels, rounded down. Five bits have steps of 255
    // / 31, about 8.2, which gives 4; the six of green do better. Four bits have steps of 17,
    // which gives 8: level 8 goes to 0 and level 9 to 17.
    const struct {
        bool isOpaque;
        PackedPicture::Format format;
        int largestChange;
        uint16_t red;  ///< The word of opaque red.
    } cases[] = {
        {true, PackedPicture::Format::Rgb565, 4, 0xF800},
        {false, PackedPicture::Format::Rgba4444, 8, 0xF00F},
    };
    for (const auto& [isOpaque, format, largestChange, red] : cases) {
        const Picture ramps = makeRamps(isOpaque);
        const PackedPicture packed(ramps);
        EXPECT_EQ(packed.getFormat(), format);
        EXPECT_EQ(packed.isOpaque(), isOpaque);
        EXPECT_EQ(packed.getSize(), ramps.getSize());
        // Pixel 255 is the end of the first row, pure red. In 565 that fills the top five bits,
        // 0xF800; in 4444 it fills the top four, and full opacity the lowest four, 0xF00F.
        EXPECT_EQ(packed.getPixels()[255], red);

        const Picture unpacked = packed.unpack();
        // Equality, not a limit: a smaller change would mean that the ramps miss the worst level.
        EXPECT_EQ(getLargestChange(ramps, unpacked), largestChange);
        for (const int y : {0, 1, 2, 3}) {
            EXPECT_EQ(unpacked.at(0, y), ramps.at(0, y)) << y;
            EXPECT_EQ(unpacked.at(255, y), ramps.at(255, y)) << y;
        }
    }
}

TEST(PackedPictureTest, OnlyPicturesMostlyCrispOrSolidAreWorthPacking) {
    const struct {
        int seenThrough;  ///< Of sixteen pixels, partly transparent ones.
        int clear;        ///< Wholly transparent ones; the rest are solid.
        // The cases fit a limit of one quarter, counted among the pixels that are not clear: 3 of
        // 12 and 4 of 16 pass, while 3 of 11 and 5 of 16 do not.
        bool suits;
    } cases[] = {{0, 0, true}, {0, 15, true}, {3, 4, true},  {3, 5, false},
                 {4, 0, true}, {5, 0, false}, {3, 8, false}, {16, 0, false}};
    for (const auto& [seenThrough, clear, suits] : cases) {
        Picture picture(4, 4, {10, 20, 30, 255});
        for (int i = 0; i < seenThrough; ++i) picture.getPixels()[i].a = 128;
        // Filled from the back while the others fill from the front; the two do not meet, as no
        // case asks for more than sixteen in all.
        for (int i = 0; i < clear; ++i) picture.getPixels()[15 - i].a = 0;
        EXPECT_EQ(PackedPicture::suits(picture), suits) << seenThrough << " seen through, " << clear << " clear";
    }
}

using PictureFetcherTest = EngineTest;

// ThreadSanitizer stops a child that starts threads after a fork.
#ifdef __SANITIZE_THREAD__
constexpr bool kChildMayStartThreads = false;
#else
constexpr bool kChildMayStartThreads = true;
#endif

TEST_F(PictureFetcherTest, EveryFileIsServedWhateverTheOrderAndAVeilIsNotPacked) {
    constexpr int kFiles = 12;
    // Files are asked for by full path here, as the fetcher is used without the search paths.
    const auto path = [this](int i) { return (m_folder / ("p" + std::to_string(i) + ".png")).string(); };
    for (int i = 0; i < kFiles; ++i)
        ASSERT_TRUE(Picture(i + 1, 2, {0, 0, 0, uint8_t(i % 2 ? 128 : 255)}).save(path(i)));
    writeFile("junk.png", "\x89PNG\r\n\x1a\n not a picture");

    PictureFetcher fetcher(2);
    for (int i = 0; i < kFiles; ++i) fetcher.fetch(path(i));
    fetcher.fetch((m_folder / "junk.png").string());
    // Nothing at all means that the file was not asked for. A file that was fetched but could not
    // be decoded gives a result that is itself empty, as junk.png does below.
    EXPECT_EQ(fetcher.take((m_folder / "absent.png").string()), std::nullopt);
    const auto junk = fetcher.take((m_folder / "junk.png").string());
    ASSERT_TRUE(junk.has_value());
    EXPECT_FALSE(junk->has_value());
    // Taken in the reverse of the order they were fetched in, so a result has to be found by its
    // path. The width of i + 1 shows that it is the right one.
    for (int i = kFiles - 1; i >= 0; --i) {
        auto result = fetcher.take(path(i));
        ASSERT_TRUE(result && *result) << i;
        // Odd files have an opacity of 128 throughout, which does not suit packing, so they come
        // back as plain pictures.
        const bool isVeil = i % 2;
        ASSERT_EQ(std::holds_alternative<Picture>(**result), isVeil) << i;
        const int width =
            isVeil ? std::get<Picture>(**result).getWidth() : std::get<PackedPicture>(**result).getWidth();
        EXPECT_EQ(width, i + 1);
        // Taking a result hands it over, and the fetcher no longer knows the path.
        EXPECT_FALSE(fetcher.contains(path(i)));
    }
}

// A fork comes while the threads decode: the child, which has none of them, must still get every file, and fetch more.
TEST_F(PictureFetcherTest, AForkedChildGetsEveryFileTheThreadsWereDecoding) {
    constexpr int kFiles = 6;
    constexpr int kSide = 1024;
    // Noise compresses badly, so these large files keep the threads busy long enough for the fork
    // to fall amid their work.
    Picture noise(kSide, kSide);
    uint32_t seed = 1;
    for (ColorA& pixel : noise.getPixels()) {
        // The product wraps at 32 bits, so every run gets the same noise.
        seed = seed * 1664525 + 1013904223;
        pixel = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), 255};
    }
    const auto path = [this](int i) { return (m_folder / ("n" + std::to_string(i) + ".png")).string(); };
    ASSERT_TRUE(noise.save(path(0)));
    // Copied rather than encoded again. The copies run to kFiles itself, one more than the parent
    // fetches, which leaves the child a fresh file to ask for.
    for (int i = 1; i <= kFiles; ++i) std::filesystem::copy_file(path(0), path(i));

    // The pauses move the fork to different moments, from just after the requests to well into the
    // decoding.
    for (const int pause : {0, 1, 3, 10}) {
        PictureFetcher fetcher(2);
        for (int i = 0; i < kFiles; ++i) fetcher.fetch(path(i));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // If the child hangs, the alarm kills it after a minute; otherwise waitpid would block
            // the whole run. The parent then sees a death by signal, which fails WIFEXITED.
            alarm(60);
            bool isServed = true;
            for (int i = 0; i < kFiles; ++i) {
                const auto result = fetcher.take(path(i));
                // The noise is opaque and so has to arrive packed; std::get throws on the other
                // kind.
                isServed = isServed && result && *result && std::get<PackedPicture>(**result).getWidth() == kSide;
            }
            if (kChildMayStartThreads) {
                fetcher.fetch(path(kFiles));
                const auto last = fetcher.take(path(kFiles));
                isServed = isServed && last && *last;
            }
            // The exit code is the child's one way to report, as its assertions would not reach
            // the parent. Leaving by _exit skips destructors and exit handlers, among them the
            // fetcher's, whose threads do not exist in the child.
            _exit(isServed ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "after " << pause << " ms, status " << status;
        // The parent's own fetcher must be unharmed by the fork and still hold every file.
        for (int i = 0; i < kFiles; ++i) EXPECT_TRUE(fetcher.take(path(i)).has_value()) << i;
    }
}

// A PNG packed as it is decoded gives exactly what packing its eight-bit form gives, in every form, and a file that
// turns into another kind between two readings is still read rightly.
TEST_F(PictureFetcherTest, APngPackedRowByRowIsThePictureThatPackingGivesWhateverTheFileWasBefore) {
    // A fixed seed gives all kinds the same run of numbers, and `shade` turns each number into a
    // pixel. It is a plain function pointer, so the lambdas passed in cannot capture.
    const auto noise = [](ColorA (*shade)(uint32_t)) {
        Picture picture(37, 23);
        uint32_t seed = 7;
        for (ColorA& pixel : picture.getPixels()) {
            seed = seed * 1664525 + 1013904223;
            pixel = shade(seed);
        }
        return picture;
    };
    const Picture kinds[] = {
        noise([](uint32_t r) {
            return ColorA{uint8_t(r >> 24), uint8_t(r >> 16), uint8_t(r >> 8), 255};
        }),
        noise([](uint32_t r) {
            // Seven pixels in eight are solid. Of the rest, a multiple of 3 gets 99 and others 0:
            // r = 24 is partly transparent, r = 16 clear. That makes about one in 24 partly
            // transparent, few enough to pack.
            return ColorA{uint8_t(r >> 24), uint8_t(r >> 16), uint8_t(r >> 8), uint8_t(r % 8 ? 255 : r % 3 ? 0 : 99)};
        }),
        noise([](uint32_t r) {
            // Opacity runs from 1 to 200, so no pixel is solid or clear, and the picture must stay
            // unpacked.
            return ColorA{uint8_t(r >> 24), 40, 200, uint8_t(1 + r % 200)};
        }),
    };
    // Makes sure that the kinds really cover the three outcomes: packed without opacity, packed
    // with it, and not packed.
    ASSERT_TRUE(PackedPicture::suits(kinds[0]) && PackedPicture(kinds[0]).isOpaque());
    ASSERT_TRUE(PackedPicture::suits(kinds[1]) && !PackedPicture(kinds[1]).isOpaque());
    ASSERT_FALSE(PackedPicture::suits(kinds[2]));
    const std::string file = (m_folder / "kinds.png").string();
    for (const int first : {0, 1, 2}) {
        for (const int second : {0, 1, 2}) {
            // All nine pairs are tried on one path, with the second kind read twice, so that it is
            // met both right after a change and when nothing has changed.
            for (const int kind : {first, second, second}) {
                ASSERT_TRUE(kinds[kind].save(file));
                const auto read = PictureFetcher::read(file);
                ASSERT_TRUE(read) << kind;
                const Picture& eight = kinds[kind];
                if (!PackedPicture::suits(eight)) {
                    ASSERT_TRUE(std::holds_alternative<Picture>(*read)) << kind;
                    EXPECT_TRUE(std::ranges::equal(std::get<Picture>(*read).getPixels(), eight.getPixels(),
                                                   [](ColorA a, ColorA b) { return a == b; }));
                    continue;
                }
                ASSERT_TRUE(std::holds_alternative<PackedPicture>(*read)) << kind;
                const PackedPicture expected(eight);
                const auto& packed = std::get<PackedPicture>(*read);
                EXPECT_EQ(packed.getFormat(), expected.getFormat()) << first << second << kind;
                EXPECT_EQ(packed.getSize(), expected.getSize());
                // The packed words themselves are compared, so even a rounding that differs by one
                // level would show.
                EXPECT_TRUE(std::ranges::equal(packed.getPixels(), expected.getPixels())) << first << second << kind;
            }
        }
    }
}

/// A PNG whose rows come in the seven passes of an interlaced file.
std::string encodeInterlaced(const Picture& picture) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp self, png_bytep data, size_t size) {
            // The pointer given with the callback is the string above, so the file grows in
            // memory.
            static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, picture.getWidth(), picture.getHeight(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.getHeight(); ++y) {
        // The rows point straight into the picture, which therefore must outlive the write, and
        // whose pixels must lie as four bytes in the order red, green, blue, opacity. The cast
        // drops const for the type's sake; writing without transforms does not alter them.
        rows.push_back(reinterpret_cast<png_bytep>(const_cast<ColorA*>(&picture.at(0, y))));
    }
    // Header and rows must be in `info` before png_write_png, which takes everything from there.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Its rows cannot be packed one by one, so it is decoded whole, and packed as any other.
TEST_F(PictureFetcherTest, AnInterlacedPngIsReadWholeAndPackedTheSame) {
    Picture picture(29, 17);
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            // Every seventh column is clear and the rest solid, so the picture suits packing and
            // needs the format with opacity. The blue product passes 255 and wraps.
            picture.at(x, y) = {uint8_t(x * 9), uint8_t(y * 15), uint8_t(x * y), uint8_t(x % 7 ? 255 : 0)};
        }
    }
    const std::string bytes = encodeInterlaced(picture);
    // The interlace byte follows 8 bytes of signature, 8 of chunk length and type, 8 of width and
    // height, and 4 of depth, colour type, compression and filter.
    ASSERT_EQ(bytes[28], 1) << "interlaced";
    writeFile("interlaced.png", bytes);

    PackedPicture::Fit fit;
    // Decoding row by row has to refuse this file, which is what makes the reading below take the
    // other way.
    EXPECT_FALSE(PackedPicture::decodePng(bytes, PackedPicture::Format::Rgba4444, fit, Picture::kMaxSide));
    const auto read = PictureFetcher::read((m_folder / "interlaced.png").string());
    ASSERT_TRUE(read && std::holds_alternative<PackedPicture>(*read));
    const auto& packed = std::get<PackedPicture>(*read);
    const PackedPicture expected(picture);
    EXPECT_EQ(packed.getSize(), expected.getSize());
    EXPECT_TRUE(std::ranges::equal(packed.getPixels(), expected.getPixels()));
}

}  // namespace
}  // namespace engine
