/*
 * Checks how a mixer blends 16-bit sounds into one stereo stream, by playing sounds of known
 * samples and comparing the mixed numbers. A test starts effects on its own mixer and pulls frames
 * by hand; those pulls are what moves the effects forward, so the number of frames asked for
 * decides which samples come next. The last test hands the pulling to a second thread while the
 * main one goes on changing the effects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

#include "engine/src/audio/Mixer.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAreArray;

Sound constant(std::int16_t value, std::size_t frames = 64) {
    return {.samples = std::vector<std::int16_t>(frames, value)};
}

/// Mono samples 1, 2, 3 and so on.
Sound ramp(std::size_t frames) {
    // The vector starts as zeros and is then overwritten from 1 up, so `ramp(3)` holds 1, 2, 3 and
    // a sample's value tells its position.
    Sound sound{.samples = std::vector<std::int16_t>(frames)};
    std::iota(sound.samples.begin(), sound.samples.end(), 1);
    return sound;
}

std::vector<std::int16_t> mix(Mixer& mixer, std::size_t frames) {
    // Two samples a frame, left then right. The -1 shows up in the result wherever the mixer
    // leaves a sample unwritten, so silence has to be written as zeros.
    std::vector<std::int16_t> stereo(2 * frames, -1);
    mixer.mix(stereo);
    return stereo;
}

/// The left side of each frame.
std::vector<std::int16_t> left(const std::vector<std::int16_t>& stereo) {
    std::vector<std::int16_t> samples;
    // Samples alternate between the sides, so the even indices are the left ones; the size must be
    // even.
    for (std::size_t i = 0; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
    return samples;
}

/// Both sides of `frames` mono samples.
std::vector<std::int16_t> onBothSides(const std::vector<std::int16_t>& samples) {
    std::vector<std::int16_t> stereo;
    for (const std::int16_t sample : samples) stereo.insert(stereo.end(), {sample, sample});
    return stereo;
}

TEST(MixerTest, EffectsAddUpAtTheEffectsVolumeEvenWhilePlaying) {
    Mixer mixer;
    EXPECT_THAT(mix(mixer, 8), Each(0));
    const Sound quiet = constant(1000);
    const Sound loud = constant(3000);
    mixer.play(quiet, true);
    mixer.play(loud, true);
    EXPECT_THAT(mix(mixer, 8), Each(4000));

    // The change reaches effects that already play: 1000 + 3000 = 4000, halved to 2000.
    mixer.setVolume(0.5f);
    EXPECT_THAT(mix(mixer, 8), Each(2000));
    mixer.setVolume(0);
    EXPECT_THAT(mix(mixer, 8), Each(0));
}

TEST(MixerTest, ASumBeyondSixteenBitsIsClippedNotWrapped) {
    struct Case {
        std::int16_t first, second, mixed;
    };
    // The sums are 60000, -60000, -1 and 32767. The first two are held at the ends of the range,
    // the third shows that opposite signs cancel instead of being clipped one by one, and the last
    // just fits.
    for (const auto [first, second, mixed] : {Case{30000, 30000, 32767}, Case{-30000, -30000, -32768},
                                              Case{32767, -32768, -1}, Case{20000, 12767, 32767}}) {
        // A new mixer for each pair, or the 64-frame sounds of the pair before, of which 4 frames
        // are heard, would still add to the sum.
        Mixer mixer;
        const Sound one = constant(first);
        const Sound other = constant(second);
        mixer.play(one, false);
        mixer.play(other, false);
        EXPECT_THAT(mix(mixer, 4), Each(mixed)) << first << " + " << second;
    }
}

TEST(MixerTest, AMonoSoundPlaysOnBothSidesAndAStereoOneKeepsItsSides) {
    Mixer mixer;
    const Sound mono = {.samples = {100, 200}};
    const Sound stereo = {.samples = {1, -1, 2, -2}, .channels = 2};
    mixer.play(mono, false);
    mixer.play(stereo, false);
    // Frame by frame: 100 + 1 and 100 - 1, then 200 + 2 and 200 - 2. The third frame lies past the
    // end of both sounds and is silent.
    EXPECT_THAT(mix(mixer, 3), ElementsAreArray<std::int16_t>({101, 99, 202, 198, 0, 0}));
}

TEST(MixerTest, ALoopWrapsRoundAcrossBuffersAndAOneShotEndsInSilence) {
    Mixer mixer;
    const Sound short_ = ramp(3);
    const EffectId once = mixer.play(short_, false);
    EXPECT_THAT(mix(mixer, 5), ElementsAreArray(onBothSides({1, 2, 3, 0, 0})));
    EXPECT_THAT(mix(mixer, 2), Each(0));

    // A sound longer than the mixer's block of frames, looped in buffers of odd lengths.
    const Sound long_ = ramp(300);
    mixer.play(long_, true);
    std::vector<std::int16_t> played;
    // Together 1037 frames. The first buffer wraps twice within itself, the second is a single
    // frame, and the third crosses the wrap at frame 900, so the position must carry over from one
    // call to the next.
    for (const std::size_t frames : {700, 1, 299, 37}) {
        const auto samples = left(mix(mixer, frames));
        played.insert(played.end(), samples.begin(), samples.end());
    }
    ASSERT_EQ(played.size(), 1037u);
    // Frame 299 holds 300 and frame 300 holds 1 again. The assertion ends the test at the first
    // wrong frame instead of reporting the rest.
    for (std::size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], static_cast<std::int16_t>(i % 300 + 1)) << i;

    // The ended one-shot's id no longer names anything.
    mixer.stop(once);
    // Frame 1037 of the loop: 1037 % 300 + 1 = 138. The loop went on undisturbed by the stop with
    // the old id.
    EXPECT_EQ(left(mix(mixer, 1)), std::vector<std::int16_t>{138});
}

TEST(MixerTest, APausedEffectResumesWhereItWas) {
    Mixer mixer;
    const Sound sound = ramp(10);
    const EffectId id = mixer.play(sound, false);
    EXPECT_EQ(left(mix(mixer, 2)), (std::vector<std::int16_t>{1, 2}));
    mixer.setPaused(id, true);
    // These four silent frames must not use up the sound, which goes on with 3 afterwards.
    EXPECT_THAT(mix(mixer, 4), Each(0));
    mixer.setPaused(id, false);
    EXPECT_EQ(left(mix(mixer, 2)), (std::vector<std::int16_t>{3, 4}));
}

TEST(MixerTest, AnIdActsOnItsOwnEffectOnly) {
    Mixer mixer;
    const Sound first = constant(10);
    const Sound second = constant(1000);
    const EffectId stopped = mixer.play(first, true);
    mixer.stop(stopped);
    const EffectId playing = mixer.play(second, true);
    EXPECT_NE(playing, stopped);

    // The stopped effect's channel went to the one that plays now.
    mixer.stop(stopped);
    // Neither the old id nor `kNoEffect` may reach the effect that plays now; if one did, the mix
    // below would be 0 instead of 1000.
    mixer.setPaused(stopped, true);
    mixer.setPaused(kNoEffect, true);
    mixer.stop(kNoEffect);
    EXPECT_THAT(mix(mixer, 4), Each(1000));
    mixer.stop(playing);
    EXPECT_THAT(mix(mixer, 4), Each(0));
}

TEST(MixerTest, SuspensionHoldsEveryEffectAndEachOnesPauseOutlastsIt) {
    Mixer mixer;
    const Sound paused = constant(1);
    const Sound playing = ramp(10);
    const Sound startedMeanwhile = constant(1000);
    // Paused before the first mix. Its samples are 1, so if it sounded by mistake the sums below
    // would be one too high.
    mixer.setPaused(mixer.play(paused, true), true);
    mixer.play(playing, false);
    EXPECT_EQ(left(mix(mixer, 1)), std::vector<std::int16_t>{1});

    mixer.setSuspended(true);
    mixer.play(startedMeanwhile, false);
    EXPECT_THAT(mix(mixer, 4), Each(0));
    mixer.setSuspended(false);
    // The ramp goes on with 2 and 3, and the sound started during the suspension begins now: 1002
    // and 1003. Had lifting the suspension also lifted the pause, they would be 1003 and 1004.
    EXPECT_EQ(left(mix(mixer, 2)), (std::vector<std::int16_t>{1002, 1003}));
}

TEST(MixerTest, WhenEveryChannelIsBusyTheOldestOneShotGivesWayAndLoopsNever) {
    Mixer mixer;
    const Sound loop = constant(1);
    const Sound older = constant(100);
    const Sound newer = constant(200);
    const Sound latest = constant(1000);
    // Loops of value 1 fill the channels but two, so the mixed sum tells which effects are alive.
    for (int i = 0; i < Mixer::kChannelCount - 2; ++i) ASSERT_NE(mixer.play(loop, true), kNoEffect);
    const EffectId oldest = mixer.play(older, false);
    mixer.play(newer, false);

    ASSERT_NE(mixer.play(latest, false), kNoEffect);
    // The 100 of the older one-shot is missing from the sum: its place went to the latest.
    EXPECT_THAT(mix(mixer, 2), Each(Mixer::kChannelCount - 2 + 200 + 1000));
    mixer.setPaused(oldest, true);
    EXPECT_THAT(mix(mixer, 2), Each(Mixer::kChannelCount - 2 + 200 + 1000));

    // These two loops push out the remaining one-shots. With loops on all channels, a further
    // one-shot is refused and the sum is exactly the channel count.
    ASSERT_NE(mixer.play(loop, true), kNoEffect);
    ASSERT_NE(mixer.play(loop, true), kNoEffect);
    EXPECT_EQ(mixer.play(latest, false), kNoEffect);
    EXPECT_THAT(mix(mixer, 2), Each(Mixer::kChannelCount));
}

TEST(MixerTest, TheDeviceThreadMixesWhileTheMainThreadPlaysPausesAndStops) {
    Mixer mixer;
    const Sound one = constant(1, 100);
    const Sound two = constant(2, 7);
    std::atomic<bool> isDone = false;
    std::atomic<int> strays = 0;
    std::thread device([&] {
        while (!isDone) {
            // The values are 1 and 2, so two effects of one round give at most 3. A larger sample
            // means that an effect outlived its stop. The thread counts here, and the main thread
            // judges the count after the join.
            for (const std::int16_t sample : mix(mixer, 64)) strays += sample < 0 || sample > 3;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        // The remainders by 2, 3, 5 and 7 vary sound, looping, pause and suspension independently,
        // so the rounds meet many combinations of them.
        const EffectId first = mixer.play(i % 2 ? one : two, i % 3 == 0);
        const EffectId second = mixer.play(one, false);
        mixer.setPaused(first, i % 5 == 0);
        mixer.setSuspended(i % 7 == 0);
        mixer.stop(first);
        mixer.stop(second);
    }
    isDone = true;
    // The join comes before the last mix, so that two threads never mix at once, and before the
    // locals the thread refers to go away.
    device.join();
    // No more than the two effects of one round ever sounded together.
    EXPECT_EQ(strays, 0);
    // The last round, 1999, leaves the mixer unsuspended (1999 % 7 is 4), so this silence comes
    // from the stopped effects.
    EXPECT_THAT(mix(mixer, 8), Each(0));
}

}  // namespace
}  // namespace engine
