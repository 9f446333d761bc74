#pragma once

#include "framework/src/network/adserver/QVAdServerAd.h"

namespace qv {

/// A framed picture at the centre of its parent, over a backdrop that takes every other tap on the view. The picture
/// is doubled, halved or turned to suit the view, and the ad is invalid when it fits in no way.
class QVAdServerInterstitialAd : public QVAdServerAd {
public:
    explicit QVAdServerInterstitialAd(QVAdServerSlot* slot);

    void showCloseButton();
    void close() { removeFromParent(); }
    /// What a tap on the backdrop does.
    void voidClick() {}
    void createCloseButton() {}
    void onFadeInComplete() {}

    void onEnter() override;

private:
    bool showPicture(engine::Texture* picture) override;
    void addCloseButton(engine::Point center);

    /// Its origin is the centre of the ad.
    engine::Ref<Node> m_container = engine::makeRef<Node>();
    engine::Ref<Node> m_closeMenu;
};

}  // namespace qv
