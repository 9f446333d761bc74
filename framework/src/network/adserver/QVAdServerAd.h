#pragma once

#include <memory>

#include "engine/src/scene/Layer.h"
#include "framework/src/network/adserver/QVAdServerDescription.h"

namespace engine {
class MenuItem;
class Picture;
class Texture;
}  // namespace engine

namespace qv {

class QVAdServerSlot;
class QVHTTPResponse;

/// An ad. It downloads its picture, builds itself round it, and is then ready for its slot to show.
class QVAdServerAd : public engine::Layer {
public:
    enum Type { kAdTypeBanner = 1, kAdTypeInterstitial = 3 };

    /// Reports the impression and asks for the picture.
    virtual bool initWithJSON(const Json::Value& description);
    /// Takes the picture's response, after which the ad is either ready or invalid, once the picture has decoded on
    /// a later frame.
    void requestFinished(QVHTTPResponse* response);
    /// Reports the click and opens the advertised address.
    virtual void onClick();

    // Each of these does nothing when the description lacks what it needs.
    void doPixel() const;
    void doClickCount() const;
    void doClickURL() const;
    void doOpenLink() const;

    /// Ready to be shown.
    bool getIsCached() const { return m_isCached; }
    /// Has been on stage.
    bool getDisplayed() const { return m_displayed; }
    /// False once it is known that the ad cannot be shown.
    bool getIsValid() const { return m_isValid; }
    Type getType() const { return m_type; }
    bool isInterstitial() const { return m_type == kAdTypeInterstitial; }
    /// The slot that built it; null once that has gone.
    QVAdServerSlot* getSlot() const { return m_slot.lock().get(); }
    const Json::Value& getJson() const { return m_description.json; }

    void onEnter() override;

protected:
    QVAdServerAd(QVAdServerSlot* slot, Type type);

    /// Adds the nodes that show the picture. False when it cannot be shown.
    virtual bool showPicture(engine::Texture* picture) = 0;
    const QVAdServerDescription& getDescription() const { return m_description; }
    /// An empty item that covers `area` of `parent`, in a menu of its own.
    static engine::MenuItem* addButton(Node* parent, engine::Rect area, std::string name, std::function<void()> action);

private:
    void pictureDecoded(const engine::Picture& picture);

    bool m_isCached = false;
    bool m_displayed = false;
    bool m_isValid = true;
    Type m_type;
    std::weak_ptr<QVAdServerSlot> m_slot;
    QVAdServerDescription m_description;
};

}  // namespace qv
