#include "framework/src/network/client/QVImageDownloader.h"

#include "engine/src/files/Files.h"
#include "engine/src/render/Picture.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/client/QVPictureCache.h"
#include "framework/src/platform/QVDevice.h"

namespace qv {

bool isSafeFileName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::optional<engine::Picture> QVImageDownloader::decode(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) return std::nullopt;
    return engine::Picture::decode(bytes, kMaxSide);
}

std::optional<engine::Picture> QVImageDownloader::readStored(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return std::nullopt;
    // The size first, so that a huge file is never read.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const auto bytes = !error && size <= kMaxBytes ? engine::readFile(path) : std::nullopt;
    auto picture = bytes ? decode(*bytes) : std::nullopt;
    if (!picture) std::filesystem::remove(path, error);
    return picture;
}

QVImageDownloader::QVImageDownloader(QVImageDownloaderDelegate* delegate, std::string url, std::string fileName)
    : m_delegate(delegate), m_fileName(std::move(fileName)), m_url(std::move(url)) {
    if (m_delegate) m_delegate->retain();
}

QVImageDownloader::~QVImageDownloader() {
    if (m_delegate) m_delegate->release();
}

void QVImageDownloader::fetch() {
    QVPictureCache::shared().read(m_fileName, [self = engine::Ref(this)](const engine::Picture& picture) {
        if (picture.isEmpty()) return self->start();
        if (self->m_delegate) self->m_delegate->pictureDownloaded(self->m_url, picture);
    });
}

void QVImageDownloader::start() {
    const auto request = engine::makeRef<QVHTTPRequest>();
    request->setRequestType(QVHTTPRequest::kHttpGet);
    request->setResponseCallback(this, [this](QVHTTPResponse* response) { imageDownloaded(response); });
    request->setUrl(m_url);
    request->setHeaders({"User-Agent: " + QVDevice::getUserAgent()});
    request->setMaxResponseSize(kMaxBytes);
    request->setSideTransfer(true);
    QVHTTPClient::getInstance()->send(request);
}

void QVImageDownloader::imageDownloaded(QVHTTPResponse* response) {
    QVPictureCache::shared().take(std::move(response->getResponseData()), m_fileName, response->isSucceed(),
                                  [self = engine::Ref(this)](const engine::Picture& picture) {
                                      if (self->m_delegate) self->m_delegate->pictureDownloaded(self->m_url, picture);
                                  });
}

}  // namespace qv
