/*
 * Runs QVImageDownloader against a loopback server and checks what reaches the delegate and what
 * lands in the writable folder. The server's handler picks a reply by path, and finishTransfers()
 * drives the HTTP client and the picture cache until both are idle; only then does a test look at
 * the outcome. A width of 0 stands for no picture. Two checks go past the downloader, to
 * QVPictureCache::readFace and isSafeFileName.
 */
#include <map>

#include "engine/src/files/Files.h"
#include "engine/src/render/Picture.h"
#include "framework/src/network/client/QVImageDownloader.h"
#include "framework/tests/support/FrameworkTest.h"
#include "framework/tests/support/LoopbackServer.h"

namespace qv {
namespace {

constexpr int kWidth = 8;

// Counts its references without deleting itself, so a test can keep it on the stack or in a
// vector. Exactly one reference must be held during the callback.
struct Delegate final : QVImageDownloaderDelegate {
    void pictureDownloaded(const std::string&, const engine::Picture& picture) override {
        EXPECT_EQ(references, 1);
        widths.push_back(picture.getWidth());
    }
    void retain() override { ++references; }
    void release() override { --references; }

    int references = 0;
    std::vector<int> widths;
};

class ImageDownloader : public FrameworkTest {
protected:
    ImageDownloader() {
        engine::Picture(kWidth, 4, {200, 30, 30, 255}).save(m_folder / "source.png");
        // One refused name climbs out by way of "fb-/..", which the file system resolves only if
        // that folder exists; without it the write would fail by itself and the test would pass
        // for the wrong reason.
        std::filesystem::create_directories(m_writable / "fb-");
        engine::Files::shared().setWritableFolder(m_writable);
    }

    /// Answers the width of the picture that the delegate was handed.
    int download(const std::string& path, const std::string& fileName) {
        Delegate delegate;
        engine::makeRef<QVImageDownloader>(&delegate, m_server.getUrl(path), fileName)->start();
        // The delegate lives in this frame, so the transfer has to end before the return; the
        // count of 0 shows that it was let go.
        finishTransfers();
        EXPECT_EQ(delegate.references, 0);
        EXPECT_EQ(delegate.widths.size(), 1u);
        return delegate.widths.at(0);
    }

    static std::string pngOf(int width, int height) {
        return *engine::Picture(width, height, {90, 90, 200, 255}).encode(engine::Picture::Encoding::Png);
    }
    static std::string jpegOf(int width, int height) {
        return *engine::Picture(width, height, {90, 90, 200, 255}).encode(engine::Picture::Encoding::Jpeg);
    }
    /// A sound small picture, which the decoder would take, followed by bytes up to one beyond the bound.
    static std::string paddedPng() {
        std::string bytes = pngOf(kWidth, 4);
        bytes.resize(QVPictureCache::kMaxFaceBytes + 1);
        return bytes;
    }

