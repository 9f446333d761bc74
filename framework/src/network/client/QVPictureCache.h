#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/src/core/Scheduler.h"
#include "engine/src/core/Worker.h"
#include "engine/src/render/Picture.h"

namespace qv {

/// Whether `name`, joined to a folder, names a file directly in that folder. Ask it of any name that holds text from
/// the network, before reading as well as before writing.
bool isSafeFileName(std::string_view name);

/// The friends' faces that downloads leave in the writable folder, as files named `kFilePrefix`, an id and ".jpg".
/// Every read, decode and write of one happens on a worker of the cache's own, as does the decoding of any other
/// downloaded picture, and its answer reaches the main thread on a later frame, which then only uploads the pixels. The
/// cache keeps at most `kMaxPictures` faces and `kMaxBytes`: past either, the faces used longest ago go first, except
/// those that a shown row holds. Whether a face comes from the network or from a file that a download left, bytes
/// beyond `kMaxFaceBytes`, a side beyond `kMaxFaceSide` or more scans than `engine::Picture::kMaxScans` make it no
/// picture, so that no face can fill the memory or hold the worker.
class QVPictureCache {
public:
    /// Bytes. Far more than any face, and no more than a picture within `kMaxFaceSide` can need.
    static constexpr std::size_t kMaxFaceBytes = 2 * 1024 * 1024;
    /// Pixels. Faces come 50 pixels wide and are shown at most 200 design pixels wide; this one decodes in a
    /// millisecond or two.
    static constexpr int kMaxFaceSide = 512;
    static constexpr const char* kFilePrefix = "fb-";
    /// Far more friends than a player ranks with.
    static constexpr std::size_t kMaxPictures = 2000;
    /// Bytes: two thousand faces of a real size, 2 or 3 KB each, take a sixth of it.
    static constexpr std::uintmax_t kMaxBytes = 32 * 1024 * 1024;

    /// Gets the picture, empty when there is none.
    using Done = std::function<void(const engine::Picture&)>;

    /// The faces that rows show, by file name, with how many rows show each. The worker reads it as it drops faces.
    struct Holders {
        std::mutex mutex;
        std::map<std::string, int> counts;  ///< Guarded by `mutex`.

        bool holds(const std::string& fileName);
    };

    /// Whether a job is still worth its work once no row holds its face. A row that scrolled away before its face came
    /// shows none, and asks again when it comes back, so that its decode, store and download can go.
    enum class Need { Always, WhileHeld };

    /// Keeps the face of one file name from being dropped while it lives.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        ~Hold();

    private:
        friend class QVPictureCache;
        Hold(std::weak_ptr<Holders> holders, std::string fileName);
        void drop();

        std::weak_ptr<Holders> m_holders;
        std::string m_fileName;
    };

    /// The face in `bytes`, or nothing when they are damaged or beyond the bounds above, or when `stop` is requested
    /// meanwhile. These two may run on any thread.
    static std::optional<engine::Picture> decodeFace(std::string_view bytes, const std::stop_token& stop = {});
    /// The face that a download stored at `path`, or nothing. A file there that holds none is removed, so that the
    /// next download can store a sound one in its place; one whose decoding was stopped is left.
    static std::optional<engine::Picture> readFace(const std::filesystem::path& path, const std::stop_token& stop = {});

    static QVPictureCache& shared();
    /// Drops the work under way and the answers that wait.
    static void resetForTests();

    /// The face stored as `fileName`, or an empty picture; a stored file that holds none is removed.
    /// With `Need::WhileHeld`, a face that no row holds by the time the worker comes to it is neither read nor
    /// decoded nor stored, and the answer is an empty picture.
    void read(const std::string& fileName, Done done, Need need = Need::Always);
    /// Decodes downloaded `bytes` and, when `isToStore` and no file is there yet, stores them as `fileName`.
    void take(std::string bytes, const std::string& fileName, bool isToStore, Done done, Need need = Need::Always);
    /// Decodes the `bytes` of a picture that is no face, such as an ad's, within `maxSide` pixels, and stores nothing.
    void decode(std::string bytes, int maxSide, Done done);
    Hold hold(const std::string& fileName);
    /// Whether a row holds the face of `fileName`.
    bool isHeld(const std::string& fileName) const { return m_holders->holds(fileName); }
    /// Replaces `kMaxPictures` and `kMaxBytes` for the stores that follow.
    void setBounds(std::size_t pictures, std::uintmax_t bytes);

    /// Whether work or an answer waits.
    bool isBusy() const { return m_worker->isBusy(); }
    /// Waits for the work given so far and hands over its answers, as a frame would.
    void finish();

private:
    QVPictureCache();

    /// What the worker knows of the stored faces, read from the folder at its first job there.
    struct Index {
        struct Entry {
            std::uintmax_t bytes = 0;
            std::filesystem::file_time_type lastUse;
        };
        std::optional<std::filesystem::path> folder;
        std::map<std::string, Entry> entries;
        std::uintmax_t bytes = 0;

        void open(const std::filesystem::path& path);
        void use(const std::filesystem::path& path);
        void forget(const std::string& fileName);
        void trim(Holders& holders, std::size_t maxPictures, std::uintmax_t maxBytes);
    };

    /// Gives up, with an empty picture, once its token asks it to stop.
    using Work = std::function<engine::Picture(Index&, const std::stop_token&)>;
    void submit(Work work, Done done);
    void answer(std::uint64_t job, const engine::Picture& picture);

    /// Runs the worker's answers on the main thread.
    engine::Scheduler m_answers;
    engine::Subscription m_answering;
    std::shared_ptr<Holders> m_holders = std::make_shared<Holders>();
    std::map<std::uint64_t, Done> m_waiting;
    std::uint64_t m_lastJob = 0;
    std::size_t m_maxPictures = kMaxPictures;
    std::uintmax_t m_maxBytes = kMaxBytes;
    /// Touched on the worker's thread only.
    Index m_index;
    /// Last, so that it stops before what its jobs use goes.
    std::unique_ptr<engine::Worker> m_worker;
};

}  // namespace qv
