/*
 * Runs the audio engine as a whole, from a sound's path to a playing effect, against SDL's dummy
 * driver. The tests judge it by the ids it returns, the volumes it reports and the lines it logs,
 * since nothing can be heard.
 */
#include <set>

#include "engine/src/audio/SdlAudio.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr const char* kSound = "plumeosounds/jet.wav";

/// The real device thread mixes throughout, on SDL's driver that plays into nothing.
class SdlAudioTest : public EngineTest {
protected:
    void SetUp() override {
        // Must come before the audio is opened, as SDL reads the variable when it picks its
        // driver. The 1 replaces a value set from outside.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_audio = SdlAudio::open();
        // A fatal failure in `SetUp` makes GoogleTest skip the test's body, which uses the pointer
        // unchecked.
        ASSERT_NE(m_audio, nullptr);
    }

    std::unique_ptr<SdlAudio> m_audio;
};

TEST_F(SdlAudioTest, AFileThatCannotBePlayedIsLoggedOnceAndPlaysNothing) {
    const std::string missing = "plumeosounds/none.wav";
    const std::string garbage = writeFile("garbage.wav", std::string(400, '\x5a'));
    // The length of 16 is given because the text contains null bytes, at which a plain C string
    // would end after five characters.
    const std::string headerOnly = writeFile("header.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
    for (const std::string& path : {missing, garbage, headerOnly}) {
        EXPECT_EQ(m_audio->playEffect(path), kNoEffect) << path;
        EXPECT_EQ(m_audio->playEffect(path, true), kNoEffect) << path;
        // Played twice, as a one-shot and as a loop, but logged once.
        EXPECT_EQ(countLogLines("Cannot play the sound " + path), 1) << path;
    }
    EXPECT_NE(m_audio->playEffect(kSound), kNoEffect);
    EXPECT_EQ(countLogLines("Cannot play the sound"), 3);
}

TEST_F(SdlAudioTest, AFloodOfEffectsAllPlayBesideALoopWithIdsOfTheirOwn) {
    std::set<EffectId> ids = {m_audio->playEffect(kSound, true)};
    for (int i = 0; i < 100; ++i) ids.insert(m_audio->playEffect(kSound));
    // One loop and 100 one-shots: a repeated id would make the set smaller than 101.
    EXPECT_EQ(ids.size(), 101u);
    EXPECT_FALSE(ids.contains(kNoEffect));

    m_audio->setSuspended(true);
    // Many of these ids may name effects that have ended or given way by now; pausing and stopping
    // them has to be harmless.
    for (const EffectId id : ids) m_audio->pauseEffect(id);
    m_audio->setSuspended(false);
    for (const EffectId id : ids) m_audio->stopEffect(id);
    EXPECT_NE(m_audio->playEffect(kSound, true), kNoEffect);
}

TEST_F(SdlAudioTest, TheVolumesAreClamped) {
    m_audio->setEffectsVolume(100);
    m_audio->setMusicVolume(-1);
    EXPECT_EQ(m_audio->getEffectsVolume(), 1);
    EXPECT_EQ(m_audio->getMusicVolume(), 0);
}

}  // namespace
}  // namespace engine
