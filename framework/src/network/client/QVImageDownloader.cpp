#include "framework/src/network/client/QVImageDownloader.h"

#include <deque>
#include <utility>

#include "engine/src/files/Files.h"
#include "engine/src/render/Picture.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/platform/QVDevice.h"

namespace qv {

namespace {

/// The face downloads under way, and those that wait for a place among them, first asked first.
struct Line {
    int running = 0;
    std::deque<engine::Ref<QVImageDownloader>> waiting;
};

/// Never destroyed: what waits is counted, and counted objects cannot safely be destroyed at exit.
Line& line() {
    static Line* const s_line = new Line();
    return *s_line;
}

}  // namespace

QVImageDownloader::QVImageDownloader(QVImageDownloaderDelegate* delegate, std::string url, std::string fileName,
                                     QVPictureCache::Need need)
    : m_delegate(delegate), m_fileName(std::move(fileName)), m_url(std::move(url)), m_need(need) {
    if (m_delegate) m_delegate->retain();
}

QVImageDownloader::~QVImageDownloader() {
    // A request that the client dropped takes its download with it; the next start fills the place.
    if (m_isRunning) --line().running;
    if (m_delegate) m_delegate->release();
}

void QVImageDownloader::resetForTests() {
    line() = {};
}

void QVImageDownloader::fetch() {
    QVPictureCache::shared().read(
        m_fileName,
        [self = engine::Ref(this)](const engine::Picture& picture) {
            if (!picture.isEmpty() || !self->isNeeded()) return self->tell(picture);
            self->start();
        },
        m_need);
}

void QVImageDownloader::start() {
    line().waiting.emplace_back(this);
    startWaiting();
}

void QVImageDownloader::startWaiting() {
    Line& waiting = line();
    while (waiting.running < kMaxRunning && !waiting.waiting.empty()) {
        const engine::Ref<QVImageDownloader> next = std::move(waiting.waiting.front());
        waiting.waiting.pop_front();
        if (next->isNeeded()) {
            next->send();
        } else {
            next->tell(engine::Picture());
        }
    }
}

void QVImageDownloader::send() {
    m_isRunning = true;
    ++line().running;
    const auto request = engine::makeRef<QVHTTPRequest>();
    request->setRequestType(QVHTTPRequest::kHttpGet);
    request->setResponseCallback(this, [this](QVHTTPResponse* response) { imageDownloaded(response); });
    request->setUrl(m_url);
    request->setHeaders({"User-Agent: " + QVDevice::getUserAgent()});
    request->setMaxResponseSize(QVPictureCache::kMaxFaceBytes);
    request->setSideTransfer(true);
    QVHTTPClient::getInstance()->send(request);
}

void QVImageDownloader::imageDownloaded(QVHTTPResponse* response) {
    if (std::exchange(m_isRunning, false)) --line().running;
    // The bytes go at once rather than wait for the worker behind the faces that rows still show.
    if (isNeeded()) {
        QVPictureCache::shared().take(
            std::move(response->getResponseData()), m_fileName, response->isSucceed(),
            [self = engine::Ref(this)](const engine::Picture& picture) { self->tell(picture); }, m_need);
    } else {
        tell(engine::Picture());
    }
    startWaiting();
}

bool QVImageDownloader::isNeeded() const {
    return m_need == QVPictureCache::Need::Always || QVPictureCache::shared().isHeld(m_fileName);
}

void QVImageDownloader::tell(const engine::Picture& picture) {
    if (m_delegate) m_delegate->pictureDownloaded(m_url, picture);
}

}  // namespace qv
