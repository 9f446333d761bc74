/*
 * Checks how a TextBox breaks and aligns its lines and how a Button picks its frames. Expected
 * widths and heights are measured from labels in the same font and size as the boxes, so the tests
 * depend on no fixed glyph sizes.
 */
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"
#include "game/src/components/widgets/Button.h"
#include "game/src/components/widgets/TextBox.h"
#include "game/tests/components/ComponentTest.h"

namespace plumeo {
namespace {

using TextBoxTest = engine::EngineTest;
using ButtonTest = ComponentTest;

constexpr float kFontSize = 20;

engine::Size measure(const std::string& text) {
    return engine::make<engine::Label>(text, "Arial", kFontSize)->getContentSize();
}

// The limit is strict: "aa bb" fits with one unit to spare but breaks when the width equals its
// own. A word wider than the box gets a line to itself. Spaces at the start and between words are
// kept, one at the end is dropped, and an empty text gives no line.
TEST_F(TextBoxTest, BreaksAtSpacesBeforeALineReachesItsWidth) {
    const float twoWords = measure("aa bb").width;
    const struct {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"aa bb", twoWords + 1, {"aa bb"}},
        {"aa bb", twoWords, {"aa", "bb"}},
        {"a unbreakably b c", twoWords, {"a", "unbreakably", "b c"}},
        {" aa  bb ", 500, {" aa  bb"}},
        {"", 500, {}},
    };
    for (const auto& [text, width, expected] : cases) {
        auto* box = engine::make<TextBox>(engine::Point{}, width, 100, "Arial", kFontSize);
        // The old lines and their colour must both be gone after the next setText, which starts
        // again in black.
        box->setText("an earlier text");
        box->colorize(1, 2, 3);
        box->setText(text);

        std::vector<std::string> lines;
        for (const engine::Node* line : box->getChildren()) {
            lines.push_back(dynamic_cast<const engine::Label&>(*line).getText());
            EXPECT_EQ(line->getColor(), engine::kBlack);
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

// The rectangle reaches from 10 to 50 across and from 50 to 250 upwards. Each line takes 1.1 times
// the label's height, so three make a block of 3.3 heights, centred at first.
TEST_F(TextBoxTest, AlignsItsLinesInItsRectangle) {
    auto* box = engine::make<TextBox>(engine::Point{10, 50}, 40, 200, "Arial", kFontSize);
    box->setText("one two six");
    ASSERT_EQ(box->getLines().size(), 3u);
    const float height = measure("one").height;
    // Reads the lines anew on each call, since setText replaces them.
    const auto line = [box](int index) { return box->getLines()[index]->getBoundingBox(); };

    EXPECT_FLOAT_EQ(line(0).center().x, 30);
    EXPECT_FLOAT_EQ(line(0).maxY(), 50 + (200 + 3.3f * height) / 2);
    EXPECT_FLOAT_EQ(line(1).maxY(), line(0).maxY() - 1.1f * height);

    box->alignmentHorizontalLeft();
    box->alignmentVerticalUp();
    EXPECT_FLOAT_EQ(line(2).minX(), 10);
    EXPECT_FLOAT_EQ(line(0).maxY(), 250);

    box->alignmentHorizontalRight();
    box->alignmentVerticalDown();
    // The alignment set before must also apply to a new text.
    box->setText("six two one");
    EXPECT_FLOAT_EQ(line(2).maxX(), 50);
    // The spare tenth of a line's height lies beneath its text, so the last line ends that far
    // above the bottom.
    EXPECT_NEAR(line(2).minY(), 50 + 0.1f * height, 0.001);
}

TEST_F(ButtonTest, APatternGivesOneFrameAtRestAndAnotherWhilePressed) {
    // The atlas has to be loaded before the button asks for its frames.
    ASSERT_TRUE(engine::SpriteFrameCache::shared().addAtlas("credits.plist"));
    Button* button = Button::create("credits/pack_coins_%s.png", false);
    button->update("There is no caption to take this");

    const engine::MenuItem& item = *button->getItem();
    // The placeholder becomes 2 at rest and 1 while pressed.
    EXPECT_EQ(item.getPictureName(), "credits/pack_coins_2.png");
    EXPECT_EQ(static_cast<engine::Sprite*>(item.getSelectedImage())->getPictureName(), "credits/pack_coins_1.png");
    EXPECT_GT(button->getContentSize().width, 0);
}

}  // namespace
}  // namespace plumeo
