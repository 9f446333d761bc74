#include "game/src/views/social/FriendPicture.h"

#include <algorithm>

#include "engine/src/render/Picture.h"
#include "game/src/data/social/PlumeoUserData.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

/// Pixels. Profile pictures come in this size; of a larger one the top left corner is shown.
constexpr int kPictureSide = 50;

engine::SpriteFrame* frameOf(const engine::Sprite& sprite) {
    if (sprite.getFrame() || !sprite.getTexture()) return sprite.getFrame();
    return engine::SpriteFrame::create(sprite.getTexture(), {{}, sprite.getContentSize()});
}

}  // namespace

void FriendPicture::showPictureOf(const PlumeoUserData& person, engine::Sprite* sprite) {
    if (!m_sprite) {
        m_sprite = sprite;
        m_defaultFrame = frameOf(*sprite);
        m_defaultScale = sprite->getScale();
    }

    const std::string fileName = qv::QVPictureCache::kFilePrefix + person.getFacebookId() + ".jpg";
    const std::string url = qv::isSafeFileName(fileName) ? person.getPicture() : "";
    if (url != m_url) {
        m_url = url;
        m_sprite->setFrame(m_defaultFrame);
        m_sprite->setScale(m_defaultScale);
        m_hold = url.empty() ? qv::QVPictureCache::Hold() : qv::QVPictureCache::shared().hold(fileName);
    }
    if (url.empty()) return;
    engine::make<qv::QVImageDownloader>(this, url, fileName, qv::QVPictureCache::Need::WhileHeld)->fetch();
}

void FriendPicture::pictureDownloaded(const std::string& url, const engine::Picture& picture) {
    if (url == m_url) show(picture);
}

void FriendPicture::show(const engine::Picture& picture) {
    if (picture.isEmpty()) return;
    const auto side = static_cast<float>(std::min({kPictureSide, picture.getWidth(), picture.getHeight()}));
    m_sprite->setFrame(engine::SpriteFrame::create(engine::Texture::create(picture), {{}, {side, side}}));
    // Unlike the game's own pictures it does not come in the size of the asset set.
    Scaler::scale(m_sprite, Scaler::getPixelScale(m_side) / side);
}

}  // namespace plumeo
