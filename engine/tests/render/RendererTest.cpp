/*
 * Checks how quads become draw calls and what finally reaches the screen. The first three tests
 * hand quads to a NullRenderer and read back its recorded quads and call count, with no window
 * involved. The last two open an offscreen window, draw through the shared renderer and compare
 * captured pixels. View coordinates start at the bottom left while picture rows start at the top,
 * so the pixel checks turn y over.
 */
#include "engine/src/render/NullRenderer.h"
#include "engine/src/render/PackedPicture.h"
#include "engine/src/render/Picture.h"
#include "engine/src/render/Texture.h"
#include "engine/src/window/Window.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

using RendererTest = EngineTest;

constexpr Size kView = {100, 60};

// Corners run from the bottom left anticlockwise, so index 2 is the top right. The texture's v is
// 1 at the bottom and 0 at the top, which shows a picture's first row uppermost.
Quad makeQuad(Rect rect, ColorA color = {}) {
    return {{{{rect.minX(), rect.minY()}, color, {0, 1}},
             {{rect.maxX(), rect.minY()}, color, {1, 1}},
             {{rect.maxX(), rect.maxY()}, color, {1, 0}},
             {{rect.minX(), rect.maxY()}, color, {0, 0}}}};
}

TEST_F(RendererTest, OverlappingQuadsShareACallUntilTheTextureOrTheBlendChanges) {
    NullRenderer renderer;
    const Texture* atlas = Texture::create(Picture(2, 2));
    const Texture* other = Texture::create(Picture(2, 2));
    // Reaches from -5 to 5 on both axes: partly outside the view, yet it must be kept.
    const Quad seen = makeQuad({{-5, -5}, {10, 10}});

    renderer.beginFrame(kView);
    renderer.drawQuad(atlas, seen);
    // Starts exactly at the right edge of the 100-wide view, so nothing of it shows. Neither this
    // quad nor the fully transparent one after it is recorded or splits the atlas call.
    renderer.drawQuad(other, makeQuad({{100, 0}, {10, 10}}));
    renderer.drawQuad(other, makeQuad({{0, 0}, {10, 10}}, withAlpha(kWhite, 0)));
    renderer.drawQuad(atlas, seen);
    renderer.drawQuad(atlas, seen, Blend::Additive);
    renderer.drawQuad(other, seen, Blend::Additive);
    renderer.endFrame();

    EXPECT_EQ(renderer.getDrawnQuads().size(), 4u);
    // The two blended atlas quads share the first call, the change to additive starts the second,
    // and the change of texture the third.
    EXPECT_EQ(renderer.getDrawCallCount(), 3);
}

TEST_F(RendererTest, AQuadJoinsAnEarlierCallOnlyPastWhatItDoesNotOverlap) {
    NullRenderer renderer;
    const Texture* atlas = Texture::create(Picture(2, 2));
    const Texture* label = Texture::create(Picture(2, 2));
    // The label covers x from 10 to 20. A last quad at 30 is clear of it and can join the first
    // atlas call; one at 15 overlaps it and must be drawn after it, in a third call.
    for (const auto& [lastX, calls] : {std::pair{30.f, 2}, {15.f, 3}}) {
        renderer.beginFrame(kView);
        renderer.drawQuad(atlas, makeQuad({{0, 0}, {20, 20}}));
        renderer.drawQuad(label, makeQuad({{10, 0}, {10, 10}}));
        renderer.drawQuad(atlas, makeQuad({{lastX, 0}, {20, 20}}));
        renderer.endFrame();
        EXPECT_EQ(renderer.getDrawCallCount(), calls) << lastX;
    }
}

TEST_F(RendererTest, OnlyWhatShowsAroundALargeOpaqueQuadIsDrawn) {
    NullRenderer renderer;
    const Texture* backdrop = Texture::create(Picture(2, 2));
    Quad whole = makeQuad({{}, kView});
    for (Vertex& vertex : whole) vertex.uv = {vertex.position.x / kView.width, 1 - vertex.position.y / kView.height};

    // The quad on top covers everything from x = 25 rightwards. At alpha 255 the backdrop is cut
    // to the 25 points that still show; at 254 it shines through and must stay whole.
    for (const auto& [alpha, shownWidth] : {std::pair{255, 25.f}, {254, kView.width}}) {
        renderer.beginFrame(kView);
        renderer.drawQuad(backdrop, whole);
        renderer.drawQuad(nullptr, makeQuad({{25, 0}, kView}, withAlpha(kWhite, alpha)));
        renderer.endFrame();

        ASSERT_EQ(renderer.getDrawnQuads().size(), 2u);
        const Vertex& topRight = renderer.getDrawnQuads().front().quad[2];
        EXPECT_EQ(topRight.position, (Point{shownWidth, kView.height}));
        // The texture coordinate is cut along with the position, 25 / 100 = 0.25, so the picture
        // is cropped and not squeezed.
        EXPECT_EQ(topRight.uv, (Point{shownWidth / kView.width, 0}));
    }
}

