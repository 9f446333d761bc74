#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

class FileWriterTest : public EngineTest {
protected:
    /// Holds the writer on the write of `name`, whose draft is a pipe that nobody reads yet, until `release`.
    void holdOn(const std::string& name) {
        ASSERT_EQ(mkfifo((m_folder / (name + ".tmp")).c_str(), 0600), 0);
        FileWriter::shared().write(m_folder / name, "held");
    }

    /// Reads the draft that the writer is held on, so that its write ends; a pipe cannot be synced, so it fails.
    void release(const std::string& name) {
        const int pipe = ::open((m_folder / (name + ".tmp")).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(pipe, 0);
        char buffer[64];
        while (::read(pipe, buffer, sizeof buffer) > 0) {
        }
        ::close(pipe);
    }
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
    EXPECT_EQ(countLogLines("Cannot write"), 2);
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

}  // namespace
}  // namespace engine
