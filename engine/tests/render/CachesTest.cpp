/*
 * Checks how long textures, sprite frames and bitmap fonts live in their shared caches, and when a
 * file is read again. The main device is to overwrite a picture on disk with a smaller one: a
 * width of 32 then means that the cache answered, and 8 that the file was read anew. Errors are
 * counted as well, since a missing or broken file may be reported just once however often it is
 * asked for.
 */
#include "engine/src/files/Files.h"
#include "engine/src/render/BitmapFont.h"
#include "engine/src/render/Picture.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/render/TextureCache.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

class CachesTest : public EngineTest {
protected:
    /// What a picture of the tests weighs in the cache, packed.
    static constexpr size_t kPictureBytes = 32 * 32 * 2;

    // Lets the caches find the files of a test by their bare names.
    CachesTest() { Files::shared().setSearchPaths({m_folder}); }

    // Writing a name again replaces the file on disk but leaves the caches as they are. A failed
    // save ends this helper alone, not the test that called it.
    void writePicture(const std::string& name, int side = 32) {
        ASSERT_TRUE(Picture(side, side).save(m_folder / name));
    }

    // Every atlas gets a picture of its own but the same single frame, bird.png, so that two
    // atlases compete for one name.
    void writeAtlas(const std::string& name) {
        writePicture(name + ".png");
        std::string frame;
        for (const auto& [key, value] : std::map<std::string, std::string>{{"x", "1"},
                                                                           {"y", "2"},
                                                                           {"width", "10"},
                                                                           {"height", "20"},
                                                                           {"left", "3"},
                                                                           {"top", "4"},
                                                                           {"sourceWidth", "50"},
                                                                           {"sourceHeight", "60"}}) {
            frame += "<key>" + key + "</key><integer>" + value + "</integer>";
        }
        writeFile(name + ".plist", "<plist><dict><key>texture</key><string>" + name + ".png</string>" +
                                       "<key>frames</key><dict><key>bird.png</key><dict>" + frame +
                                       "</dict></dict></dict></plist>");
    }

    TextureCache& m_textures = TextureCache::shared();
    SpriteFrameCache& m_frames = SpriteFrameCache::shared();
};

TEST_F(CachesTest, AnAtlasKeepsItsFramesWhenLoadedTwiceAndTheyOutliveIt) {
    writeAtlas("game");
    ASSERT_TRUE(m_frames.addAtlas("game.plist"));
    const Ref<SpriteFrame> frame = m_frames.getFrame("bird.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), (Rect{{1, 2}, {10, 20}}));
    // The file counts from the top and the offset from the bottom: 60 of source height, less 4
    // above and 20 of the frame, leaves 36 below.
    EXPECT_EQ(frame->getOffset(), (Point{3, 36}));
    EXPECT_EQ(frame->getSize(), (Size{50, 60}));

    m_frames.addAtlas("game.plist");
    // The same object, not an equal one, so sprites that hold it stay in step with the cache.
    EXPECT_EQ(m_frames.getFrame("bird.png"), frame);

    m_frames.removeAtlas("game.plist");
    m_textures.clear();
    runFrames();
    EXPECT_EQ(m_frames.findFrame("bird.png"), nullptr);
    // The frame held by the test keeps its texture alive, though both caches have let go of it.
    EXPECT_EQ(frame->getTexture()->getSize(), (Size{32, 32}));
}

TEST_F(CachesTest, ANameInTwoAtlasesLastsUntilBothAreRemoved) {
    for (const std::string name : {"first", "second"}) {
        writeAtlas(name);
        m_frames.addAtlas(name + ".plist");
    }
    // The atlas loaded first answers for the shared name, and the second takes over once the first
    // is gone.
    EXPECT_EQ(m_frames.getFrame("bird.png")->getTexture(), m_textures.get("first.png"));
    m_frames.removeAtlas("first.plist");
    EXPECT_EQ(m_frames.getFrame("bird.png")->getTexture(), m_textures.get("second.png"));
}

TEST_F(CachesTest, WhatIsMissingIsNamedOnce) {
    writeFile("broken.plist", "<plist><dict>");
    EXPECT_FALSE(m_frames.addAtlas("broken.plist"));
    // The second round must add no line to the log.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_frames.getFrame("ghost.png"), nullptr);
        EXPECT_EQ(m_frames.findFrame("quiet.png"), nullptr);
        EXPECT_EQ(m_textures.get("absent.png"), nullptr);
    }
    // One each for broken, ghost and absent. The lookup of quiet.png goes through findFrame, which
    // does not report what it lacks.
    EXPECT_EQ(m_errorLines.size(), 3u);
    for (const char* name : {"broken.plist", "ghost.png", "absent.png"}) EXPECT_EQ(countLogLines(name), 1) << name;
}

