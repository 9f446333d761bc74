#include "engine/src/render/BitmapFont.h"
#include "engine/src/render/TrueTypeFont.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

using FontsTest = EngineTest;

TEST_F(FontsTest, Utf8GoesBothWaysAndMalformedBytesAreReplaced) {
    EXPECT_EQ(decodeUtf8("aé€\U0001F426"), U"aé€\U0001F426");
    EXPECT_EQ(encodeUtf8(U"aé€\U0001F426"), "aé€\U0001F426");
    // Stray, cut short, overlong, a surrogate, and beyond the last character.
    for (const std::string bytes : {"\x80", "\xff", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        EXPECT_EQ(decodeUtf8(bytes + "z" + bytes), U"\uFFFDz\uFFFD");
    }
}

TEST_F(FontsTest, TrueTypeLinesAreStackedAndAligned) {
    const TrueTypeFont& font = *TrueTypeFont::get("Arial", 30);
    const std::pair<TextAlignment, float> cases[] = {
        {TextAlignment::Left, 0.05f}, {TextAlignment::Center, 0.5f}, {TextAlignment::Right, 0.95f}};
    for (const auto& [alignment, place] : cases) {
        const Picture picture = font.render({"HHHHHHHHHH", "", "H"}, alignment);
        ASSERT_EQ(picture.getSize(), (Size{font.measure("HHHHHHHHHH"), 3 * font.getLineHeight()}));

        float ink = 0;
        float moment = 0;
        for (int y = picture.getHeight() / 3; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                ink += picture.at(x, y).a;
                moment += picture.at(x, y).a * x;
            }
        }
        EXPECT_NEAR(moment / ink / picture.getWidth(), place, 0.02);
    }
    EXPECT_TRUE(font.render({""}, TextAlignment::Left).isEmpty());
}

TEST_F(FontsTest, AnUnknownFontNameFallsBackOnArial) {
    const auto widthIn = [](const char* name) { return TrueTypeFont::get(name, 40)->measure("Plumeo flies"); };
    EXPECT_EQ(widthIn("No Such Font"), widthIn("Arial"));
    EXPECT_NE(widthIn("Arial Rounded MT Bold"), widthIn("Arial"));
}

TEST_F(FontsTest, ABitmapFontMeasuresWithKerningAndSkipsWhatItLacks) {
    Picture(16, 16).save(m_folder / "a page.png");
    const BitmapFont* font = BitmapFont::get(writeFile("font.fnt", R"(common lineHeight=12 base=10
page id=0 file="a page.png"
chars count=2
char id=65 x=1 y=2 width=7 height=9 xoffset=-1 yoffset=3 xadvance=8
char id=233 x=9 y=2 width=5 height=9 xoffset=0 yoffset=3 xadvance=6
kerning first=65 second=233 amount=-2
)"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getLineHeight(), 12);
    EXPECT_EQ(font->findGlyph('A')->rect, (Rect{{1, 2}, {7, 9}}));
    EXPECT_EQ(font->findGlyph('A')->offset, (Point{-1, 3}));
    EXPECT_EQ(font->measure("Aé"), 12);
    EXPECT_EQ(font->measure("éA?"), 14);
    EXPECT_EQ(BitmapFont::get(writeFile("junk.fnt", "junk")), nullptr);
}

}  // namespace
}  // namespace engine
