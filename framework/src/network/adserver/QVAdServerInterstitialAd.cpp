/*
 * Shows a picture as a framed poster in the middle of the view, with a backdrop behind it and a
 * close button on its corner. showPicture chooses zoom and rotation, then builds everything in
 * m_container, whose origin stands for the centre of the view. onEnter places that container and
 * starts the timers that reveal the button and close the ad.
 */
#include "framework/src/network/adserver/QVAdServerInterstitialAd.h"

#include <algorithm>

#include "engine/src/render/Texture.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/MenuItem.h"
#include "framework/src/platform/QVDevice.h"

namespace qv {
namespace {

using engine::make;
using engine::Size;

constexpr float kMargin = 15;                ///< Points, on each side of the picture.
constexpr Size kCloseButtonSize = {28, 28};  ///< Points, at a screen scale of 1.
constexpr engine::ColorA kBackdropColor = {255, 0, 0, 128};

struct Fit {
    float zoom;
    bool isTurned;

    // Sides are swapped before the zoom: 200 by 100, turned at zoom 2, becomes 200 by 400.
    Size apply(Size size) const { return (isTurned ? Size{size.height, size.width} : size) * zoom; }
};

// Tries each list in order and takes the first fit strictly smaller than the view. In a view of
// 320 by 480, a framed 200 by 100 fits as it is, fails doubled at 400 by 200, and is then taken
// doubled and turned. A framed 600 by 500 fails both upright and turned, and is halved to 300 by
// 250. Nothing comes back when even the half size is too large.
std::optional<Fit> chooseFit(Size framed) {
    const auto firstToFit = [framed](std::initializer_list<Fit> fits) -> std::optional<Fit> {
        for (const Fit& fit : fits) {
            const Size size = fit.apply(framed);
            if (size.width < engine::viewSize().width && size.height < engine::viewSize().height) return fit;
        }
        return std::nullopt;
    };
    // Only a picture that fits upright is ever doubled.
    if (firstToFit({{1, false}})) return firstToFit({{2, false}, {2, true}, {1, false}});
    return firstToFit({{1, true}, {0.5f, false}, {0.5f, true}});
}

// Shifts the origin by half the size, so a 260 by 200 area round the default centre starts at
// -130, -100.
engine::Rect centered(Size size, engine::Point center = {}) {
    return {center - size.center(), size};
}

}  // namespace

QVAdServerInterstitialAd::QVAdServerInterstitialAd(QVAdServerSlot* slot) : QVAdServerAd(slot, kAdTypeInterstitial) {
    addChild(m_container);
}

bool QVAdServerInterstitialAd::showPicture(engine::Texture* picture) {
    const float screenScale = QVDevice::getGLScale();
    const Size scaled = picture->getSize() * screenScale;
    // The margin is added before the fit is chosen, so it is zoomed with the picture: at zoom 2 it
    // is 30 on each side.
    const Size framed = {scaled.width + 2 * kMargin, scaled.height + 2 * kMargin};
    const auto fit = chooseFit(framed);
    // Leaves before any node is added; the caller then marks the ad invalid.
    if (!fit) return false;
    const Size frame = fit->apply(framed);

    auto* sprite = make<engine::Sprite>();
    sprite->setTexture(picture);
    sprite->setScale(screenScale * fit->zoom);
    sprite->setRotation(fit->isTurned ? 90 : 0);
    sprite->setPosition(frame.center());

    // Of these menus, the last added is the first offered a touch.
    Node* backdrop = addButton(m_container, centered(engine::viewSize()), "voidClick", [this] { voidClick(); });
    // The backdrop item covers the whole view, so taps beside the poster land on it and not on the
    // poster.
    backdrop->addChild(make<engine::ColorLayer>(kBackdropColor, engine::viewSize()));
    Node* poster = addButton(m_container, centered(frame), "onClick", [this] { onClick(); });
    poster->addChild(make<engine::ColorLayer>(engine::withAlpha(engine::kWhite), frame));
    poster->addChild(sprite);
    // The frame is centred on the container's origin, so half its size is the position of its
    // corner: a 260 by 200 frame has it at 130, 100.
    addCloseButton(frame.center());
    return true;
}

void QVAdServerInterstitialAd::addCloseButton(engine::Point center) {
    auto* cross = engine::Sprite::fromFile("adserver_close_button.png");
    // The larger screens get a finer picture, not a larger button.
    const Size size = kCloseButtonSize * QVDevice::getGLScale();
    // The width is at least 1, which avoids a division by zero. At a screen scale of 2 the button
    // is 56 wide, so a picture of 112 is scaled by 0.5.
    cross->setScale(size.width / std::max(cross->getContentSize().width, 1.f));
    cross->setPosition(size.center());

    Node* button = addButton(m_container, centered(size, center), "close", [this] { close(); });
    button->addChild(cross);
    // The menu made by addButton is kept, because hiding it hides the cross along with the button.
    m_closeMenu = button->getParent();
    m_closeMenu->setVisible(false);
}

void QVAdServerInterstitialAd::showCloseButton() {
    // The menu is null until showPicture has succeeded.
    if (m_closeMenu) m_closeMenu->setVisible(true);
}

void QVAdServerInterstitialAd::onEnter() {
    QVAdServerAd::onEnter();
    setContentSize(getParent()->getContentSize());
    m_container->setPosition(getContentSize().center());

    using Self = QVAdServerInterstitialAd;
    const QVAdServerDescription& description = getDescription();
    // The delay runs from the entry on stage, not from the download.
    scheduleOnce("showCloseButton", std::bind_front(&Self::showCloseButton, this), description.minTime);
    // Skipped for 0, which means no limit; scheduled regardless, the ad would close almost as soon
    // as it appeared.
    if (description.maxTime > 0) scheduleOnce("close", std::bind_front(&Self::close, this), description.maxTime);
}

}  // namespace qv
