#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <atomic>

#include "engine/src/audio/SdlAudio.h"
#include "engine/tests/support/EngineTest.h"

namespace {

// SDL's millisecond count, as the mixer and the engine read it. A test may pin it, and waits then move it on by their
// length; otherwise it is SDL's own.
std::atomic<bool> g_areTicksPinned = false;
std::atomic<Uint32> g_pinnedTicks = 0;

template <typename Function>
Function* findSdls(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" Uint32 SDL_GetTicks(void) {
    static auto* const getTicks = findSdls<Uint32()>("SDL_GetTicks");
    return g_areTicksPinned ? g_pinnedTicks.load() : getTicks();
}

extern "C" void SDL_Delay(Uint32 milliseconds) {
    static auto* const delay = findSdls<void(Uint32)>("SDL_Delay");
    delay(milliseconds);
    g_pinnedTicks += milliseconds;
}

namespace engine {
namespace {

constexpr const char* kSound = "plumeosounds/jet.wav";
constexpr int kAllChannels = -1;

class SdlAudioTest : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_audio = SdlAudio::open();
        ASSERT_NE(m_audio, nullptr);
    }
    ~SdlAudioTest() override { g_areTicksPinned = false; }

    /// SDL's count reads 0 until something waits, as in its first millisecond and whenever its 32 bits wrap.
    static void pinTicksAtZero() {
        g_pinnedTicks = 0;
        g_areTicksPinned = true;
    }

    std::unique_ptr<SdlAudio> m_audio;
};

TEST_F(SdlAudioTest, AnIdActsOnItsOwnEffectOnly) {
    const EffectId ended = m_audio->playEffect(kSound, true);
    m_audio->stopEffect(ended);
    const EffectId playing = m_audio->playEffect(kSound, true);
    const EffectId missing = m_audio->playEffect("plumeosounds/none.wav");
    EXPECT_EQ(missing, kNoEffect);

    m_audio->stopEffect(ended);
    m_audio->pauseEffect(missing);
    EXPECT_EQ(Mix_Playing(kAllChannels), 1);
    EXPECT_EQ(Mix_Paused(kAllChannels), 0);

    m_audio->stopEffect(playing);
    EXPECT_EQ(Mix_Playing(kAllChannels), 0);
}

TEST_F(SdlAudioTest, APausedEffectStaysPausedThroughTheBackground) {
    const EffectId paused = m_audio->playEffect(kSound, true);
    m_audio->playEffect(kSound, true);
    m_audio->pauseEffect(paused);

    m_audio->setSuspended(true);
    EXPECT_EQ(Mix_Paused(kAllChannels), 2);
    m_audio->setSuspended(false);
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);
    m_audio->resumeEffect(paused);
    EXPECT_EQ(Mix_Paused(kAllChannels), 0);
}

TEST_F(SdlAudioTest, APauseHoldsWhileSdlsCountReadsZero) {
    const EffectId paused = m_audio->playEffect(kSound, true);
    pinTicksAtZero();
    m_audio->pauseEffect(paused);
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);

    m_audio->playEffect(kSound, true);
    pinTicksAtZero();
    m_audio->setSuspended(true);
    EXPECT_EQ(Mix_Paused(kAllChannels), 2);
    pinTicksAtZero();
    m_audio->playEffect(kSound, true);
    EXPECT_EQ(Mix_Paused(kAllChannels), 3);

    m_audio->setSuspended(false);
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);
}

TEST_F(SdlAudioTest, AFloodOfEffectsAllPlayAndSpareTheLoop) {
    const EffectId loop = m_audio->playEffect(kSound, true);
    for (int i = 0; i < 100; ++i) ASSERT_NE(m_audio->playEffect(kSound), kNoEffect);

    m_audio->pauseEffect(loop);
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);
}

TEST_F(SdlAudioTest, TheVolumeIsClampedAndHoldsForLaterEffects) {
    m_audio->setEffectsVolume(0);
    m_audio->playEffect(kSound, true);
    EXPECT_EQ(Mix_Volume(kAllChannels, -1), 0);

    m_audio->setEffectsVolume(100);
    EXPECT_EQ(m_audio->getEffectsVolume(), 1);
    EXPECT_EQ(Mix_Volume(kAllChannels, -1), MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace engine
