/*
 * Checks which faces QVPictureCache keeps on disk, by reading and storing through the shared cache
 * and then listing the folder. Planted files get their age from the last write time, which decides
 * who goes first when a bound is passed. Questions to the cache go through widthOf(), which lets
 * it finish before looking at the answer; 0 means no picture, -1 no answer at all.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/src/files/Files.h"
#include "engine/src/render/Picture.h"
#include "engine/tests/support/ProgressiveJpeg.h"
#include "framework/src/network/client/QVPictureCache.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using testing::UnorderedElementsAreArray;

class PictureCache : public FrameworkTest {
protected:
    PictureCache() { engine::Files::shared().setWritableFolder(m_folder); }

    /// A face in the folder, last used `hoursAgo` before now.
    void plant(const std::string& name, int hoursAgo) {
        ASSERT_TRUE(engine::writeFileAtomically(m_folder / name, m_face));
        std::filesystem::last_write_time(m_folder / name,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }

    /// The width of the picture that the cache answers, once it has; -1 for no answer.
    static int widthOf(const std::function<void(QVPictureCache::Done)>& ask) {
        std::optional<int> width;
        ask([&](const engine::Picture& picture) { width = picture.getWidth(); });
        // The answer must not come inside the call. finish() brings it, and has to run before the
        // return because the callback writes to this local.
        EXPECT_FALSE(width) << "answered within the frame";
        cache().finish();
        return width.value_or(-1);
    }
    static int read(const std::string& name) {
        return widthOf([&](QVPictureCache::Done done) { cache().read(name, std::move(done)); });
    }
    static int store(const std::string& name, const std::string& bytes) {
        return widthOf([&](QVPictureCache::Done done) { cache().take(bytes, name, true, std::move(done)); });
    }

    std::vector<std::string> listFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename());
        return names;
    }

    static QVPictureCache& cache() { return QVPictureCache::shared(); }

    const std::string m_face = *engine::Picture(6, 6, {40, 80, 120, 255}).encode(engine::Picture::Encoding::Jpeg);
};

TEST_F(PictureCache, PassingACountDropsTheFacesUsedLongestAgoButNeverAHeldOneNorAnotherFile) {
    for (const auto& [name, hoursAgo] :
         {std::pair{"fb-held.jpg", 9}, {"fb-1.jpg", 8}, {"fb-2.jpg", 7}, {"fb-3.jpg", 6}})
        plant(name, hoursAgo);
    plant("PlumeoSave", 10);
    std::optional<QVPictureCache::Hold> held = cache().hold("fb-held.jpg");
    cache().setBounds(3, QVPictureCache::kMaxBytes);

    EXPECT_EQ(read("fb-1.jpg"), 6);
    // Reading fb-1 has just made it recent. The store makes five faces for a bound of three, and
    // fb-held is spared though it is the oldest, so fb-2 and fb-3 go; PlumeoSave is neither
    // counted nor dropped.
    EXPECT_EQ(store("fb-new.jpg", m_face), 6);
    EXPECT_THAT(listFiles(), UnorderedElementsAreArray({"fb-held.jpg", "fb-1.jpg", "fb-new.jpg", "PlumeoSave"}));

    // Once let go, it is the oldest.
    held.reset();
    // Four faces again pass the bound of three, and the nine hours of fb-held now count.
    EXPECT_EQ(store("fb-newer.jpg", m_face), 6);
    EXPECT_THAT(listFiles(), UnorderedElementsAreArray({"fb-1.jpg", "fb-new.jpg", "fb-newer.jpg", "PlumeoSave"}));
}

TEST_F(PictureCache, AFaceForRowsIsLeftAloneOnceNoRowHoldsIt) {
    plant("fb-stored.jpg", 1);
    const QVPictureCache::Hold held = cache().hold("fb-held.jpg");
    const auto ask = [](const std::string& name, const std::string& bytes) {
        return widthOf([&](QVPictureCache::Done done) {
            // Empty bytes select a read from the folder, others a store.
            if (bytes.empty()) return cache().read(name, std::move(done), QVPictureCache::Need::WhileHeld);
            cache().take(bytes, name, true, std::move(done), QVPictureCache::Need::WhileHeld);
        });
    };
    EXPECT_EQ(ask("fb-stored.jpg", ""), 0);
    EXPECT_EQ(ask("fb-new.jpg", m_face), 0);
    EXPECT_EQ(ask("fb-held.jpg", m_face), 6);
    EXPECT_EQ(ask("fb-held.jpg", ""), 6);
    // Asked for without the condition, the file passed over above is still there and readable.
    EXPECT_EQ(read("fb-stored.jpg"), 6);
    EXPECT_THAT(listFiles(), UnorderedElementsAreArray({"fb-stored.jpg", "fb-held.jpg"}));
}

TEST_F(PictureCache, PassingTheBytesDropsFacesUntilTheRestFits) {
    for (int index = 0; index < 5; ++index) plant("fb-" + std::to_string(index) + ".jpg", 10 - index);
    // Room for three: with planted ages of 10, 9, 8, 7 and 6 hours plus the new face, fb-0, fb-1
    // and fb-2 have to go.
    cache().setBounds(QVPictureCache::kMaxPictures, m_face.size() * 3);
    EXPECT_EQ(store("fb-new.jpg", m_face), 6);
    EXPECT_THAT(listFiles(), UnorderedElementsAreArray({"fb-3.jpg", "fb-4.jpg", "fb-new.jpg"}));
}

TEST_F(PictureCache, AFaceThatCostsTooMuchToDecodeIsRefusedLikeADamagedOne) {
    // Made with the same 64 as the sound picture below, so it is refused for its cost and not for
    // its size.
    const std::string padded = engine::makeProgressiveJpeg(64, static_cast<int>(engine::Picture::kMaxScans));
    EXPECT_EQ(store("fb-padded.jpg", padded), 0);
    EXPECT_EQ(store("fb-damaged.jpg", m_face.substr(0, 30)), 0);
    EXPECT_EQ(store("fb-sound.jpg", engine::makeProgressiveJpeg(64, 8)), 64);
    EXPECT_THAT(listFiles(), UnorderedElementsAreArray({"fb-sound.jpg"}));

    // Written past the cache, so that read() meets such a file too: it must refuse it and remove
    // it.
    ASSERT_TRUE(engine::writeFileAtomically(m_folder / "fb-padded.jpg", padded));
    EXPECT_EQ(read("fb-padded.jpg"), 0);
    EXPECT_EQ(read("fb-sound.jpg"), 64);
    EXPECT_THAT(listFiles(), UnorderedElementsAreArray({"fb-sound.jpg"}));
}

}  // namespace
}  // namespace qv
