#pragma once

#include <string>
#include <string_view>

#include "engine/src/core/Object.h"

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
class QVImageDownloader : public engine::Object {
public:
    /// `delegate` may be null. Nothing is stored under a `fileName` that `isSafeFileName` refuses.
    QVImageDownloader(QVImageDownloaderDelegate* delegate, std::string url, std::string fileName);
    ~QVImageDownloader() override;

    void start();
    void imageDownloaded(QVHTTPResponse* response);

private:
    QVImageDownloaderDelegate* m_delegate;
    std::string m_fileName;
    std::string m_url;
};

}  // namespace qv
