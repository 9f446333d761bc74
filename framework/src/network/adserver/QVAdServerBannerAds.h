#pragma once

#include "framework/src/network/adserver/QVAdServerAd.h"

namespace qv {

/// An ad that stretches to fill its parent as it enters the stage.
class QVAdServerBannerAd : public QVAdServerAd {
public:
    explicit QVAdServerBannerAd(QVAdServerSlot* slot) : QVAdServerAd(slot, kAdTypeBanner) {}

    void onEnter() override;

protected:
    /// Makes the whole banner answer a tap.
    engine::MenuItem* addClickArea();
};

/// A banner that is one picture.
class QVAdServerImageBannerAd : public QVAdServerBannerAd {
public:
    using QVAdServerBannerAd::QVAdServerBannerAd;

private:
    bool showPicture(engine::Texture* picture) override;
};

/// A line of text on a plain ground, between two copies of a thumbnail.
class QVAdServerTextBannerAd : public QVAdServerBannerAd {
public:
    using QVAdServerBannerAd::QVAdServerBannerAd;

    bool initWithJSON(const Json::Value& description) override;

private:
    bool showPicture(engine::Texture* picture) override;
};

}  // namespace qv
