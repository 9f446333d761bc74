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

TEST_F(FontsTest, ACutKeepsEveryLetterMadeOfSeveralCharactersWhole) {
    const std::u32string family = U"\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::u32string flag = U"\U0001F1EB\U0001F1F7";
    const std::pair<std::u32string, size_t> cases[] = {
        {U"abcdef", 6},
        {U"abcdefgh", 6},
        {U"abcd" + family, 4},
        {U"a" + family + U"b", 6},
        {U"abcde\u0301\u0327", 4},
        {U"abc" + flag + flag, 5},
        // A single grapheme longer than the cut is cut all the same, so that something is left.
        {U"e" + std::u32string(9, U'\u0301'), 6},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(graphemeCut(text, 6), kept) << encodeUtf8(text);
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

/// The sum of the differences of coverage where `part` lies over `whole` at `left`.
int differenceAt(const Picture& whole, const Picture& part, int left) {
    int difference = 0;
    for (int y = 0; y < std::min(whole.getHeight(), part.getHeight()); ++y) {
        for (int x = 0; x < part.getWidth() && left + x < whole.getWidth(); ++x) {
            difference += std::abs(whole.at(left + x, y).a - part.at(x, y).a);
        }
    }
    return difference;
}

// A face keeps the glyphs it has drawn; a ring drawn in between must not leave them ringed, nor the measures wider.
TEST_F(FontsTest, AnOutlinedRenderingLeavesTheFacesPlainOneAsItWas) {
    const TrueTypeFont& font = *TrueTypeFont::get("Arial", 31);
    const Picture plain = font.render({"Plumeo"}, TextAlignment::Left);
    const Picture ringed = font.render({"Plumeo"}, TextAlignment::Left, 3);
    EXPECT_EQ(ringed.getWidth(), plain.getWidth() + 6);
    EXPECT_EQ(ringed.getHeight(), plain.getHeight() + 6);
    const Picture again = font.render({"Plumeo"}, TextAlignment::Left);
    ASSERT_EQ(again.getSize(), plain.getSize());
    EXPECT_EQ(differenceAt(again, plain, 0), 0);
    EXPECT_EQ(font.measure("Plumeo"), plain.getWidth());
}

TEST_F(FontsTest, ANameInAnyScriptShowsItsOwnLettersOnTheFontsLine) {
    // Two names of each script, as long as each other: drawn as boxes, the two would look the same.
    const std::pair<const char*, const char*> names[] = {
        {"Анна Петрова", "Олег Смирнов"},
        {"Νίκος Δήμας", "Ελένη Ρήγας"},
        {"王小明", "李华强"},
        {"さくら", "たなか"},
        {"김민준", "이서연"},
        {"محمد علي", "سارة نور"},
        {"דוד לוי", "שרה כהן"},
        {"अमित शर्मा", "सचिन वर्मा"},
        {"Zoë \U0001F600", "Zoë \U0001F426"},
    };
    for (const char* fontName : {"data/font/Groboldovotf.ttf", "Arial"}) {
        const TrueTypeFont& font = *TrueTypeFont::get(fontName, 40);
        for (const auto& [one, other] : names) {
            SCOPED_TRACE(std::string(fontName) + ": " + one);
            const Picture first = font.render({one}, TextAlignment::Left);
            const Picture second = font.render({other}, TextAlignment::Left);
            // On the font's own line, so that a row sets the name at the size it would a Latin one.
            EXPECT_EQ(first.getHeight(), font.getLineHeight());
            EXPECT_EQ(first.getWidth(), static_cast<int>(font.measure(one)));
            EXPECT_GT(first.getWidth(), 0);
            EXPECT_FALSE(std::ranges::equal(first.getPixels(), second.getPixels()));
            // Ringed, the letters of a stand-in are ringed too, and stay on the line.
            const Picture ringed = font.render({one}, TextAlignment::Left, 3);
            EXPECT_EQ(ringed.getSize(), (Size{first.getSize().width + 6, first.getSize().height + 6}));
        }
    }
}

TEST_F(FontsTest, RightToLeftLettersReadFromTheRightAndJoin) {
    const TrueTypeFont& font = *TrueTypeFont::get("data/font/Groboldovotf.ttf", 60);
    // Letters of one word, and words of one name, in Hebrew and in Arabic.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"א", "ב", "אב"}, {"א", "ב", "א ב"}, {"محمد", "علي", "محمد علي"}};
    for (const auto& [first, second, text] : cases) {
        SCOPED_TRACE(text);
        const Picture both = font.render({text}, TextAlignment::Left);
        const Picture right = font.render({first}, TextAlignment::Left);
        const Picture left = font.render({second}, TextAlignment::Left);
        EXPECT_LT(differenceAt(both, left, 0), differenceAt(both, right, 0));
        EXPECT_LT(differenceAt(both, right, both.getWidth() - right.getWidth()),
                  differenceAt(both, left, both.getWidth() - left.getWidth()));
    }

    // A beh between two others takes its narrow joined form.
    EXPECT_LT(font.measure("ببب"), 2 * font.measure("ب"));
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
