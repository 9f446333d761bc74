/*
 * Checks the helpers for strings, hashes, containers, geometry and boxed values mostly by plain
 * calls with known answers, with edge cases such as empty input, indexes out of range and sizes at
 * a limit. A few tests need more of the fixture: the captured log, temporary files, or a scene in
 * which time passes. The last one stands outside the fixture, because it expects its process to
 * die.
 */
#include <gmock/gmock.h>

#include "engine/src/files/Files.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/scene/Sprite.h"
#include "framework/src/engine-extensions/Helpers.h"
#include "framework/src/engine-extensions/values/QVValue.h"
#include "framework/src/types/QVBag.h"
#include "framework/src/types/QVObject.h"
#include "framework/src/utils/Log.h"
#include "framework/src/utils/QVGeometry.h"
#include "framework/src/utils/Sha1.h"
#include "framework/src/utils/Strings.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Utilities = FrameworkTest;

TEST_F(Utilities, SplitKeepsEmptyPiecesButNotATrailingOne) {
    // Empty text has no pieces at all, not one empty piece.
    EXPECT_THAT(split("", ','), ElementsAre());
    EXPECT_THAT(split("a,,b", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(split("a,b,", ','), ElementsAre("a", "b"));
    EXPECT_THAT(split(",a", ','), ElementsAre("", "a"));
}

TEST_F(Utilities, ReplaceChangesOnlyTheFirstOccurrence) {
    EXPECT_EQ(replace("a-b-c", "-", "++"), "a++b-c");
    EXPECT_EQ(replace("abc", "x", "+"), "abc");
    // An empty pattern is found at the very start, so the new text goes in front.
    EXPECT_EQ(replace("abc", "", "+"), "+abc");
}

TEST_F(Utilities, LongOutputIsCutAndNeverFormattedTwice) {
    const std::string huge(200000, 'x');
    EXPECT_EQ(createWithFormat("%s", huge.c_str()).size(), 102399u);

    // The percent sign arrives as an argument. Were the finished line used as a format again, the
    // %d would be read as a placeholder.
    log("%s", "100%d sure");
    log("%s", huge.c_str());
    EXPECT_EQ(countLogLines("100%d sure"), 1);
    // The two lengths pin down the limit: a run of 16384 characters is in the log, and one of
    // 16385 is not.
    EXPECT_EQ(countLogLines(huge.substr(0, 16384)), 1);
    EXPECT_EQ(countLogLines(huge.substr(0, 16385)), 0);
}

TEST_F(Utilities, EscapingLeavesOnlyUnreservedBytesOrSaysThatItCannot) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The é is two bytes in UTF-8 and so becomes two escapes.
    std::string text("aZ9-._~ &=/é\0!", 15);
    EXPECT_TRUE(escapeValue(text));
    EXPECT_EQ(text, "aZ9-._~%20%26%3D%2F%C3%A9%00%21");
    std::string empty;
    EXPECT_TRUE(escapeValue(empty));
    EXPECT_EQ(empty, "");

    // The library escapes no more than a few megabytes; past them the text stays as it was, and no form is made.
    const std::string spaces = std::string().assign(9'000'000, ' ');
    std::string tooLong = spaces;
    EXPECT_FALSE(escapeValue(tooLong));
    EXPECT_EQ(tooLong, spaces);
    EXPECT_EQ(formField("data", spaces), std::nullopt);
    EXPECT_EQ(formField("data", "a b"), "data=a%20b");
}

TEST_F(Utilities, Sha1KeepsLeadingZerosInHexadecimal) {
    // The fourth word of this digest is 0bd17d9b. Printed without padding it would lose its zero,
    // and the text would be 39 digits long instead of 40.
    EXPECT_EQ(sha1Hex("The quick brown fox jumps over the lazy cog"), "de9f2c7fd25e1b3afad3e85a0bd17d9b100db4b3");
}

TEST_F(Utilities, Sha1GivesThePublishedDigests) {
    EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // The raw form is five 32-bit words, the first one holding the first eight hexadecimal digits.
    EXPECT_THAT(sha1("abc"), ElementsAre(0xa9993e36, 0x4706816a, 0xba3e2571, 0x7850c26c, 0x9cd0d89d));
    EXPECT_EQ(sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // A million bytes are exactly 15625 blocks of 64, so the padding gets a block to itself.
    EXPECT_EQ(sha1Hex(std::string(1'000'000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST_F(Utilities, Sha1PadsEveryLengthAroundABlockEdge) {
    // A rest of up to 55 bytes leaves its block room for the one bit and the eight bytes of the length; from 56 on,
    // the padding takes a second block. The digests come from another implementation.
    const struct {
        size_t length;
        std::string_view digest;
    } cases[] = {
        {1, "b6589fc6ab0dc82cf12099d1c2d40ab994e8410c"},   {55, "accfa188bccab15065e9feaf805d00217e958ec0"},
        {56, "edc9055eaab6e86d803e41dd99272b3da1468595"},  {57, "37f3db52742f4bc93d912fe395438b7c836d05ba"},
        {63, "ef717286343f6da3f4e6f68c6de02a5148a801c4"},  {64, "ce4303f6b22257d9c9cf314ef1dee4707c6e1c13"},
        {65, "98b35fe4c45011220f509ebb5546d3889b55a891"},  {119, "49b442beb8c91d1d58cc90a52c5a58a16ef280c3"},
        {120, "a534577204e839be47c092aad08e78b57421e2ac"}, {128, "7539151d4f12a92e310f26c847cd81279b451729"},
    };
    std::string digits;
    while (digits.size() < 128) digits += "0123456789abcdef";
    for (const auto& [length, digest] : cases) EXPECT_EQ(sha1Hex(digits.substr(0, length)), digest) << length;

    std::string everyByte;
    // Half of these values are negative where char is signed, so this fails if a byte is widened
    // with its sign.
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(sha1Hex(everyByte), "4916d6bdb7f78e6803698cab32d1586ea457dfc8");
}

TEST_F(Utilities, ABagGrowsByHalfAndKeepsItsOrder) {
    int a = 0, b = 0, c = 0;
    // Starting from no room at all, each growth goes to half as much again plus one: 0, 1, 2, 4,
    // 7. The plus one is what gets it past 0 and 1.
    QVBag<int*> bag(0);
    std::vector<int> capacities;
    for (int* element : {&a, &b, &c}) {
        bag.add(element);
        capacities.push_back(bag.getCapacity());
    }
    // The bag is its own source, so it grows while being read. Six elements do not fit in 4, hence
    // 7.
    bag.addAll(bag);
    EXPECT_THAT(capacities, ElementsAre(1, 2, 4));
    EXPECT_EQ(bag.getCapacity(), 7);

    // An int picks the removal by index and a pointer the removal by element, which is why the
    // null below needs its cast. From a b c a b c the first a goes, then the first c, leaving b a
    // b c.
    EXPECT_EQ(bag.removeWithRepositionning(0), &a);
    EXPECT_TRUE(bag.removeWithRepositionning(&c));
    EXPECT_FALSE(bag.removeWithRepositionning(static_cast<int*>(nullptr)));
    EXPECT_THAT(std::vector(bag.begin(), bag.end()), ElementsAre(&b, &a, &b, &c));
    // With four elements, 4 is just past the end though still within the capacity, and 40 is
    // beyond both.
    for (const int index : {-1, 4, 40}) EXPECT_EQ(bag.get(index), nullptr);
}

TEST_F(Utilities, GeometrySurvivesTheTripToTheEngineAndBack) {
    const engine::Rect rect = {{1, 2}, {3, 4}};
    EXPECT_EQ(rectFromQVRect(QVRectMake(1, 2, 3, 4)), rect);
    EXPECT_EQ(rectFromQVRect(QVRectMake2(1, 2, 3, 4)), rect);
    EXPECT_EQ(rectFromQVRect(QVRectFromRect(rect)), rect);
}

TEST_F(Utilities, AValueBoxReportsBeingAskedForTheWrongKind) {
    auto* box = engine::make<QVValue>(engine::Size{3, 4});
    box->initWithPoint({5, 6});
    EXPECT_EQ(box->pointValue(), (engine::Point{5, 6}));
    EXPECT_TRUE(m_errorLines.empty());

    // The box still hands over the two numbers it holds, and writes one error line about the wrong
    // kind.
    EXPECT_EQ(box->sizeValue(), (engine::Size{5, 6}));
    EXPECT_EQ(m_errorLines.size(), 1u);
}

TEST_F(Utilities, StringObjectsAreCutSafely) {
    const auto* text = engine::make<engine::String>("ab;cd");
    EXPECT_EQ(qvStringSplit(text, ';')->get<engine::String>(1)->getValue(), "cd");
    // A length past the end is cut to what is there, and a start past the end gives empty text
    // instead of an exception.
    EXPECT_EQ(qvStringSub(text, 3, 99)->getValue(), "cd");
    EXPECT_EQ(qvStringSub(text, 99, 1)->getValue(), "");
}

TEST_F(Utilities, AFrameAnimationEndsAtTheFirstMissingNumber) {
    std::string frames;
    // Number 4 is left out, so step5 exists in the atlas but must never be reached.
    for (const int number : {1, 2, 3, 5}) {
        frames += createWithFormat("<key>step%d</key><dict>", number);
        for (const char* key : {"x", "y", "width", "height", "left", "top", "sourceWidth", "sourceHeight"}) {
            frames += createWithFormat("<key>%s</key><integer>1</integer>", key);
        }
        frames += "</dict>";
    }
    // The atlas names this picture as its texture, so it is written before the atlas is loaded.
    writeFile("dot.png", *engine::Files::shared().read("exports/resources-large/indicator_page_on.png"));
    ASSERT_TRUE(engine::SpriteFrameCache::shared().addAtlas(
        writeFile("steps.plist", "<plist><dict><key>texture</key><string>dot.png</string><key>frames</key><dict>" +
                                     frames + "</dict></dict></plist>")));

    auto* sprite = engine::make<engine::Sprite>();
    scene().addChild(sprite);
    sprite->runAction(loadFrameAnimation("step%d", 0.2f));
    // At 0.2 seconds a frame, 0.3 falls in the second one. The three frames end at 0.6, and the
    // sprite then keeps the last.
    runSeconds(0.3f);
    EXPECT_EQ(sprite->getPictureName(), "step2");
    runSeconds(1);
    EXPECT_EQ(sprite->getPictureName(), "step3");
}

TEST(QVObjectDeathTest, RetainingADyingObjectStopsTheProcess) {
    struct Clinging : QVObject {
        ~Clinging() override { retain(); }
    };
    // The reference is dropped at once, so the destructor runs and retains the object while its
    // count is already spent. The statement runs in a child process, and the text must appear in
    // its error output.
    EXPECT_DEATH(engine::makeRef<Clinging>(), "reference count should greater than 0");
}

}  // namespace
}  // namespace qv
