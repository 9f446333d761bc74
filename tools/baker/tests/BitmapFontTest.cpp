/*
 * Makes a font page of size 64 and checks it through its own text description, counting the white
 * pixels inside each letter's area.
 */
#include <gtest/gtest.h>

#include <map>

#include "tools/baker/src/BitmapFont.h"
#include "tools/baker/src/Files.h"

namespace baker {
namespace {

TEST(BitmapFontTest, LettersOfAllFiveLanguagesAreDrawnAndDigitsAreEquallyWide) {
    const BitmapFont font = makeBitmapFont(readFile(DISPLAY_FONT), 64, "page.png");
    std::map<int, int> whitePixels, advances;
    std::istringstream lines(font.description);
    for (std::string line; std::getline(lines, line);) {
        int code, advance;
        Rect area;
        // Skipped fields marked with an asterisk do not count, so a full line yields 6. Lines of
        // other kinds stop matching earlier and are passed over.
        if (std::sscanf(line.c_str(), "char id=%d x=%d y=%d width=%d height=%d xoffset=%*d yoffset=%*d xadvance=%d",
                        &code, &area.x, &area.y, &area.width, &area.height, &advance) != 6)
            continue;
        advances[code] = advance;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x)
                whitePixels[code] += font.page.at(x, y) == Pixel{255, 255, 255, 255};
        }
    }

    // A letter absent from the description reads as 0 in the map and fails here as well.
    for (const char32_t letter : std::u32string_view(U"0Azéñßœ€’…"))
        EXPECT_GT(whitePixels[int(letter)], 10) << int(letter);
    EXPECT_EQ(whitePixels[' '], 0);
    EXPECT_GT(advances[' '], 0);
    // Equal advances keep a changing number from shifting sideways.
    for (char digit = '1'; digit <= '9'; ++digit) EXPECT_EQ(advances[digit], advances['0']) << digit;
}

}  // namespace
}  // namespace baker
