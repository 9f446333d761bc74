/*
 * Builds the two kinds of banner at their natural size and stretches them to their parent on
 * entry. The image banner takes its size from the picture, the text banner has a fixed one and
 * lays out its text before the picture arrives. Both set their content size before they add the
 * click area, which copies it.
 */
#include "framework/src/network/adserver/QVAdServerBannerAds.h"

#include <algorithm>

#include "engine/src/render/Texture.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/MenuItem.h"
#include "framework/src/platform/QVDevice.h"

namespace qv {
namespace {

// Points, before the banner is stretched.
constexpr engine::Size kTextBannerSize = {320, 50};
constexpr float kFontSize = 14;
constexpr float kThumbnailSide = 38;
constexpr float kThumbnailMargin = 5;

}  // namespace

void QVAdServerBannerAd::onEnter() {
    QVAdServerAd::onEnter();
    const engine::Size room = getParent()->getContentSize();
    // Each axis has its own factor, so proportions may change: a 320 by 50 banner in a parent of
    // 640 by 75 is scaled by 2 and 1.5. The content size must not be zero by now.
    setScaleX(room.width / getContentSize().width);
    setScaleY(room.height / getContentSize().height);
}

engine::MenuItem* QVAdServerBannerAd::addClickArea() {
    return addButton(this, {{}, getContentSize()}, "onClick", [this] { onClick(); });
}

bool QVAdServerImageBannerAd::showPicture(engine::Texture* picture) {
    auto* sprite = engine::make<engine::Sprite>();
    sprite->setTexture(picture);
    sprite->setAnchorPoint({});
    // Has to precede addClickArea, or the tap area would have the old size.
    setContentSize(picture->getSize());
    addClickArea()->addChild(sprite);
    return true;
}

bool QVAdServerTextBannerAd::initWithJSON(const Json::Value& description) {
    // The base stores the description first; the colours and the text below are read from it.
    QVAdServerBannerAd::initWithJSON(description);
    setContentSize(kTextBannerSize);
    addChild(engine::make<engine::ColorLayer>(engine::withAlpha(getDescription().backgroundColor), kTextBannerSize));

    auto* label = engine::make<engine::Label>(getDescription().text, "Arial Rounded MT Bold", kFontSize);
    label->setDimensions(kTextBannerSize);
    label->setVerticalAlignment(engine::VerticalAlignment::Center);
    label->setAnchorPoint({});
    label->setColor(getDescription().textColor);
    addChild(label);
    return true;
}

bool QVAdServerTextBannerAd::showPicture(engine::Texture* picture) {
    const engine::Size size = picture->getSize();
    // Limited, or a large picture would push the thumbnails over the text.
    const float inset = std::min(size.width * QVDevice::getGLScale() / 2, kThumbnailSide) + kThumbnailMargin;
    // The inset is the distance of a thumbnail's centre from either end. At a screen scale of 2, a
    // picture 100 wide is limited to 38, plus 5 makes 43, so the centres lie at 43 and 277.
    for (const float x : {inset, kTextBannerSize.width - inset}) {
        auto* thumbnail = engine::make<engine::Sprite>();
        thumbnail->setTexture(picture);
        // Both sides become 38 whatever the picture's shape: 76 by 19 is scaled by 0.5 and 2.
        thumbnail->setScaleX(kThumbnailSide / size.width);
        thumbnail->setScaleY(kThumbnailSide / size.height);
        thumbnail->setPosition({x, kTextBannerSize.height / 2});
        addChild(thumbnail);
    }
    // Added after the text and the thumbnails, as an empty item over the whole banner.
    addClickArea();
    return true;
}

}  // namespace qv
