/*
 * Turns recipes into samples and measures them: level, peak, pitch, ends and steepest step. One
 * test reads the game's own recipes; the others write a short one through play(), which loads it
 * back from the test's folder.
 */
#include <cmath>
#include <numeric>

#include "tools/baker/src/Synthesiser.h"
#include "tools/baker/tests/Workshop.h"

namespace baker {
namespace {

/// The RMS of the loudest tenth of a second, in decibels below full scale.
double levelOf(const Samples& samples) {
    constexpr ptrdiff_t kWindow = kSampleRate / 10;
    double most = 0;
    // Windows overlap by three quarters, so a loud moment is not split between two. Those cut
    // short by the end are still divided by kWindow, as if silence followed.
    for (ptrdiff_t start = 0; start < std::ssize(samples); start += kWindow / 4) {
        const auto first = samples.begin() + start;
        most = std::max(most, std::inner_product(first, first + std::min(kWindow, samples.end() - first), first, 0.0));
    }
    // The sum is of squares, hence 10 and not 20: a full-scale sine has a mean square of 0.5,
    // about -3 dB.
    return 10 * std::log10(most / kWindow);
}

class SoundTest : public Workshop {
protected:
    Samples play(const std::string& recipe) {
        writeFile(m_folder / "test.sounds", recipe);
        return synthesise(loadRecipes(m_folder).at(0));
    }
};

TEST_F(SoundTest, TheGamesSoundsAreLevelUnclippedAndBeginAndEndAtRest) {
    const std::vector<Recipe> recipes = loadRecipes(ASSET_SOURCES "/sounds");
    ASSERT_FALSE(recipes.empty());
    for (const Recipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        const Samples samples = synthesise(recipe);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_NEAR(levelOf(samples), recipe.loopLength > 0 ? -18 : -15.5, 3);
        EXPECT_LT(std::max(-lowest, highest), 0.9);
        EXPECT_NEAR(samples.front(), 0, 0.002);
        EXPECT_NEAR(samples.back(), 0, 0.002);
    }
}

TEST_F(SoundTest, NotesSoundAtTheirPitchOneStepApart) {
    const Samples samples = play("sound a\n sine A4,Bb5 step=1 for=1");
    // Must hold before the loop, since it keeps the index into `cycles` at 0 or 1.
    ASSERT_EQ(samples.size(), 2u * kSampleRate);
    int cycles[2] = {};
    // A sine crosses zero upwards once a cycle, so one second's crossings are its pitch in hertz.
    for (size_t i = 1; i < samples.size(); ++i) cycles[i / kSampleRate] += samples[i - 1] < 0 && samples[i] >= 0;

    EXPECT_NEAR(cycles[0], 440, 2);
    EXPECT_NEAR(cycles[1], 932, 2);
}

TEST_F(SoundTest, NeitherANoteCutShortNorALoopOutOfStepClicks) {
    // 100 Hz for 0.1025 s is 10.25 cycles, and 100.5 Hz for 0.5 s is 50.25: both would stop a
    // quarter cycle in, at the sine's peak.
    for (const char* recipe : {"sound a\n sine 100,100 step=0.0525 for=0.1025", "loop a 0.5\n sine 100.5"}) {
        const Samples samples = play(recipe);
        // The step from the last sample back to the first is the one a loop makes when it repeats.
        double steepest = std::abs(samples.front() - samples.back());
        for (size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LT(steepest, 0.02) << recipe;
    }
}

TEST_F(SoundTest, AFaultyRecipeIsReportedWithItsLine) {
    for (const std::string line : {"kazoo 440", "sine", "sine H2", "sine >", "sine 440 for=0", "sine 440 vibrato=3"})
        EXPECT_THAT([&] { play("sound a\n" + line); }, failsWith("test.sounds:2: ")) << line;
}

}  // namespace
}  // namespace baker
