#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/src/render/PackedPicture.h"
#include "engine/src/render/Picture.h"

namespace engine {

/// Reads, decodes and packs picture files ahead of their use, on a few lasting threads, in the order asked. The main
/// thread takes each result when it needs it: a file no thread has begun is decoded there and then, rather than after
/// the others in line, and one that a thread is decoding is waited for. So only as many pictures as there are threads
/// are ever held at four bytes a pixel on their way to being packed, and dropping a file never waits for it.
///
/// A fork waits until every thread has started and none is amid a decoding, and no thread begins another until the fork
/// is done, so that no thread holds anything of the process's at that moment (the allocator's locks included). The
/// child has none of the threads: it starts threads of its own with its next file, and decodes on the spot a file it
/// takes that no thread had begun.
class PictureFetcher {
public:
    /// A file packed where that does not show (`PackedPicture::suits`), or nothing if it could not be read or decoded.
    using Result = std::optional<std::variant<Picture, PackedPicture>>;

    /// The threads start with the first file.
    explicit PictureFetcher(int threadCount);
    /// Stops the decodings under way, drops the rest and waits for the threads.
    ~PictureFetcher();
    PictureFetcher(const PictureFetcher&) = delete;
    PictureFetcher& operator=(const PictureFetcher&) = delete;

    /// Nothing happens if the file is already on its way.
    void fetch(const std::string& file);
    bool contains(const std::string& file) const;
    /// The result of a file that was fetched; nothing at all if it was not.
    std::optional<Result> take(const std::string& file);
    /// Forgets the file: a thread that is decoding it is told to stop, and nobody waits for it.
    void drop(const std::string& file);
    void dropAll();

    /// Reads and packs a file on the calling thread. A PNG is packed as it is decoded, a row at a time, and only one
    /// that packing does not suit, or that lets nothing through, is held at four bytes a pixel, then decoded again:
    /// once for each file, since what each turned out to be is remembered for its next decoding.
    static Result read(const std::string& file, const std::stop_token& stop = {});

private:
    /// What a file's last decoding found it to be, which chooses the first attempt at its next.
    enum class Kind {
        Seen,    ///< Packed to four bits a channel; also a file not yet decoded.
        Opaque,  ///< Packed to five, six and five bits of colour.
        Veiled,  ///< Kept at eight bits.
    };

    struct Job {
        uint64_t id;
        bool isStarted = false;
        std::optional<Result> result;  ///< Once done.
        std::stop_source stop;
    };

    /// Apart, so that a forked child can leave its parent's threads behind, with the lock and the condition they share.
    struct State {
        mutable std::mutex mutex;
        std::condition_variable_any changed;
        std::map<std::string, Job> jobs;  ///< By file, until taken or dropped.
        std::deque<std::string> waiting;  ///< Files no thread has begun, oldest first.
        uint64_t lastId = 0;
        int runningCount = 0;    ///< Threads past their start, which a fork waits for as for a decoding.
        int decodingCount = 0;   ///< Threads amid a decoding.
        bool isForking = false;  ///< Then no thread begins a file.
        /// Last, so that they stop before the jobs go.
        std::vector<std::jthread> threads;
    };

    /// The file packed straight from its PNG, or nothing where the general way must decide.
    static std::optional<PackedPicture> readPacked(const std::string& file, std::string_view bytes,
                                                   const std::stop_token& stop);
    static Kind recall(const std::string& file);
    static void learn(const std::string& file, Kind kind);
    /// Only the files that turned out other than `Seen`; never destroyed, since threads may read it at exit.
    static std::map<std::string, Kind>& kinds();
    static void work(State& state, const std::stop_token& stop);
    static void prepareFork();
    static void resumeParent();
    static void startChild();
    /// In the child, with the parent's lock held: the jobs move to a state of their own.
    void leaveThreadsBehind();

    const int m_threadCount;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
