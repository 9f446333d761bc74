/*
 * Takes an ad from its JSON description to a ready or invalid state, and reports what happens to
 * it. initWithJSON requests the pixel and the picture, the response is decoded elsewhere, and
 * pictureDecoded hands the texture to the subclass through showPicture. That last step sets either
 * m_isCached or m_isValid, which start as false and true, so an ad with neither changed is still
 * loading. A click sends its reports before it opens the link.
 */
#include "framework/src/network/adserver/QVAdServerAd.h"

#include "engine/src/core/Log.h"
#include "engine/src/render/Picture.h"
#include "engine/src/render/Texture.h"
#include "engine/src/widgets/Menu.h"
#include "framework/src/network/adserver/QVAdServerForms.h"
#include "framework/src/network/adserver/QVAdServerSlot.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/client/QVPictureCache.h"
#include "framework/src/platform/QVNetworkManager.h"

namespace qv {
namespace {

/// Bytes. An ad's picture fills the view at most, and a real one is a few hundred KiB.
constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
/// Pixels: the longest side of the largest view.
constexpr int kMaxPictureSide = 2048;
/// Bytes. The answer to a pixel or a click is not read, so it needs no more than a page.
constexpr std::size_t kMaxReportReplyBytes = 64 * 1024;

// With the defaults there is no target and no selector, so a report's answer reaches nobody. Only
// the picture request passes its own limit and callback.
void sendGet(const std::string& url, std::size_t maxResponseSize = kMaxReportReplyBytes,
             engine::Object* target = nullptr, QVHTTPRequest::Selector selector = {}) {
    const auto request = engine::makeRef<QVHTTPRequest>();
    request->setRequestType(QVHTTPRequest::kHttpGet);
    request->setUrl(url);
    request->setMaxResponseSize(maxResponseSize);
    request->setSideTransfer(true);
    request->setResponseCallback(target, std::move(selector));
    QVHTTPClient::getInstance()->send(request);
}

}  // namespace

QVAdServerAd::QVAdServerAd(QVAdServerSlot* slot, Type type) : m_type(type) {
    // A weak handle, so the ad does not prolong the life of its slot.
    if (slot) m_slot = slot->getHandle();
    // With the anchor at the origin and not ignored, the ad's position is that of its corner.
    setAnchorPoint({});
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);
}

bool QVAdServerAd::initWithJSON(const Json::Value& description) {
    // Must come before doPixel, which reads the stored description.
    m_description = QVAdServerDescription(description);
    doPixel();
    if (m_description.image) {
        sendGet(*m_description.image, kMaxPictureBytes, this, std::bind_front(&QVAdServerAd::requestFinished, this));
    } else {
        // An ad without a picture is marked invalid, yet the answer below is still true: callers
        // learn of it from getIsValid, not from the result.
        m_isValid = false;
    }
    return true;
}

// The response's bytes are moved out, so they can be taken only once. The callback holds a
// reference to the ad, which keeps it alive until the decoding ends, even if its slot has dropped
// it meanwhile.
void QVAdServerAd::requestFinished(QVHTTPResponse* response) {
    // Off the HTTP worker, so that no picture holds the transfers behind it, and off the frame, which then only
    // uploads the pixels.
    QVPictureCache::shared().decode(
        std::move(response->getResponseData()), kMaxPictureSide,
        [self = engine::Ref(this)](const engine::Picture& picture) { self->pictureDecoded(picture); });
}

void QVAdServerAd::pictureDecoded(const engine::Picture& picture) {
    engine::Texture* texture = picture.isEmpty() ? nullptr : engine::Texture::create(picture);
    // An empty picture gives a null texture, and showPicture may still refuse a good one, for
    // instance when it fits the view in no way. Both end as invalid.
    if (texture && showPicture(texture)) {
        m_isCached = true;
    } else {
        m_isValid = false;
    }
}

void QVAdServerAd::onClick() {
    doClickCount();
    doClickURL();
    doOpenLink();
}

void QVAdServerAd::doPixel() const {
    if (m_description.pixel) sendGet(*m_description.pixel);
}

void QVAdServerAd::doClickCount() const {
    if (m_description.clickCount) sendGet(*m_description.clickCount);
}

void QVAdServerAd::doClickURL() const {
    // A click report needs both the address and the campaign; with either one absent, nothing is
    // sent.
    if (!m_description.clickUrl || !m_description.campaignId) return;
    const std::optional<std::string> form = makeAdClickForm(m_description.slot, *m_description.campaignId);
    if (!form) {
        engine::logError("QVAdServerAd: the click of slot %i cannot be written as a query; it is not sent",
                         m_description.slot);
        return;
    }
    // The question mark is added here, so clickUrl has to come without a query. Slot 7 gives the
    // address followed by ?slotId=7&cid= and so on.
    sendGet(*m_description.clickUrl + '?' + *form);
}

void QVAdServerAd::doOpenLink() const {
    if (m_description.url) QVNetworkManager::sharedManager()->openURL(*m_description.url);
}

void QVAdServerAd::onEnter() {
    Layer::onEnter();
    // Set on the first entry and not cleared here, so it still holds after the ad has left the
    // stage.
    m_displayed = true;
}

// Nests the item in a menu and the menu in parent. The menu takes the area's origin and the item
// starts at the menu's own corner, so children added to the item use coordinates that begin at the
// area's corner. The menu can be reached as the item's parent.
engine::MenuItem* QVAdServerAd::addButton(Node* parent, engine::Rect area, std::string name,
                                          std::function<void()> action) {
    auto* item = engine::make<engine::MenuItem>();
    item->setAction([action = std::move(action)](Node*) { action(); }, std::move(name));
    item->setAnchorPoint({});
    item->setContentSize(area.size);

    auto* menu = engine::make<engine::Menu>(item);
    menu->setPosition(area.origin);
    menu->setContentSize(area.size);
    parent->addChild(menu);
    return item;
}

}  // namespace qv