TEST_F(CachesTest, OnlyTheIdleTexturesBeyondTheBudgetAreReadAgain) {
    // Room for one idle picture: 32 * 32 pixels of two bytes are 2048.
    m_textures.setIdleBudget(kPictureBytes);
    const std::string names[] = {"held.png", "old.png", "recent.png", "new.png"};
    for (const std::string& name : names) writePicture(name);
    const Ref<Texture> held = m_textures.get("held.png");
    for (const std::string& name : names) {
        m_textures.get(name);
        // Frames pass between the requests, so that a texture nobody holds falls idle before the
        // next is loaded.
        runFrames();
    }

    // From here on the width tells a cached texture from a fresh one.
    for (const std::string& name : names) writePicture(name, 8);
    EXPECT_EQ(m_textures.get("held.png"), held);
    EXPECT_EQ(m_textures.get("recent.png")->getSize().width, 32);
    EXPECT_EQ(m_textures.get("old.png")->getSize().width, 8);
    // Removal makes the next request read the file, even while the test still holds the old
    // texture.
    m_textures.remove("held.png");
    EXPECT_EQ(m_textures.get("held.png")->getSize().width, 8);
}

TEST_F(CachesTest, PicturesFetchedAheadServeTheirAtlasAndFontAndWhatFailsIsStillNamedOnce) {
    writeAtlas("game");
    writePicture("page.png", 16);
    writeFile("font.fnt", "common lineHeight=12\npage id=0 file=\"page.png\"\n");
    // It starts with the signature of a PNG, but what follows cannot be decoded.
    writeFile("junk.png", "\x89PNG\r\n\x1a\n not a picture");
    m_frames.fetchAhead("game.plist");
    BitmapFont::fetchAhead("font.fnt");
    for (const char* name : {"junk.png", "absent.png"}) m_textures.fetchAhead(name);

    ASSERT_TRUE(m_frames.addAtlas("game.plist"));
    Texture* atlas = m_textures.get("game.png");
    // The frame and a direct request share one texture, so the picture fetched ahead is not made
    // twice.
    EXPECT_EQ(m_frames.getFrame("bird.png")->getTexture(), atlas);
    EXPECT_EQ(atlas->getSize(), (Size{32, 32}));
    ASSERT_NE(BitmapFont::get("font.fnt"), nullptr);
    EXPECT_EQ(BitmapFont::get("font.fnt")->getTexture()->getSize(), (Size{16, 16}));
    // Fetching what is already made changes nothing.
    m_textures.fetchAhead("game.png");
    EXPECT_EQ(m_textures.get("game.png"), atlas);

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_textures.get("junk.png"), nullptr);
        EXPECT_EQ(m_textures.get("absent.png"), nullptr);
    }
    // Two files fail, each fetched once and requested twice, and each leaves a single line.
    EXPECT_EQ(m_errorLines.size(), 2u);
    for (const char* name : {"junk.png", "absent.png"}) EXPECT_EQ(countLogLines(name), 1) << name;
}

// An atlas already unloaded has its picture go too, as a world's does once another is painted after a return.
TEST_F(CachesTest, AReleasedAtlasPictureGoesWithItsLastFrameInsteadOfStayingIdle) {
    // Four pictures fit and three are made, so none can go for want of room; what goes here goes
    // because it was released.
    m_textures.setIdleBudget(4 * kPictureBytes);
    for (const std::string name : {"kept", "released", "unloaded"}) {
        writeAtlas(name);
        ASSERT_TRUE(m_frames.addAtlas(name + ".plist"));
    }
    const Ref<Texture> kept = m_textures.get("kept.png");
    // Unloaded before the release, so its picture is already idle when releasePicture is called,
    // while that of "released" is still in use by its atlas.
    m_frames.removeAtlas("unloaded.plist");
    runFrames();
    // The last name was never loaded, and the call has to put up with that.
    for (const char* plist : {"released.plist", "unloaded.plist", "absent.plist"}) m_frames.releasePicture(plist);
    for (const std::string name : {"kept", "released"}) m_frames.removeAtlas(name + ".plist");
    runFrames();

    for (const std::string name : {"kept", "released", "unloaded"}) writePicture(name + ".png", 8);
    // Its picture was not released, and the test holds it besides.
    EXPECT_EQ(m_textures.get("kept.png"), kept);
    EXPECT_EQ(m_textures.get("released.png")->getSize().width, 8);
    EXPECT_EQ(m_textures.get("unloaded.png")->getSize().width, 8);
}

TEST_F(CachesTest, ARemovedOrClearedFetchIsReadAgain) {
    for (const std::string name : {"removed.png", "cleared.png"}) {
        writePicture(name);
        m_textures.fetchAhead(name);
        if (name == "removed.png") {
            m_textures.remove(name);
        } else {
            m_textures.clear();
        }
        // The fetch may have read the 32 wide picture already; after a remove or a clear that
        // result must not be served.
        writePicture(name, 8);
        EXPECT_EQ(m_textures.get(name)->getSize().width, 8) << name;
    }
}

}  // namespace
}  // namespace engine
