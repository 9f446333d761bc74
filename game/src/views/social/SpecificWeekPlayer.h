#pragma once

#include "engine/src/scene/Layer.h"
#include "engine/src/widgets/Label.h"
#include "game/src/views/social/FriendPicture.h"

namespace plumeo {

/// One place of the tournament's podium. It is never on stage itself: its nodes go into the podium's block.
class SpecificWeekPlayer : public engine::Layer, public FriendPicture {
public:
    static constexpr int kPlaces = 3;

    /// `place` is 0 for the winner. The distance is written larger with `sizeFactor`.
    SpecificWeekPlayer(int place, int sizeFactor, engine::Layer* podium);

    void loading();
    /// Shows the friend who holds the place, or nobody.
    void refresh();
    void loadPicture();
    void pictureDownloaded(const std::string& url, const engine::Picture& picture) override;

    void retain() override { Layer::retain(); }
    void release() override { Layer::release(); }

private:
    const PlumeoUserData* findFriend() const;
    void showTexts(const PlumeoUserData& person);

    int m_place;
    engine::Ref<engine::Label> m_distance;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Sprite> m_picture;
};

}  // namespace plumeo
