#pragma once

#include <string>

#include "engine/src/core/Object.h"
#include "framework/src/network/client/QVPictureCache.h"

namespace engine {
class Picture;
}

namespace qv {

class QVHTTPResponse;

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
/// A picture is a friend's face, which `QVPictureCache` reads, decodes and stores off the frame, within its bounds for
/// a face. The delegate hears on a later frame.
class QVImageDownloader : public engine::Object {
public:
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
