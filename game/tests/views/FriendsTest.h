#pragma once

#include "engine/src/render/Picture.h"
#include "engine/src/render/SpriteFrame.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"
#include "framework/src/data/Json.h"
#include "framework/src/platform/Settings.h"
#include "framework/tests/support/LoopbackServer.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/tests/components/ComponentTest.h"

namespace plumeo {

/// The booted game, with friends to order and a server of their pictures. A picture is told by its size.
class FriendsTest : public ComponentTest {
protected:
    static constexpr int kServedSide = 50;
    static constexpr int kNoPicture = 0;

    struct Friend {
        std::string id;
        std::string firstName;
        int distance;
    };

    FriendsTest() { qv::editSettings().pictureHost = m_pictures.getHost(); }

    static std::string jpegOf(int side) {
        return *engine::Picture(side, side, {200, 80, 40, 255}).encode(engine::Picture::Encoding::Jpeg);
    }

    /// As the cloud's reply, and the frame that ranks it. Everybody's last name is Bird.
    void receiveFriends(const std::vector<Friend>& friends) {
        Json::Value reply;
        for (const auto& [id, firstName, distance] : friends) {
            Json::Value& entry = reply["results"].append({});
            entry["facebook"] = qv::json::objectOf({{"nid", id}, {"firstname", firstName}, {"lastname", "Bird"}});
            entry["data"]["game_data"]["current_best_score"]["best_score"] = distance;
        }
        answerCloudCall(PlumeoCloudConnector::sharedConnector()->getFriends("token", ""), qv::json::compact(reply));
        game().waitForFriends();
        runFrames();
    }

    void finishDownloads() {
        qv::finishTransfers();
        runSeconds(2);
    }

    static std::vector<std::string> textsIn(engine::Node& root) {
        std::vector<std::string> texts;
        root.forEachInTree([&](engine::Node& node) {
            const auto* label = dynamic_cast<engine::Label*>(&node);
            if (label && label->isShown()) texts.push_back(label->getText());
        });
        return texts;
    }

    /// The side of the friend's picture below `root`. The game's own pictures are all larger than a served one.
    static int pictureSideIn(engine::Node& root) {
        int side = kNoPicture;
        root.forEachInTree([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (!sprite || !sprite->getFrame() || sprite->getTexture()->getSize().width > kServedSide) return;
            side = static_cast<int>(sprite->getContentSize().width);
        });
        return side;
    }

    qv::LoopbackServer m_pictures{[body = jpegOf(kServedSide)](const auto&) {
        return qv::LoopbackServer::Reply{body, 200, {}};
    }};
};

}  // namespace plumeo
