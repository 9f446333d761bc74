/*
 * Checks how files are found, how they are replaced as a whole, and how the device's language is
 * chosen. The write tests go by what a reader finds at the file's name, before, during and after a
 * write that may fail. They also look at the draft, a neighbour with `.tmp` added to its name,
 * which a finished write must not leave behind.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

#include "engine/src/files/Files.h"
#include "engine/src/files/Language.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, SearchesTheSearchPathsInOrderAndThenTheRoot) {
    std::filesystem::create_directories(m_folder / "first/only-a-folder");
    std::filesystem::create_directories(m_folder / "second");
    // Each file contains its own path, so the bytes read tell which of the namesakes was found.
    for (const char* name : {"first/a", "second/a", "second/b", "a", "b", "c"}) writeFile(name, name);
    Files& files = Files::shared();
    files.setAssetRoot(m_folder);
    // The first path is relative to the root, the second absolute.
    files.setSearchPaths({"first", m_folder / "second"});

    EXPECT_EQ(files.read("a"), "first/a");
    EXPECT_EQ(files.read("b"), "second/b");
    EXPECT_EQ(files.read("c"), "c");
    EXPECT_EQ(files.read(m_folder / "a"), "a");
    // A folder of that name does stand in the first search path, but only files are found.
    for (const char* name : {"missing", "only-a-folder", ""}) EXPECT_FALSE(files.find(name)) << name;
}

TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const auto path = m_folder / "save";
    // The length keeps the null byte and what follows it: 3 + 1 + 5 = 9.
    const std::string old("old\0bytes", 9);
    ASSERT_TRUE(writeFileAtomically(path, old));

    // A limit on file sizes stands in for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. With the hard one left alone, the process may raise it again
    // afterwards.
    const rlimit small = {100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    // The 1000 bytes exceed the limit of 100 partway. The result is kept and checked later, so
    // that the limit is lifted before a test's output could run into it.
    const bool isWritten = writeFileAtomically(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(isWritten);
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(countLogLines("Cannot write"), 1);
    // The old file is the one entry left in the folder, so the draft was removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
    EXPECT_FALSE(writeFileAtomically(m_folder / "no-folder/save", "bytes"));
}

// Whatever stands at the draft's name or the file's, a write ends at once: it replaces it by a regular file of its own,
// writes nothing through a link, and fails only where a folder stands.
TEST_F(FilesTest, AWriteNeverOpensWhatStandsAtItsNames) {
    const auto path = m_folder / "save";
    const auto draft = m_folder / "save.tmp";
    const auto outside = m_folder / "outside";
    // The folder must stay last, as the checks below recognize it by its index, and the names in
    // `kinds` follow the same order.
    const std::function<void(const std::filesystem::path&)> things[] = {
        [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
        [&](const auto& at) { std::filesystem::create_symlink(outside, at); },
        [](const auto& at) { std::filesystem::create_symlink("/dev/null", at); },
        [](const auto& at) { std::filesystem::create_directory(at); },
    };
    const char* kinds[] = {"a FIFO", "a link to a file", "a link to a device", "a folder"};
    for (const bool isAtDraft : {true, false}) {
        for (std::size_t thing = 0; thing < std::size(things); ++thing) {
            SCOPED_TRACE(std::string(kinds[thing]) + (isAtDraft ? " at the draft's name" : " at the file's name"));
            // The round before may have left a folder, which a plain `remove` would refuse if it
            // were not empty. A link is removed itself, not what it points to.
            std::filesystem::remove_all(path);
            std::filesystem::remove_all(draft);
            writeFile("outside", "outside");
            if (isAtDraft) {
                // With the trouble at the draft's name, an old file stands at the real one, to
                // show that a failed write leaves it alone.
                ASSERT_TRUE(writeFileAtomically(path, "old"));
            }
            things[thing](isAtDraft ? draft : path);
            // A reader of the FIFO, so that a writer that opened it would not wait but fail.
            const int reader = ::open((isAtDraft ? draft : path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            // Only a regular file is read, through a link or not.
            if (!isAtDraft) {
                // Index 1 is the link to a file, the one thing here that can be read.
                EXPECT_EQ(readFile(path), thing == 1 ? std::optional<std::string>("outside") : std::nullopt);
            }

            const bool isFolder = thing == std::size(things) - 1;
            EXPECT_EQ(writeFileAtomically(path, "new"), !isFolder);
            if (reader >= 0) ::close(reader);
            std::optional<std::string> expected = "new";
            // A folder at the draft's name leaves the old file; one at the file's own name stays,
            // and there is nothing to read.
            if (isFolder) expected = isAtDraft ? std::optional<std::string>("old") : std::nullopt;
            EXPECT_EQ(readFile(path), expected);
            // Had the write gone through the link, it would have changed this file.
            EXPECT_EQ(readFile(outside), "outside");
            EXPECT_FALSE(std::filesystem::is_symlink(path));
        }
    }
}

TEST_F(FilesTest, AReaderNeverSeesAMixOfTwoWrites) {
    const auto path = m_folder / "save";
    // The versions differ in letter and length, so a mix of them or a cut-off one equals neither.
    const std::string versions[] = {std::string(200'000, 'a'), std::string(50'000, 'b')};
    // Written before the threads start, so that the reader finds a file from its first look. A
    // missing one would also fail the comparison.
    ASSERT_TRUE(writeFileAtomically(path, versions[0]));

    std::atomic<int> writersLeft = 2;
    const auto write = [&](const std::string& version) {
        for (int i = 0; i < 15; ++i) EXPECT_TRUE(writeFileAtomically(path, version));
        --writersLeft;
    };
    // Declared after all they use, so they are joined before it is destroyed, even when a failed
    // assertion leaves early.
    const std::jthread first(write, versions[0]), second(write, versions[1]);
    while (writersLeft > 0) {
        const auto bytes = readFile(path);
        ASSERT_TRUE(bytes == versions[0] || bytes == versions[1]);
    }
}

TEST(LanguageTest, FollowsTheLocaleUntilOneIsChosen) {
    // `LC_ALL`, `LANG` and the language expected. An empty `LC_ALL` gives way to `LANG`, while "C"
    // does not and means English. "fry" must not pass for French by its first two letters.
    const std::tuple<const char*, const char*, Language> cases[] = {
        {"", "fr_CA.UTF-8", Language::French}, {"de", "fr_FR", Language::German}, {"", "es@euro", Language::Spanish},
        {"C", "it_IT", Language::English},     {"", "fry_NL", Language::English}, {"", "", Language::English},
    };
    // Another test of this process may have chosen one.
    resetDeviceLanguageForTests();
    // It ranks between the other two variables and would hide `LANG`.
    unsetenv("LC_MESSAGES");
    for (const auto& [all, lang, language] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(getDeviceLanguage(), language) << all << ", " << lang;
    }
    // Both variables are empty after the last case, which alone would give English; the chosen
    // language goes before them.
    setDeviceLanguage(Language::Italian);
    EXPECT_EQ(getLanguageCode(getDeviceLanguage()), "it");
}

}  // namespace
}  // namespace engine
