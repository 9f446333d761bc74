/*
 * Bakes tiny jobs into a temporary output and cache, and checks both the number of jobs run and
 * the files left behind.
 */
#include "tools/baker/src/Oven.h"
#include "tools/baker/tests/Workshop.h"

namespace baker {
namespace {

// The content doubles as the inputs, so changing it also changes the cache key.
Job job(const fs::path& output, const std::string& content) {
    return {{output}, content, [=] { return std::vector{content}; }};
}

class OvenTest : public Workshop {
protected:
    Oven m_oven{.output = m_folder / "output", .cache = m_folder / "cache", .version = "1"};
};

TEST_F(OvenTest, BakesOnlyWhatChangedAndRemovesWhatLostItsSource) {
    EXPECT_EQ(m_oven.bake({job("a", "1"), job("sub/b", "2"), job("c d", "3")}), 3);
    // With the cache gone, "a" can be skipped only because the output folder still holds it.
    fs::remove_all(m_oven.cache);

    EXPECT_EQ(m_oven.bake({job("a", "1"), job("sub/b", "new")}), 1);

    EXPECT_EQ(readFile(m_oven.output / "a"), "1");
    EXPECT_EQ(readFile(m_oven.output / "sub/b"), "new");
    EXPECT_FALSE(fs::exists(m_oven.output / "c d"));
}

TEST_F(OvenTest, TheCacheRestoresLostFilesButNotThoseOfAnotherVersion) {
    m_oven.bake({job("a", "1")});
    fs::remove(m_oven.output / "a");

    // No job runs: the file is copied back from the cache.
    EXPECT_EQ(m_oven.bake({job("a", "1")}), 0);
    EXPECT_EQ(readFile(m_oven.output / "a"), "1");
    m_oven.version = "2";
    EXPECT_EQ(m_oven.bake({job("a", "1")}), 1);
}

TEST_F(OvenTest, AFailedBakeLeavesNothingBehindThatTheNextWouldTrust) {
    const Job broken{{"broken"}, "", []() -> std::vector<std::string> { throw std::runtime_error("burnt"); }};
    m_oven.bake({job("a", "old")});
    // Jobs run in parallel, so "a" and "b" may or may not be written before the exception. The
    // next bake must restore "a" and remove "b" in either case.
    EXPECT_THAT([&] { m_oven.bake({job("a", "new"), job("b", ""), broken}); }, failsWith("burnt"));

    m_oven.bake({job("a", "old")});

    EXPECT_EQ(readFile(m_oven.output / "a"), "old");
    EXPECT_FALSE(fs::exists(m_oven.output / "b"));
}

TEST_F(OvenTest, RefusesTwoSourcesForOneFile) {
    // The clash is found while keys are collected, before anything is written.
    EXPECT_THAT([&] { m_oven.bake({job("a", "1"), job("a", "2")}); }, failsWith("two sources make a"));
}

}  // namespace
}  // namespace baker
