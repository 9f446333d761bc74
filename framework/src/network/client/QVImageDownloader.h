#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/src/core/Object.h"
#include "framework/src/network/client/QVPictureCache.h"

namespace engine {
class Picture;
}

namespace qv {

class QVHTTPResponse;

/// Whether `name`, joined to a folder, names a file directly in that folder. Ask it of any name that holds text from
/// the network, before reading as well as before writing.
bool isSafeFileName(std::string_view name);

class QVImageDownloaderDelegate {
public:
    /// Called whatever the outcome; `picture` is empty when the reply was no picture.
    virtual void pictureDownloaded(const std::string& url, const engine::Picture& picture) = 0;
    /// Must take and drop a reference on the implementing object, so that it outlives the download.
    virtual void retain() = 0;
    virtual void release() = 0;

protected:
    ~QVImageDownloaderDelegate() = default;
};

/// Fetches one picture, stores it in the writable folder unless the file is there already, and tells its delegate.
/// A picture is a friend's face: whether it comes from the network or from a file that a download left, bytes beyond
/// `kMaxBytes`, a side beyond `kMaxSide` or more scans than `engine::Picture::kMaxScans` make it no picture, so that no
/// face can fill the memory or hold the worker of `QVPictureCache`, which decodes and stores it off the frame. The
/// delegate hears on a later frame.
class QVImageDownloader : public engine::Object {
public:
    /// Bytes. Far more than any face, and no more than a picture within `kMaxSide` can need.
    static constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
    /// Pixels. Faces come 50 pixels wide and are shown at most 200 design pixels wide; this one decodes in a
    /// millisecond or two.
    static constexpr int kMaxSide = 512;

    /// The picture in `bytes`, or nothing when they are damaged or beyond the bounds above, or when `stop` is
    /// requested meanwhile. These two may run on any thread.
    static std::optional<engine::Picture> decode(std::string_view bytes, const std::stop_token& stop = {});
    /// The picture that a download stored at `path`, or nothing. A file there that holds none is removed, so that the
    /// next download can store a sound one in its place; one whose decoding was stopped is left.
    static std::optional<engine::Picture> readStored(const std::filesystem::path& path,
                                                     const std::stop_token& stop = {});

    /// `delegate` may be null. Nothing is stored under a `fileName` that `isSafeFileName` refuses. With
    /// `QVPictureCache::Need::WhileHeld`, the face is for a row that holds it: once no row does, what is left to do
    /// (the read, the download, the decode and the store) is given up, and the delegate gets an empty picture.
    QVImageDownloader(QVImageDownloaderDelegate* delegate, std::string url, std::string fileName,
                      QVPictureCache::Need need = QVPictureCache::Need::Always);
    ~QVImageDownloader() override;

    /// Downloads at once under way; the others wait for a place. A host answers faces faster than frames hand
    /// them over, so that without a bound every face asked for would wait in memory, downloaded.
    static constexpr int kMaxRunning = 8;
    /// Forgets the downloads under way and those that wait.
    static void resetForTests();

    /// The stored picture when it is a sound one, or else a download.
    void fetch();
    /// A download, once fewer than `kMaxRunning` are under way.
    void start();
    void imageDownloaded(QVHTTPResponse* response);

private:
    static void startWaiting();
    bool isNeeded() const;
    void send();
    void tell(const engine::Picture& picture);

    QVImageDownloaderDelegate* m_delegate;
    std::string m_fileName;
    std::string m_url;
    QVPictureCache::Need m_need;
    bool m_isRunning = false;
};

}  // namespace qv
