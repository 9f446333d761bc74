#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>

#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

class FileWriterTest : public EngineTest {
protected:
    /// Holds the writer on the write of `name`, as another writer of that file would, until `release`.
    void holdOn(const std::string& name) {
        m_claims[name] = std::make_unique<FileClaim>(m_folder / name);
        FileWriter::shared().write(m_folder / name, "held");
    }

    void release(const std::string& name) { m_claims.erase(name); }

    /// A folder at the draft's name, which the writer does not remove, makes each write of `name` fail.
    void block(const std::string& name) const { std::filesystem::create_directory(m_folder / (name + ".tmp")); }
    void unblock(const std::string& name) const { std::filesystem::remove(m_folder / (name + ".tmp")); }

    std::map<std::string, std::unique_ptr<FileClaim>> m_claims;
};

TEST_F(FileWriterTest, WritesInTheOrderAskedAndAFileAskedTwiceWhileItWaitsOnceWithItsLatestBytes) {
    FileWriter& writer = FileWriter::shared();
    const auto save = m_folder / "save";
    holdOn("first");
    writer.write(save, "early");
    holdOn("second");
    writer.write(save, "late");
    EXPECT_TRUE(writer.isBusy());
    EXPECT_EQ(readFile(save), "late");

    release("first");
    while (writer.getPendingBytes(m_folder / "first")) std::this_thread::yield();
    // Held on the second file now: the early bytes were not written in their place, and the late ones come after it.
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_EQ(readFile(save), "late");

    release("second");
    writer.finish();
    EXPECT_FALSE(writer.isBusy());
    EXPECT_FALSE(writer.getPendingBytes(save));
    EXPECT_EQ(readFile(save), "late");
    EXPECT_EQ(readFile(m_folder / "second"), "held");
}

TEST_F(FileWriterTest, AFileReachedThroughALinkedFolderIsClaimedAsOne) {
    // Claimed as two, the second writer would remove the first one's draft and either could rename the other's.
    std::filesystem::create_directory(m_folder / "real");
    std::filesystem::create_directory_symlink("real", m_folder / "linked");
    auto claim = std::make_unique<FileClaim>(m_folder / "linked" / ".." / "linked" / "save");
    FileWriter::shared().write(m_folder / "real" / "save", "bytes");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "real" / "save"));

    claim.reset();
    FileWriter::shared().finish();
    EXPECT_EQ(readFile(m_folder / "real" / "save"), "bytes");
}

TEST_F(FileWriterTest, AWriteThatFailsIsKeptAndTriedAgainAtTheNextWriteAndAtTheEnd) {
    FileWriter& writer = FileWriter::shared();
    const auto save = m_folder / "save";
    const auto other = m_folder / "other";
    block("save");
    EXPECT_TRUE(writer.write(save, "first"));
    writer.finish();
    EXPECT_TRUE(writer.hasFailed(save));
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_EQ(readFile(save), "first");

    // Newer bytes take the place of the kept ones; the answer tells of the last attempt.
    EXPECT_FALSE(writer.write(save, "second"));
    writer.finish();
    EXPECT_EQ(readFile(save), "second");
    EXPECT_GE(countLogLines("Cannot write " + save.string()), 2);

    // Once the trouble is gone, the write of another file brings it along.
    unblock("save");
    EXPECT_TRUE(writer.write(other, "other"));
    while (writer.isBusy()) std::this_thread::yield();
    EXPECT_FALSE(writer.hasFailed(save));
    EXPECT_FALSE(writer.getPendingBytes(save));
    EXPECT_EQ(readFile(save), "second");
    EXPECT_EQ(readFile(other), "other");
    EXPECT_TRUE(writer.write(save, "third"));
}

TEST_F(FileWriterTest, AProcessThatExitsWritesWhatWaitsFirst) {
    const auto path = m_folder / "save";
    EXPECT_EXIT(
        {
            FileWriter::shared().write(path, std::string(1'000'000, 's'));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(path), std::string(1'000'000, 's'));
}

TEST_F(FileWriterTest, AProcessThatExitsTriesWhatFailedOnceMore) {
    const auto path = m_folder / "save";
    EXPECT_EXIT(
        {
            block("save");
            FileWriter::shared().write(path, "kept");
            FileWriter::shared().finish();
            if (std::filesystem::exists(path)) std::exit(1);
            unblock("save");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(path), "kept");
}

}  // namespace
}  // namespace engine