TEST_F(RendererTest, RealPixelsAreUprightBlendedAndClipped) {
    constexpr ColorA kRed = {255, 0, 0, 255};
    constexpr ColorA kBlue = {0, 0, 255, 255};
    Picture flag(20, 20, kBlue);
    // The first ten rows are the upper half, so red belongs at y from 10 to 20 once drawn.
    std::ranges::fill(flag.getPixels().first(20 * 10), kRed);

    // Declared first, so that it outlives the window's renderer.
    Ref<Texture> texture;
    const Window window("Test", kView, Window::Mode::Offscreen);
    texture = Texture::create(flag);
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(kView);
    renderer.drawQuad(texture, makeQuad({{0, 0}, {20, 20}}));
    // Red added to the flag's blue half gives the magenta expected at (15, 5).
    renderer.drawQuad(nullptr, makeQuad({{10, 0}, {10, 10}}, kRed), Blend::Additive);
    renderer.pushClip({{40, 10}, {30, 30}});
    // Clips intersect: 40 to 70 with 60 to 90 across, and 10 to 40 with 30 to 60 upwards, leave 60
    // to 70 by 30 to 40. The expected points stand just inside and just outside those edges.
    renderer.pushClip({{60, 30}, {30, 30}});
    renderer.drawQuad(nullptr, makeQuad({{}, kView}, kRed));
    renderer.popClip();
    // Lies wholly outside the clip that is still pushed, so nothing may be drawn, and (2, 2) stays
    // blue.
    renderer.pushClip({{0, 0}, {5, 5}});
    renderer.drawQuad(nullptr, makeQuad({{}, kView}));
    renderer.popClip();
    renderer.popClip();
    // Drawn after the last pop, so no clip applies; white at 51 / 255 over black gives 51.
    renderer.drawQuad(nullptr, makeQuad({{90, 50}, {10, 10}}, withAlpha(kWhite, 51)));
    renderer.endFrame();

    const Picture view = window.capture();
    const std::tuple<int, int, Color> expected[] = {
        {5, 15, kRed.rgb()}, {2, 2, kBlue.rgb()}, {15, 5, {255, 0, 255}}, {60, 30, kRed.rgb()}, {69, 39, kRed.rgb()},
        {59, 35, kBlack},    {70, 35, kBlack},    {65, 29, kBlack},       {65, 40, kBlack},     {95, 55, {51, 51, 51}},
    };
    for (const auto& [x, y, color] : expected) {
        EXPECT_EQ(view.at(x, view.getHeight() - 1 - y).rgb(), color) << x << ", " << y;
    }
}

TEST_F(RendererTest, PackedPicturesShowTheirOwnLevels) {
    // Opaque, then seen through: a level of each channel in each column.
    Picture pictures[] = {Picture(16, 4), Picture(16, 4)};
    for (int x = 0; x < 16; ++x) {
        // Climbs from 3 to 241 over fifteen columns; the last one wraps from 258 to 2.
        const auto level = static_cast<uint8_t>(x * 17 + 3);
        const auto other = static_cast<uint8_t>(255 - level);
        for (int y = 0; y < 4; ++y) pictures[0].at(x, y) = {level, other, static_cast<uint8_t>(level / 2), 255};
        for (int y = 0; y < 4; ++y) pictures[1].at(x, y) = {other, level, 200, static_cast<uint8_t>(y < 2 ? 255 : 136)};
    }
    // Declared before the window for the same reason as the texture in the test above.
    Ref<Texture> textures[2];
    const Window window("Test", kView, Window::Mode::Offscreen);
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(kView);
    for (int i = 0; i < 2; ++i) {
        textures[i] = Texture::create(PackedPicture(pictures[i]));
        EXPECT_EQ(textures[i]->isOpaque(), i == 0);
        EXPECT_EQ(textures[i]->getByteCount(), 16u * 4 * 2);
        renderer.drawQuad(textures[i], makeQuad({{0, 10.0f * i}, {16, 4}}));
    }
    renderer.endFrame();

    const Picture view = window.capture();
    for (int i = 0; i < 2; ++i) {
        // Compared with the unpacked picture and not the source, so that what packing rounds away
        // does not count against the drawing.
        const Picture expected = PackedPicture(pictures[i]).unpack();
        for (int x = 0; x < 16; ++x) {
            for (int y = 0; y < 4; ++y) {
                const ColorA want = expected.at(x, y);
                // Picture i stands on y = 10 * i and its row 0 is the topmost of four. For i = 1
                // and y = 0 that is view y 13, which is row 46 of a capture 60 high.
                const ColorA got = view.at(x, view.getHeight() - 1 - (10 * i + 3 - y));
                // Over the black of the cleared view.
                const auto over = [&](uint8_t channel) { return channel * want.a / 255; };
                EXPECT_NEAR(got.r, over(want.r), 1) << i << ": " << x << ", " << y;
                EXPECT_NEAR(got.g, over(want.g), 1) << i << ": " << x << ", " << y;
                EXPECT_NEAR(got.b, over(want.b), 1) << i << ": " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace engine