    const std::filesystem::path m_writable = m_folder / "writable";
    /// Bodies by path; any other path gets the source picture.
    std::map<std::string, std::string> m_bodies;
    // Declared last and so destroyed first: its thread is joined before m_bodies, which the
    // handler reads on a server thread, goes away.
    LoopbackServer m_server{[this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (request.path == "/page") return {"<html>"};
        if (m_bodies.contains(request.path)) return {m_bodies.at(request.path)};
        // The 404 still carries a sound picture, which tells the effect of the status apart from
        // that of a bad body.
        return {*engine::readFile(m_folder / "source.png"), request.path == "/gone" ? 404 : 200};
    }};
};

TEST_F(ImageDownloader, StoresThePictureOnceInTheFormatOfItsName) {
    EXPECT_EQ(download("/picture", "fb-1.jpg"), kWidth);
    EXPECT_TRUE(engine::readFile(m_writable / "fb-1.jpg").value_or("").starts_with("\xff\xd8"));
    EXPECT_EQ(m_server.getRequests().back().headers.at("User-Agent"), "test-agent");

    // These bytes are no picture, so a width of 8 can only come from the download, and their
    // survival shows that an existing file is not written over.
    engine::writeFileAtomically(m_writable / "fb-1.jpg", "earlier");
    EXPECT_EQ(download("/picture", "fb-1.jpg"), kWidth);
    EXPECT_EQ(engine::readFile(m_writable / "fb-1.jpg"), "earlier");

    engine::makeRef<QVImageDownloader>(nullptr, m_server.getUrl("/picture"), "fb-2.jpg")->start();
    finishTransfers();
    EXPECT_TRUE(exists(m_writable / "fb-2.jpg"));
}

TEST_F(ImageDownloader, AFaceThatNoRowHoldsAnyMoreIsGivenUpAndOnlyAFewDownloadAtOnce) {
    constexpr int kRunning = QVImageDownloader::kMaxRunning;
    constexpr int kFaces = 2 * kRunning;
    const auto nameOf = [](int index) { return "fb-" + std::to_string(index) + ".jpg"; };
    std::vector<Delegate> delegates(kFaces);
    std::vector<QVPictureCache::Hold> holds;
    for (int index = 0; index < kFaces; ++index) {
        holds.push_back(QVPictureCache::shared().hold(nameOf(index)));
        engine::makeRef<QVImageDownloader>(&delegates[index], m_server.getUrl("/" + std::to_string(index)),
                                           nameOf(index), QVPictureCache::Need::WhileHeld)
            ->start();
    }
    // The rows of the first face under way and of all but the last that wait scroll away.
    for (int index = kRunning; index < kFaces - 1; ++index) holds[index] = {};
    // Were kRunning 4, faces 0 to 3 would start and 4 to 7 wait. Letting go of 4, 5, 6 and 0
    // leaves requests for 0, 1, 2, 3 and 7, but files for 1, 2, 3 and 7: face 0 was already asked
    // for, and its answer is dropped.
    holds[0] = {};
    finishTransfers();

    std::vector<std::string> asked;
    for (const LoopbackServer::Request& request : m_server.getRequests()) asked.push_back(request.path);
    std::vector<std::string> expected;
    for (int index = 0; index < kRunning; ++index) expected.push_back("/" + std::to_string(index));
    expected.push_back("/" + std::to_string(kFaces - 1));
    EXPECT_EQ(asked, expected);

    for (int index = 0; index < kFaces; ++index) {
        const bool isShown = (index > 0 && index < kRunning) || index == kFaces - 1;
        EXPECT_EQ(exists(m_writable / nameOf(index)), isShown) << index;
        // One entry each, so a face given up is reported too, once and with width 0.
        EXPECT_EQ(delegates[index].widths, std::vector<int>{isShown ? kWidth : 0}) << index;
        EXPECT_EQ(delegates[index].references, 0) << index;
    }
}

TEST_F(ImageDownloader, StoresNothingOfAFailureAndStillReports) {
    EXPECT_EQ(download("/page", "fb-1.jpg"), 0);
    EXPECT_EQ(download("/gone", "fb-1.jpg"), kWidth);
    EXPECT_FALSE(exists(m_writable / "fb-1.jpg"));
}

TEST_F(ImageDownloader, AFaceBeyondItsBoundsIsNoPictureAndStoresNothing) {
    constexpr int kSide = QVPictureCache::kMaxFaceSide;
    // The bound itself is still allowed; one pixel more on either side, or one byte more, is
    // refused.
    m_bodies = {{"/largest", pngOf(kSide, kSide)},
                {"/wide", pngOf(kSide + 1, 1)},
                {"/tall", jpegOf(1, kSide + 1)},
                {"/padded", paddedPng()}};
    const struct {
        const char* path;
        int width;
    } cases[] = {{"/largest", kSide}, {"/wide", 0}, {"/tall", 0}, {"/padded", 0}};
    for (const auto& [path, width] : cases) {
        const std::string name = std::string("fb-") + (path + 1) + ".jpg";
        EXPECT_EQ(download(path, name), width) << path;
        EXPECT_EQ(exists(m_writable / name), width != 0) << path;
    }
}

TEST_F(ImageDownloader, AStoredFileThatHoldsNoSoundFaceIsRemoved) {
    const struct {
        const char* name;
        std::string bytes;
        int width;
    } files[] = {{"sound.png", pngOf(kWidth, 4), kWidth},
                 {"empty.jpg", "", 0},
                 {"damaged.jpg", jpegOf(kWidth, 4).substr(0, 40), 0},
                 {"wide.jpg", jpegOf(QVPictureCache::kMaxFaceSide + 1, 1), 0},
                 {"padded.png", paddedPng(), 0}};
    for (const auto& [name, bytes, width] : files) {
        const std::filesystem::path path = m_writable / name;
        ASSERT_TRUE(engine::writeFileAtomically(path, bytes));
        EXPECT_EQ(QVPictureCache::readFace(path).value_or(engine::Picture()).getWidth(), width) << name;
        EXPECT_EQ(exists(path), width != 0) << name;
    }
    EXPECT_FALSE(QVPictureCache::readFace(m_writable / "missing.jpg"));
}

TEST_F(ImageDownloader, RefusesANameThatLeavesTheFolder) {
    const std::filesystem::path outside = m_folder / "outside.jpg";
    // These lead to the same place: one level up from m_writable, two levels up from "fb-", and an
    // absolute path, which replaces the folder it is appended to.
    for (const std::string name : {"../outside.jpg", "fb-/../../outside.jpg", outside.c_str()}) {
        EXPECT_EQ(download("/picture", name), kWidth);
        EXPECT_FALSE(exists(outside)) << name;
    }
    // The length is given because the text holds a zero byte: 10 + 1 + 4 = 15. Without it the
    // string would end after "PlumeoSave".
    EXPECT_FALSE(isSafeFileName(std::string("PlumeoSave\0.jpg", 15)));
}

}  // namespace
}  // namespace qv
