#pragma once

#include <string>

#include "engine/src/core/Ref.h"
#include "engine/src/render/SpriteFrame.h"
#include "engine/src/scene/Sprite.h"
#include "framework/src/network/client/QVImageDownloader.h"
#include "framework/src/network/client/QVPictureCache.h"

namespace plumeo {

class PlumeoUserData;

/// The part of a view that puts a friend's picture into a sprite, from the cache file or else from a download, which
/// also replaces a cache file that holds no sound picture. Either comes on a later frame, and keeps the view alive
/// until it has reported. The face shown is held in the cache.
class FriendPicture : public qv::QVImageDownloaderDelegate {
public:
    /// Ignores the picture of a friend who is no longer the one shown.
    void pictureDownloaded(const std::string& url, const engine::Picture& picture) override;

protected:
    /// `side` is that of a friend's picture on screen, in design pixels.
    explicit FriendPicture(float side) : m_side(side) {}
    ~FriendPicture() = default;

    /// What `sprite` shows at the first call is the default picture, which stands for a friend who has none (yet).
    void showPictureOf(const PlumeoUserData& person, engine::Sprite* sprite);

private:
    void show(const engine::Picture& picture);

    float m_side;
    engine::Ref<engine::Sprite> m_sprite;
    engine::Ref<engine::SpriteFrame> m_defaultFrame;
    float m_defaultScale = 1;
    /// The address of the picture wanted; empty when none is.
    std::string m_url;
    qv::QVPictureCache::Hold m_hold;
};

}  // namespace plumeo
